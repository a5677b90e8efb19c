// Starting programs with an argument vector (never a shell) and reading what the system says it is.
#include "platform/OsRelease.h"
#include "platform/Process.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(RunProgram, ExitStatusSignalAndStartFailure) {
    EXPECT_EQ(platform::RunProgram({"true"}), 0);
    EXPECT_EQ(platform::RunProgram({"false"}), 1);
    EXPECT_EQ(platform::RunProgram({"sh", "-c", "kill -TERM $$"}), 128 + 15);
    EXPECT_EQ(platform::RunProgram({"/nonexistent/program"}), -ENOENT);
    EXPECT_EQ(platform::RunProgram({}), -EINVAL);
}

TEST(RunElevated, ArgumentsReachTheProgramUnsplitAndUninterpreted) {
    // "env" stands in for pkexec: it runs the program with the same argument vector.
    // test(1) answers 0 only when it gets exactly three arguments with the first equal to the third, so a
    // shell splitting at ';' or expanding "$(...)" would make it fail.
    EXPECT_EQ(platform::RunElevated("/usr/bin", "test", {"a;b $(false)", "=", "a;b $(false)"}, "env"), 0);
    EXPECT_EQ(platform::RunElevated("/usr/bin/", "test", {"x", "=", "y"}, "env"), 1);
    EXPECT_EQ(platform::RunElevated("/ignored", "/bin/sh", {"-c", "exit 7"}, "env"), 7);
    EXPECT_EQ(platform::RunElevated("/usr/bin", "", {}, "env"), -EINVAL);
    EXPECT_EQ(platform::RunElevated("/usr/bin", "true", {}, "/nonexistent/pkexec"), -ENOENT);
}

TEST(OsRelease, FieldsQuotesAndFallbacks) {
    const platform::OsDescription debian =
        platform::ParseOsRelease("# comment\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME='Debian "
                                 "GNU/Linux'\nVERSION_ID=\"12\"\n"
                                 "BROKEN LINE\nHOME_URL=\"https://www.debian.org/\"\n");
    EXPECT_EQ(debian.prettyName, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(debian.name, "Debian GNU/Linux");
    EXPECT_EQ(debian.versionId, "12");
    const platform::OsDescription escaped = platform::ParseOsRelease("NAME=\"My \\\"OS\\\"\"\nVERSION_ID=3");
    EXPECT_EQ(escaped.name, "My \"OS\"");
    EXPECT_EQ(escaped.prettyName, "My \"OS\" 3");
    EXPECT_EQ(platform::ParseOsRelease("").prettyName, "Linux");
    EXPECT_EQ(platform::ParseOsRelease("NAME=\"").name, "\""); // an unclosed quote is the text itself
}

TEST(OsRelease, KernelVersionAndTheRunningSystem) {
    int major = 0, minor = 0;
    EXPECT_TRUE(platform::ParseKernelVersion("6.1.0-18-amd64", major, minor));
    EXPECT_EQ(major, 6);
    EXPECT_EQ(minor, 1);
    for (const char* bad : {"", "6", "6.", "x.1", ".1"})
        EXPECT_FALSE(platform::ParseKernelVersion(bad, major, minor)) << bad;
    EXPECT_TRUE(platform::ParseKernelVersion("99999999999999999999.5", major, minor)); // no overflow
    const platform::OsDescription os = platform::DescribeOs();
    EXPECT_FALSE(os.kernelRelease.empty());
    EXPECT_GE(os.kernelMajor, 2);
    EXPECT_FALSE(os.prettyName.empty());
}

} // namespace
