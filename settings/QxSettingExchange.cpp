/*
 * Sends the QX setting commands over the common port and turns their replies into values. Every
 * query goes through one Query helper with a fixed buffer, and then through the matching decoder
 * of QxSettingCommands. Set commands are sent with SendBytes, and their results are not returned.
 * The file also holds the printer-type checks and LabelModeScope, which turns the label-mode wrap
 * on for the lifetime of a scope.
 */
#include "settings/QxSettingExchange.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "settings/QxSettingCommands.h"

#include <array>

namespace marlinq {

namespace {

// Replies to these commands are a few characters; anything longer is cut here.
constexpr int kReplyCapacity = 128;

std::vector<std::uint8_t> Query(const std::uint8_t* request, int length) {
    std::array<std::uint8_t, kReplyCapacity> reply{};
    const int stored = QueryPrinter(request, length, 1, reply.data(), kReplyCapacity);
    // No reply gives an empty vector. The decoders turn it into empty text, 0, or nullopt.
    if (stored <= 0)
        return {};
    // The stored count is clamped to the buffer, so a longer reply is cut at 128 bytes.
    return std::vector<std::uint8_t>(reply.begin(), reply.begin() + std::min(stored, kReplyCapacity));
}

} // namespace

std::string QxTextQuery(std::uint8_t item) {
    const auto command = TextQuery(item);
    return ReplyText(Query(command.data(), static_cast<int>(command.size())));
}

int QxTextNumber(std::uint8_t item) {
    const auto command = TextQuery(item);
    return ReplyNumber(Query(command.data(), static_cast<int>(command.size())));
}

std::vector<std::uint8_t> QxByteQuery(std::uint8_t code) {
    const auto command = ByteQuery(code);
    return Query(command.data(), static_cast<int>(command.size()));
}

std::optional<int> QxLockQuery() {
    const auto command = LockQuery();
    return DecodeLockMask(Query(command.data(), static_cast<int>(command.size())));
}

void QxLockSet(bool locked, std::uint8_t item) {
    const auto command = LockSet(locked, item);
    SendBytes(command.data(), static_cast<int>(command.size()));
}

void QxByteSet(std::uint8_t code, std::uint8_t value) {
    const auto command = ByteSet(code, value);
    SendBytes(command.data(), static_cast<int>(command.size()));
}

void QxByteSet16(std::uint8_t code, std::uint16_t value) {
    const auto command = ByteSet16(code, value);
    SendBytes(command.data(), static_cast<int>(command.size()));
}

bool IsM710Label() {
    // Exact match on the catalogue name, unlike the substring test used for model names.
    return currentPrinter && currentPrinter->catalogueName == u"KR-M710_LABEL";
}

bool UsesByteOrientation() {
    // These models carry orientation as a byte code.
    return currentPrinter && (currentPrinter->family == 201 || IsM710Label());
}

LabelModeScope::LabelModeScope() {
    LabelModeWrap(true);
}

LabelModeScope::~LabelModeScope() {
    // The destructor turns the wrap off on every exit from the scope, including the early returns
    // of the pages.
    LabelModeWrap(false);
}

} // namespace marlinq
