#pragma once

#include "content/BasicDownloader.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace marlinq {

// What the first bytes of a file to transfer say about its text.
enum class TextMark { None, Utf8, Utf16Le, Utf16Be };

// The mark at the start of `head` (the first three bytes of the file, or fewer).
TextMark DetectTextMark(std::span<const std::uint8_t> head);

// The bytes the File Transfer tool sends for a file: a UTF-8 mark dropped, UTF-16 text (either byte
// order) converted to the system ANSI code page, everything else unchanged. Read piece by piece, so
// a file of any size is sent with bounded memory. A UTF-16 file's odd last byte is no character
// and is dropped.
class TransferStream {
public:
    bool Open(const std::string& path);
    TextMark Mark() const { return m_mark; }
    // Up to `capacity` bytes into `out`; 0 at the end (or when the file could not be read further).
    std::size_t Read(std::uint8_t* out, std::size_t capacity);
    bool Failed() const { return m_failed; }

private:
    bool Refill();
    std::ifstream m_in;
    TextMark m_mark = TextMark::None;
    std::string m_pending; // converted bytes not yet handed out
    std::size_t m_pendingPos = 0;
    char16_t m_heldUnit = 0; // a high surrogate waiting for its partner
    bool m_failed = false;
};

// How many bytes the file sends as; nothing when it cannot be read.
std::optional<std::uint64_t> TransferSize(const std::string& path);

// Sends the file in 4096-byte writes, the last one with the rest (possibly none), stepping the
// progress after each full one. Meant for a worker thread.
SendResult TransferFile(const std::string& path, const ProgressFn& progress, std::uint64_t* sent = nullptr);

} // namespace marlinq
