/*
 * Checks that ModulePath names the running test binary by absolute path and that ModuleFolder is
 * that binary's parent folder with no trailing slash.
 */
#include "platform/ModulePath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(ModulePath, NamesTheRunningTestProgram) {
    const std::string path = ModulePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(fs::path(path).filename().string(), "test_platform");
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(ModulePath, FolderIsTheProgramsFolderWithoutTrailingSlash) {
    const std::string folder = ModuleFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(fs::path(ModulePath()).parent_path().string(), folder);
    // Comparing canonical forms lets the two paths match even when either one is reached through
    // links or dot segments.
    EXPECT_EQ(fs::canonical(folder), fs::canonical(fs::path(MARLINQ_BINARY_DIR) / "tests"));
}

} // namespace
} // namespace platform
