#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marlinq {

// The QX binary setting commands sent through the shared connection. Queries want at least one reply
// byte (QueryPrinter); sets get no reply (SendBytes). A lost connection reads as an empty reply.

// Reply text of TextQuery n, up to its first NUL; empty when nothing came.
std::string QxTextQuery(std::uint8_t item);
// TextQuery n read with the atoi rule (0 for no reply).
int QxTextNumber(std::uint8_t item);
// The reply bytes of ByteQuery c (at most a few; empty when nothing came).
std::vector<std::uint8_t> QxByteQuery(std::uint8_t code);
// The lock mask, none when the reply is shorter than four bytes.
std::optional<int> QxLockQuery();
void QxLockSet(bool locked, std::uint8_t item);
void QxByteSet(std::uint8_t code, std::uint8_t value);
void QxByteSet16(std::uint8_t code, std::uint16_t value);

// True for the model that gets its own orientation command, extra pages and the emulation page.
bool IsM710Label();
// The printers whose orientation is a ByteSet '#' instead of a batch command: family 201 and the
// model above.
bool UsesByteOrientation();

// Opens the label-mode wrap on construction and closes it on destruction.
class LabelModeScope {
public:
    LabelModeScope();
    ~LabelModeScope();
    LabelModeScope(const LabelModeScope&) = delete;
    LabelModeScope& operator=(const LabelModeScope&) = delete;
};

} // namespace marlinq
