// The bytes `image convert` writes for the pictures kept with the tests stay what they were when the
// converter held every picture whole: the recorded outputs have the dots that converter made.
#include "Subprocess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
const std::string kPictures = MARLINQ_SOURCE_DIR "/tests/content/data/pictures/";
const std::string kRecorded = MARLINQ_SOURCE_DIR "/tests/cli/golden/image_convert.txt";

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

TEST(CliImageOutputs, ConvertedBytesMatchTheRecordedOnes) {
    std::ifstream recorded(kRecorded);
    ASSERT_TRUE(recorded) << kRecorded;
    TempDir dir;
    const std::string out = dir.Path() + "/out";
    std::string line;
    int cases = 0;
    while (std::getline(recorded, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // picture TAB options TAB size TAB hash
        std::istringstream fields(line);
        std::string picture, options, size, hash;
        std::getline(fields, picture, '\t');
        std::getline(fields, options, '\t');
        std::getline(fields, size, '\t');
        std::getline(fields, hash, '\t');
        std::vector<std::string> args{kCli,     "image", "convert", kPictures + picture,
                                      "--name", "PIC",   "--out",   out};
        std::istringstream words(options);
        for (std::string w; words >> w;)
            args.push_back(w);
        const RunResult r = clitest::Run(args, 120000);
        ASSERT_EQ(r.status, 0) << line << "\n" << r.err;
        std::ifstream in(out, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Fnv1a(bytes)));
        EXPECT_EQ(std::to_string(bytes.size()) + " " + text, size + " " + hash) << picture << " " << options;
        ++cases;
    }
    EXPECT_GE(cases, 50);
}

} // namespace
} // namespace clitest
