/*
 * A global test environment points the trace log's home at a fresh temp folder before any test and
 * deletes it afterwards. TraceCapture records the size of every regular file in the log folder
 * when it is constructed. Text later reads only the bytes past each recorded size, or whole files
 * created since. It decodes them as 16-bit little-endian units and keeps only ASCII. Contains and
 * Count search that text and read the files again on every call.
 */
#include "TraceCapture.h"

#include "foundation/XTraceLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace portstest {
namespace {

namespace fs = std::filesystem;

// Points the trace log's home at a private folder before the first test, so logs and marker files
// never touch the build tree.
class TraceHome : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marlinq-ports-XXXXXX").string();
        // mkdtemp rewrites the X's in place, so it needs a writable, null-terminated copy.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr)
            kvx::XTraceLog::SetHomeFolder(buffer.data());
    }
    void TearDown() override {
        std::error_code ec;
        const std::string home = kvx::XTraceLog::HomeFolder();
        // Only a home folder carrying the prefix is removed, so a home that SetUp never replaced
        // is left alone.
        if (home.find("marlinq-ports-") != std::string::npos)
            fs::remove_all(home, ec);
    }
};

// Registered during static initialisation, so its SetUp runs before the first test.
[[maybe_unused]] ::testing::Environment* const g_traceHome =
    ::testing::AddGlobalTestEnvironment(new TraceHome);

std::map<std::string, std::uintmax_t> Sizes() {
    std::map<std::string, std::uintmax_t> sizes;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(LogFolder(), ec)) {
        if (entry.is_regular_file(ec))
            sizes[entry.path().string()] = entry.file_size(ec);
    }
    return sizes;
}

} // namespace

std::string LogFolder() {
    return (fs::path(kvx::XTraceLog::HomeFolder()) / "Log").string();
}

TraceCapture::TraceCapture() : m_sizes(Sizes()) {}

std::string TraceCapture::Text() const {
    std::string text;
    for (const auto& [path, size] : Sizes()) {
        const auto it = m_sizes.find(path);
        const std::uintmax_t from = it == m_sizes.end() ? 0 : it->second;
        if (size <= from)
            continue;
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes form one unit, and an odd trailing byte is ignored. For example, 0x41 0x00
        // gives 'A', and any unit of 128 or more becomes '?'.
        for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
            const unsigned code = static_cast<unsigned char>(raw[i]) | static_cast<unsigned char>(raw[i + 1])
                                                                           << 8;
            text += code < 128 ? static_cast<char>(code) : '?';
        }
    }
    return text;
}

int TraceCapture::Count(const std::string& part) const {
    const std::string text = Text();
    int count = 0;
    // Each search resumes after the end of the previous match, so overlapping matches count once:
    // "aa" in "aaa" counts 1.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace portstest
