#include "content/FileTransfer.h"

#include "app/CommonPort.h"
#include "app/TrafficWatch.h"
#include "platform/CodePage.h"

#include <sys/stat.h>
#include <vector>

namespace marlinq {

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

} // namespace

TextMark DetectTextMark(std::span<const std::uint8_t> head) {
    if (head.size() >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
        return TextMark::Utf8;
    if (head.size() >= 2 && head[0] == 0xFF && head[1] == 0xFE)
        return TextMark::Utf16Le;
    if (head.size() >= 2 && head[0] == 0xFE && head[1] == 0xFF)
        return TextMark::Utf16Be;
    return TextMark::None;
}

bool TransferStream::Open(const std::string& path) {
    m_in.open(path, std::ios::binary);
    if (!m_in)
        return false;
    std::uint8_t head[3] = {};
    m_in.read(reinterpret_cast<char*>(head), 3);
    const std::size_t got = static_cast<std::size_t>(m_in.gcount());
    m_mark = DetectTextMark(std::span(head, got));
    const std::size_t skip = m_mark == TextMark::Utf8 ? 3 : m_mark == TextMark::None ? 0 : 2;
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(skip));
    return static_cast<bool>(m_in);
}

bool TransferStream::Refill() {
    m_pending.clear();
    m_pendingPos = 0;
    std::vector<char> raw(kReadPiece);
    m_in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
    const std::size_t got = static_cast<std::size_t>(m_in.gcount());
    if (got == 0) {
        m_failed = m_in.bad();
        if (m_heldUnit == 0)
            return false;
        m_pending = platform::WideToCodePage(std::u16string(1, m_heldUnit), platform::SystemCodePage());
        m_heldUnit = 0;
        return true;
    }
    if (m_mark == TextMark::None || m_mark == TextMark::Utf8) {
        m_pending.assign(raw.data(), got);
        return true;
    }
    // kReadPiece is even, so a unit is split only by the end of the file: that odd byte is dropped.
    std::u16string units;
    units.reserve(got / 2 + 1);
    if (m_heldUnit != 0)
        units.push_back(m_heldUnit);
    m_heldUnit = 0;
    for (std::size_t i = 0; i + 1 < got; i += 2) {
        const auto a = static_cast<unsigned char>(raw[i]);
        const auto b = static_cast<unsigned char>(raw[i + 1]);
        units.push_back(static_cast<char16_t>(m_mark == TextMark::Utf16Le ? a | (b << 8) : (a << 8) | b));
    }
    // A surrogate pair cut by the piece boundary is converted together with the next piece.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF && m_in.good()) {
        m_heldUnit = units.back();
        units.pop_back();
    }
    m_pending = platform::WideToCodePage(units, platform::SystemCodePage());
    return true;
}

std::size_t TransferStream::Read(std::uint8_t* out, std::size_t capacity) {
    std::size_t given = 0;
    while (given < capacity) {
        if (m_pendingPos == m_pending.size() && !Refill())
            break;
        const std::size_t n = std::min(capacity - given, m_pending.size() - m_pendingPos);
        std::copy_n(m_pending.data() + m_pendingPos, n, out + given);
        m_pendingPos += n;
        given += n;
    }
    return given;
}

std::optional<std::uint64_t> TransferSize(const std::string& path) {
    TransferStream stream;
    if (!stream.Open(path))
        return std::nullopt;
    std::vector<std::uint8_t> buffer(kReadPiece);
    std::uint64_t total = 0;
    while (const std::size_t n = stream.Read(buffer.data(), buffer.size()))
        total += n;
    if (stream.Failed())
        return std::nullopt;
    return total;
}

namespace {

// What tells one state of a file from another: a file truncated, grown, rewritten or replaced while
// it is sent differs in one of these.
struct FileState {
    bool known = false;
    struct stat info {};
    bool operator==(const FileState& o) const {
        return known && o.known && info.st_size == o.info.st_size && info.st_ino == o.info.st_ino &&
               info.st_dev == o.info.st_dev && info.st_mtim.tv_sec == o.info.st_mtim.tv_sec &&
               info.st_mtim.tv_nsec == o.info.st_mtim.tv_nsec;
    }
};

FileState StateOf(const std::string& path) {
    FileState s;
    s.known = ::stat(path.c_str(), &s.info) == 0;
    return s;
}

} // namespace

SendResult TransferFile(const std::string& path, const ProgressFn& progress, std::uint64_t* sent) {
    const FileState before = StateOf(path);
    // The converted length decides the steps before the first byte goes, as for a file read whole.
    const std::optional<std::uint64_t> total = TransferSize(path);
    TransferStream stream;
    if (!before.known || !total || !stream.Open(path))
        return SendResult::CannotOpen;
    TrafficWatch watch;
    const int steps = ProgressSteps(*total);
    if (progress)
        progress(0, steps);
    std::vector<std::uint8_t> piece(kPieceSize);
    std::uint64_t count = 0, read = 0;
    int position = 0;
    for (;;) {
        const std::size_t n = stream.Read(piece.data(), piece.size());
        read += n;
        // The last write carries the rest, which may be nothing (a no-op on the link).
        if (n > 0)
            count += static_cast<std::uint64_t>(std::max(SendBytes(piece.data(), static_cast<int>(n)), 0));
        if (n < kPieceSize || TrafficWatch::Failing())
            break;
        if (progress)
            progress(++position, steps);
    }
    if (progress)
        progress(steps, steps);
    if (sent)
        *sent = count;
    if (!watch.Ok())
        return SendResult::LinkFailed;
    if (stream.Failed())
        return SendResult::CannotOpen;
    // A file cut short, grown or rewritten while it went out is no success, whatever was sent.
    return read == *total && StateOf(path) == before ? SendResult::Done : SendResult::FileChanged;
}

} // namespace marlinq
