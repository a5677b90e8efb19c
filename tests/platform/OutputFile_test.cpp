// Writing a file whole or not at all: the old file survives a full disk, a kill mid-write and a refused
// target, and a link planted at the target is replaced rather than written through.
#include "platform/OutputFile.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the bytes directly, without going through OutputFile, so the old contents are set up
// independently of the code under test.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class OutputFileTest : public ::testing::Test {
protected:
    OutputFileTest() {
        char pattern[] = "/tmp/marlinq-output-XXXXXX";
        // mkdtemp fills in the Xs, creating a unique folder for each test.
        folder = mkdtemp(pattern);
    }
    ~OutputFileTest() override { fs::remove_all(folder); }
    // Files of the folder other than the ones named: a leftover temporary file shows here.
    int Entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
            ++n;
        return n;
    }

    std::string folder;
};

// A new file gets mode 0644, and a replaced file keeps the mode it already had, here 0600.
TEST_F(OutputFileTest, ANewFileAndAReplacedOneKeepTheirModes) {
    std::string error;
    const std::string path = folder + "/label.prn";
    ASSERT_TRUE(platform::WriteFileWhole(path, "first", error)) << error;
    EXPECT_EQ(ReadAll(path), "first");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(platform::WriteFileWhole(path, "second", error)) << error;
    EXPECT_EQ(ReadAll(path), "second");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Exactly one entry means the temporary file used for the replacement was renamed or removed.
    EXPECT_EQ(Entries(), 1);
}

// A full disk is played by a file size limit in a child process: its writes fail as they would.
TEST_F(OutputFileTest, AFullDiskOrAKillMidWriteKeepsTheOldFile) {
    const std::string path = folder + "/picture.grf";
    Put(path, "old picture");
    const pid_t full = fork();
    if (full == 0) {
        // With SIGXFSZ ignored, going past the size limit makes the write fail with an error
        // instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        // The 4096-byte limit is far below the 1 MiB being written, so the write fails partway
        // through.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool ok = platform::WriteFileWhole(path, std::string(1 << 20, 'x'), error);
        // The parent cannot see the child's expectations, so the exit status carries the result: 0
        // only when the write failed and the error says the old file is kept.
        _exit(!ok && error.find("old file is kept") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(full, &status, 0), full);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadAll(path), "old picture");
    EXPECT_EQ(Entries(), 1);

    // The pipe lets the parent wait until 64 KiB are written and the file is still open, so the
    // kill lands mid-write.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        platform::OutputFile out;
        std::string error;
        out.Open(path, error);
        out.Write(std::string(1 << 16, 'y'));
        (void)!write(ready[1], "w", 1);
        // The child waits here until it is killed, so it never commits the write.
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(killed, SIGKILL);
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    close(ready[0]);
    close(ready[1]);
    // The old contents survive, so the partly written data never took the target's place.
    EXPECT_EQ(ReadAll(path), "old picture");
}

TEST_F(OutputFileTest, APlantedLinkIsReplacedAndOtherTargetsAreRefused) {
    const std::string victim = folder + "/victim.txt";
    Put(victim, "precious");
    const std::string link = folder + "/out.png";
    // The output name is a symbolic link to another file.
    fs::create_symlink(victim, link);
    std::string error;
    ASSERT_TRUE(platform::WriteFileWhole(link, "picture", error)) << error;
    // The victim keeps its contents, so the write did not follow the link.
    EXPECT_EQ(ReadAll(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(link), "picture");

    const std::string toDevice = folder + "/to-device";
    // A link at the target that points to a device must be refused rather than replaced.
    fs::create_symlink("/dev/null", toDevice);
    const struct {
        const char* name;
        std::string path;
    } refused[] = {
        {"device", "/dev/full"},
        {"folder", folder},
        {"link to a device", toDevice},
        {"no name", folder + "/"},
        {"missing folder", folder + "/none/out.bin"},
    };
    for (const auto& c : refused) {
        error.clear();
        EXPECT_FALSE(platform::WriteFileWhole(c.path, "x", error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // The refusals left both the device and the link to it as they were.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_symlink(toDevice));
}

} // namespace
