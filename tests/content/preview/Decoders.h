#pragma once

// Independent barcode readers run on rendered labels: zbar (linear codes, QR), libdmtx (Data Matrix) and
// ZXing (PDF417, Aztec, MaxiCode, GS1 Data Matrix). Payloads come back with control characters
// written as <GS>, <RS>, <EOT> ... so tables can name them.

#include "platform/Image.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace previewtest {

inline std::string DecoderTempPath(const std::string& name) {
    return (testing::TempDir().empty() ? std::string("/tmp/") : testing::TempDir()) + "decode_" +
           std::to_string(::getpid()) + "_" + name;
}

// Runs a program (no shell) with its stdout in a file; the output, or nullopt when it failed.
inline std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv) {
    const std::string outPath = DecoderTempPath("out.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(outPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(outPath.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

inline bool ReaderInstalled(const std::string& program) {
    return ProgramOutput({"sh", "-c", "command -v " + program}).has_value();
}

inline std::string EscapeControls(const std::string& text) {
    static const char* const kNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                           "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                           "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                           "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 32 ? "<" + std::string(kNames[byte]) + ">" : std::string(1, c);
    }
    return out;
}

// The part of a label inside [left, right] x [top, bottom], on a white margin a reader wants around it.
inline platform::MonoImage Cropped(const platform::MonoImage& image, int left, int top, int right, int bottom,
                                   int margin = 20) {
    platform::MonoImage out =
        platform::MonoImage::Blank(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (image.Dot(x, y)) {
                out.SetDot(x - left + margin, y - top + margin);
            }
        }
    }
    return out;
}

// What `reader` ("zbar", "dmtx" or "zxing") reads in the image; nullopt when it finds nothing.
inline std::optional<std::string> ReadSymbol(const platform::MonoImage& image, const std::string& reader) {
    const std::string path = DecoderTempPath("symbol.png");
    const auto png = platform::EncodePng1(image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::optional<std::string> result;
    if (reader == "zbar") {
        result = ProgramOutput({"zbarimg", "--raw", "-q", path});
        if (result) {
            while (!result->empty() && result->back() == '\n') {
                result->pop_back();
            }
            result = EscapeControls(*result);
        }
    } else if (reader == "dmtx") {
        result = ProgramOutput({"dmtxread", "-N1", path});
        if (result) {
            result = EscapeControls(*result);
        }
    } else {
        // ZXing finds MaxiCode only in a symbol cut out clean ("pure").
        for (const bool pure : {false, true}) {
            std::vector<std::string> argv = {"ZXingReader", "-escape"};
            if (pure) {
                argv.push_back("-ispure");
            }
            argv.push_back(path);
            const auto text = ProgramOutput(argv);
            const std::string key = "Text:       \"";
            const auto at = text ? text->find(key) : std::string::npos;
            if (at != std::string::npos) {
                const auto end = text->find("\"\n", at + key.size());
                result = text->substr(at + key.size(), end - at - key.size());
                break;
            }
        }
    }
    ::unlink(path.c_str());
    if (result && result->empty()) {
        return std::nullopt;
    }
    return result;
}

} // namespace previewtest
