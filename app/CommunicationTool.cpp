/*
 * Turns the communication window's traffic and files into text and back. Received bytes are
 * rendered as hex or characters, loaded files are decoded by their first byte and kept together
 * with the bytes a send would put on the wire, and saved text is written as UTF-16 little-endian.
 * CommunicationTool sends through the shared command buffer or straight to the port, marks
 * password lines so the byte trace hides them, and appends each read to m_received.
 */
#include "app/CommunicationTool.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "foundation/TraceSecret.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace marlinq {

namespace {

// A loaded file is text for an edit box; anything larger is not what this window is for.
constexpr std::streamoff kLargestFile = 64LL * 1024 * 1024;

// Bytes are taken in pairs and an odd last byte is dropped; bytes 41 00 give unit 0x0041
// little-endian and 0x4100 big-endian.
std::u16string Utf16Units(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = bytes[i], second = bytes[i + 1];
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
    }
    return text;
}

// Stops at the first zero byte, or at the end when there is none.
std::string_view UpToZero(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

} // namespace

std::string RenderReceived(std::span<const std::uint8_t> bytes, bool hex) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (hex) {
            out += kDigits[b >> 4];
            out += kDigits[b & 0x0F];
        } else {
            // Space (32) and every byte from 127 up show as a dot.
            out += b >= 33 && b <= 126 ? static_cast<char>(b) : '.';
        }
        // The 20th byte is checked first, so it ends with CRLF rather than a tab; in hex, bytes 41
        // 0A give "41 0a ".
        const std::size_t n = i + 1;
        if (n % 20 == 0)
            out += "\r\n";
        else if (n % 4 == 0)
            out += '\t';
        else
            out += ' ';
    }
    return out;
}

std::u16string DecodeLoadedText(std::span<const std::uint8_t> file) {
    if (file.empty())
        return {};
    switch (file[0]) {
    case 0xEF: {
        // The min keeps the skip inside the file, so a file holding only EF decodes to empty text.
        const std::string_view text = UpToZero(file.subspan(std::min<std::size_t>(3, file.size())));
        return platform::CodePageToWide(text, platform::kCodePageUtf8);
    }
    case 0xFF:
        return Utf16Units(file.subspan(std::min<std::size_t>(2, file.size())), false);
    case 0xFE:
        return Utf16Units(file.subspan(std::min<std::size_t>(2, file.size())), true);
    default: {
        const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
        return platform::CodePageToWideKeepingBytes(bytes, platform::SystemCodePage());
    }
    }
}

bool HoldsPasswordLine(std::string_view bytes) {
    static constexpr std::string_view kPassword = ">RFZ";
    for (std::size_t i = 0; i + kPassword.size() <= bytes.size(); ++i) {
        std::size_t k = 0;
        // Each input byte is upper-cased before it is compared with the upper-case pattern, so
        // ">rfz" matches too.
        while (k < kPassword.size() && std::toupper(static_cast<unsigned char>(bytes[i + k])) ==
                                           static_cast<unsigned char>(kPassword[k]))
            ++k;
        if (k == kPassword.size())
            return true;
    }
    return false;
}

bool HasByteOrderMark(std::span<const std::uint8_t> file) {
    // Tests the same three first bytes that DecodeLoadedText treats as marks.
    return !file.empty() && (file[0] == 0xEF || file[0] == 0xFF || file[0] == 0xFE);
}

LoadedText LoadedFromFile(std::span<const std::uint8_t> file) {
    LoadedText loaded;
    loaded.text = DecodeLoadedText(file);
    // A marked file's bytes are rebuilt from its decoded text in the system code page rather than
    // taken from the file.
    if (HasByteOrderMark(file))
        loaded.bytes = platform::WideToCodePage(loaded.text, platform::SystemCodePage());
    else
        loaded.bytes.assign(reinterpret_cast<const char*>(file.data()), file.size());
    return loaded;
}

std::vector<std::uint8_t> EncodeSavedText(std::u16string_view text) {
    std::vector<std::uint8_t> out{0xFF, 0xFE};
    out.reserve(2 + text.size() * 2);
    for (char16_t unit : text) {
        // Low byte first: 'A' (0x0041) is written as 41 00 after the FF FE mark.
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

bool CommunicationTool::Send(std::u16string_view text) {
    WaitCursorScope wait;
    TrafficWatch watch;
    // The shared buffer is wiped both before and after, so neither earlier commands nor this text
    // stay in it.
    kvx::commandBuffer.Wipe();
    kvx::AppendCommand(kvx::XStringW(text));
    const int expected = static_cast<int>(kvx::commandBuffer.Count());
    const std::string_view queued(reinterpret_cast<const char*>(kvx::commandBuffer.Data()),
                                  kvx::commandBuffer.Count());
    // hidden lives until the function returns, so the secret-bytes scope covers the
    // SendCommandBuffer call.
    std::optional<kvx::ScopedSecretBytes> hidden;
    if (HoldsPasswordLine(queued))
        hidden.emplace(); // the byte trace keeps only stars for a password line
    const int written = SendCommandBuffer();
    kvx::commandBuffer.Wipe();
    // A refused connection gives -1 from SendCommandBuffer, which never equals the non-negative
    // expected count.
    return watch.Ok() && written == expected;
}

bool CommunicationTool::SendRaw(std::span<const std::uint8_t> bytes) {
    TrafficWatch watch;
    // With nothing to send, only the connection is checked.
    if (bytes.empty())
        return CheckConnection();
    const int n = static_cast<int>(bytes.size());
    std::optional<kvx::ScopedSecretBytes> hidden;
    if (HoldsPasswordLine({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        hidden.emplace(); // the byte trace keeps only stars for a password line
    return SendBytes(bytes.data(), n) == n && watch.Ok();
}

int CommunicationTool::Read() {
    kvx::CKVXQueue& queue = kvx::replyQueue;
    queue.Wipe();
    const int n = ReadReply(queue);
    if (n <= 0)
        return 0;
    // The count is capped at what the queue actually holds before it is appended to m_received;
    // replyQueue is wiped again so the next read starts empty.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), queue.Count());
    m_received.insert(m_received.end(), queue.Data(), queue.Data() + count);
    queue.Wipe();
    return static_cast<int>(count);
}

bool CommunicationTool::LoadFile(std::u16string& text) {
    LoadedText loaded;
    const bool ok = LoadFile(loaded);
    text = std::move(loaded.text);
    return ok;
}

bool CommunicationTool::LoadFile(const std::string& path, std::u16string& text) {
    LoadedText loaded;
    const bool ok = LoadFile(path, loaded);
    text = std::move(loaded.text);
    return ok;
}

bool CommunicationTool::LoadFile(LoadedText& loaded) {
    loaded = {};
    const std::string path = CurrentPrompts().ChooseOpenFile(kOpenFilter);
    // Cancelling the chooser gives an empty path and message 215.
    if (path.empty()) {
        CurrentPrompts().ShowMessage(215, Icon::Warning);
        return false;
    }
    return LoadFile(path, loaded);
}

bool CommunicationTool::LoadFile(const std::string& path, LoadedText& loaded) {
    loaded = {};
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    loaded = LoadedFromFile(bytes);
    return true;
}

bool CommunicationTool::ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    // Opening at the end (ate) makes tellg give the size; a failed open gives -1.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size >= 0 && size <= kLargestFile) {
        file.seekg(0);
        bytes.resize(static_cast<std::size_t>(size));
        // A short read empties the bytes and sets failbit so the check below reports it.
        if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
            bytes.clear(), file.setstate(std::ios::failbit);
    }
    // A file that cannot be opened, is over 64 MiB or was not fully read shows message 107; an
    // empty file succeeds with no bytes.
    if (!file || size < 0 || size > kLargestFile) {
        bytes.clear();
        CurrentPrompts().ShowMessage(107, Icon::Warning);
        return false;
    }
    return true;
}

bool CommunicationTool::SaveFile(std::u16string_view text) {
    const std::string path = CurrentPrompts().ChooseSaveFile(kSaveFilter, "");
    if (path.empty()) {
        CurrentPrompts().ShowMessage(214, Icon::Warning);
        return false;
    }
    return SaveFile(path, text);
}

bool CommunicationTool::SaveFile(const std::string& path, std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = EncodeSavedText(text);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failed flush on close count as a failure too.
    file.close();
    if (!file) {
        CurrentPrompts().ShowMessage(107, Icon::Warning);
        return false;
    }
    return true;
}

} // namespace marlinq
