#include "app/CommunicationTool.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace marlinq {

namespace {

// A loaded file is text for an edit box; anything larger is not what this window is for.
constexpr std::streamoff kLargestFile = 64LL * 1024 * 1024;

std::u16string Utf16Units(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = bytes[i], second = bytes[i + 1];
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
    }
    return text;
}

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
            out += b >= 33 && b <= 126 ? static_cast<char>(b) : '.';
        }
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
        const std::string_view text = UpToZero(file.subspan(std::min<std::size_t>(3, file.size())));
        return platform::CodePageToWide(text, platform::kCodePageUtf8);
    }
    case 0xFF:
        return Utf16Units(file.subspan(std::min<std::size_t>(2, file.size())), false);
    case 0xFE:
        return Utf16Units(file.subspan(std::min<std::size_t>(2, file.size())), true);
    default:
        return platform::CodePageToWide(UpToZero(file), platform::SystemCodePage());
    }
}

std::vector<std::uint8_t> EncodeSavedText(std::u16string_view text) {
    std::vector<std::uint8_t> out{0xFF, 0xFE};
    out.reserve(2 + text.size() * 2);
    for (char16_t unit : text) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

bool CommunicationTool::Send(std::u16string_view text) {
    WaitCursorScope wait;
    TrafficWatch watch;
    kvx::commandBuffer.Wipe();
    kvx::AppendCommand(kvx::XStringW(text));
    const int expected = static_cast<int>(kvx::commandBuffer.Count());
    const int written = SendCommandBuffer();
    kvx::commandBuffer.Wipe();
    return watch.Ok() && written == expected;
}

bool CommunicationTool::SendRaw(std::span<const std::uint8_t> bytes) {
    TrafficWatch watch;
    if (bytes.empty())
        return CheckConnection();
    const int n = static_cast<int>(bytes.size());
    return SendBytes(bytes.data(), n) == n && watch.Ok();
}

int CommunicationTool::Read() {
    kvx::CKVXQueue& queue = kvx::replyQueue;
    queue.Wipe();
    const int n = ReadReply(queue);
    if (n <= 0)
        return 0;
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), queue.Count());
    m_received.insert(m_received.end(), queue.Data(), queue.Data() + count);
    queue.Wipe();
    return static_cast<int>(count);
}

bool CommunicationTool::LoadFile(std::u16string& text) {
    text.clear();
    const std::string path = CurrentPrompts().ChooseOpenFile(kOpenFilter);
    if (path.empty()) {
        CurrentPrompts().ShowMessage(215, Icon::Warning);
        return false;
    }
    return LoadFile(path, text);
}

bool CommunicationTool::LoadFile(const std::string& path, std::u16string& text) {
    text.clear();
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    std::vector<std::uint8_t> bytes;
    if (size >= 0 && size <= kLargestFile) {
        file.seekg(0);
        bytes.resize(static_cast<std::size_t>(size));
        if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
            bytes.clear(), file.setstate(std::ios::failbit);
    }
    if (!file || size < 0 || size > kLargestFile) {
        CurrentPrompts().ShowMessage(107, Icon::Warning);
        return false;
    }
    text = DecodeLoadedText(bytes);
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
    file.close();
    if (!file) {
        CurrentPrompts().ShowMessage(107, Icon::Warning);
        return false;
    }
    return true;
}

} // namespace marlinq
