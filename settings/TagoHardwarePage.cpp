/*
 * Reads, writes and resets three texts the printer stores: hardware version, USB serial number and
 * printer ID. kRows gives each row its length limit, query, command digit and message wording.
 * Limited and Acceptable hold a text to that limit, Get fills text[row] from the printer's reply,
 * and Set and Initialize send commands built from the row's digit and then wait for the printer.
 * Get, Set and Initialize each clear `messages` first and leave one message describing the result.
 */
#include "settings/TagoHardwarePage.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "platform/Clock.h"
#include "settings/SettingTexts.h"

#include <algorithm>
#include <array>

namespace marlinq {

namespace {

// Per-row data; kRows is indexed by the Row enum, so its entries must stay in the enum's order.
struct RowInfo {
    // Maximum length, counted on the widened text.
    int limit;
    const char* query;
    char digit;
    const char* shownAs; // "H/W version is "
    const char* subject; // "hardware version" in the set and initialize messages
    const char* tooLong;
};

constexpr RowInfo kRows[] = {
    {4, "^MBX0\r\n", '0', "H/W version is ", "hardware version",
     "Hardware version string can't be more than 4 characters."},
    {16, "^MBX1\r", '1', "Serial Number is ", "USB serial number",
     "Serial number string can't be more than 16 characters."},
    {7, "^MBX2\r", '2', "Printer ID is ", "printer ID", "Printer ID string can't be more than 7 character."},
};

// The printer takes its time to store these texts before it answers anything again.
constexpr int kSetWaitMs = 2500;
constexpr int kInitializeWaitMs = 5700;

bool SendText(const kvx::XStringW& text) {
    // Reuses the shared command buffer: it is cleared, filled with the converted text and sent.
    // Success means SendBytes reported every byte.
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(text);
    const int count = static_cast<int>(kvx::commandBuffer.Count());
    return SendBytes(kvx::commandBuffer.Data(), count) == count;
}

} // namespace

int TagoHardwarePage::MaxLength(Row row) {
    return kRows[row].limit;
}

std::string TagoHardwarePage::Limited(Row row, std::string_view typed) {
    const kvx::XStringW wide = kvx::Widen(typed);
    // Example: "ABCDE" on the hardware row (limit 4) comes back as "ABCD" and adds the row's
    // warning.
    if (wide.GetLength() <= kRows[row].limit)
        return std::string(typed);
    messages.push_back({0, kRows[row].tooLong, true});
    return kvx::Narrow(wide.Left(kRows[row].limit));
}

bool TagoHardwarePage::Acceptable(Row row, std::string_view text) {
    // Control bytes 0x00–0x1F and 0x7F are refused. Bytes of 0x80 and up pass, so non-ASCII text
    // is allowed.
    if (static_cast<int>(kvx::Widen(text).GetLength()) > kRows[row].limit)
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool TagoHardwarePage::Get(Row row) {
    WaitCursorScope wait;
    messages.clear();
    std::array<std::uint8_t, 64> reply{};
    const RowInfo& info = kRows[row];
    // Sends the row's query and keeps up to 64 reply bytes. A zero or negative count leaves
    // `value` empty.
    const int stored = QueryPrinter(reinterpret_cast<const std::uint8_t*>(info.query),
                                    static_cast<int>(std::char_traits<char>::length(info.query)), 1,
                                    reply.data(), static_cast<int>(reply.size()));
    std::string value;
    for (int i = 0; i < std::min(stored, static_cast<int>(reply.size())); ++i)
        value.push_back(static_cast<char>(reply[static_cast<std::size_t>(i)]));
    // Trailing CR and LF are stripped before display and before the empty check.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.pop_back();
    text[row] = ReplyForDisplay(value);
    const std::string subject = std::string(info.shownAs);
    // An empty reply drops the trailing space of shownAs: "H/W version is " becomes "H/W version
    // is NULL".
    messages.push_back(
        {0, value.empty() ? subject.substr(0, subject.size() - 1) + " NULL" : subject + text[row] + ".",
         false});
    // True whenever some bytes arrived, even if they were only line ends.
    return stored > 0;
}

PageOutcome TagoHardwarePage::Set(Row row) {
    messages.clear();
    // Checks the stored text[row], not a fresh entry, so the caller must set it before calling.
    if (!Acceptable(row, text[row])) {
        messages.push_back({0, std::string("Set ") + kRows[row].subject + " is failed", true});
        return PageOutcome::Refused;
    }
    WaitCursorScope wait;
    // Example: the hardware row with text "1.2A" sends "^MBY0,1.2A\r\n".
    const bool ok = SendText(kvx::Widen(std::string("^MBY") + kRows[row].digit + "," + text[row] + "\r\n"));
    // The wait happens even when sending failed.
    platform::SleepMs(kSetWaitMs);
    messages.push_back(
        {0, std::string("Set ") + kRows[row].subject + (ok ? " is successful" : " is failed"), !ok});
    return ok ? PageOutcome::Done : PageOutcome::LinkFailed;
}

PageOutcome TagoHardwarePage::Initialize(Row row) {
    WaitCursorScope wait;
    messages.clear();
    // The command is built as a UTF-16 string and passed to SendText as it is, without widening.
    const std::u16string command =
        std::u16string(u"^MBY\x0F,") + static_cast<char16_t>(kRows[row].digit) + u"\r\n";
    const bool ok = SendText(kvx::XStringW(std::u16string_view(command)));
    platform::SleepMs(kInitializeWaitMs);
    messages.push_back(
        {0, std::string("Initialize ") + kRows[row].subject + (ok ? " is successful" : " is failed"), !ok});
    return ok ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
