#pragma once

// What a real decoder and the first frame header say about an MP3 file, for the tests of the clips.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace marlinq::test {

// The standard output of a program run without a shell; nullopt when it fails.
inline std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

struct DecodedMp3 {
    std::string type; // the decoder's name for the format
    int channels = 0;
    int sampleRate = 0;
    double seconds = 0;
    std::string bitRate; // as the decoder prints it, such as "192k"
};

// The MP3 as sox (with its MP3 support) reads it.
inline std::optional<DecodedMp3> DecodeWithSox(const std::string& path) {
    const auto field = [&](const char* option) { return ProgramOutput({"soxi", option, path}); };
    const auto type = field("-t"), channels = field("-c"), rate = field("-r"), seconds = field("-D"),
               bits = field("-B");
    if (!type || !channels || !rate || !seconds || !bits)
        return std::nullopt;
    const auto trim = [](std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
            s.pop_back();
        return s;
    };
    return DecodedMp3{trim(*type), std::stoi(*channels), std::stoi(*rate), std::stod(*seconds), trim(*bits)};
}

// The first MPEG audio frame header of a file that starts with one.
struct FrameHeader {
    int version = 0; // 1 for MPEG-1
    int layer = 0;
    int bitrateKbps = 0;
    int sampleRate = 0;
    int channels = 0;
};

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::optional<FrameHeader> FirstFrame(const std::vector<std::uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return std::nullopt;
    static constexpr int kBitratesV1L3[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                              112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kRatesV1[4] = {44100, 48000, 32000, 0};
    FrameHeader h;
    h.version = ((b[1] >> 3) & 3) == 3 ? 1 : 2;
    h.layer = 4 - ((b[1] >> 1) & 3);
    h.bitrateKbps = h.version == 1 && h.layer == 3 ? kBitratesV1L3[b[2] >> 4] : 0;
    h.sampleRate = h.version == 1 ? kRatesV1[(b[2] >> 2) & 3] : 0;
    h.channels = (b[3] >> 6) == 3 ? 1 : 2;
    return h;
}

} // namespace marlinq::test
