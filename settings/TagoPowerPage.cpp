/*
 * Reads and writes the power-save mode and time of a TAGO printer. Get asks with "^MBP", decodes
 * the four-byte reply and stores the mode and the seconds as text; Set checks that text and sends
 * it with the mode in a single "^MBZ" line.
 */
#include "settings/TagoPowerPage.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"

#include <algorithm>
#include <array>

namespace marlinq {

bool TagoPowerPage::Get() {
    WaitCursorScope wait;
    messages.clear();
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(u"^MBP\r\n");
    std::array<std::uint8_t, 16> reply{};
    int stored = 0;
    if (CheckConnection()) {
        ParallelPause();
        static constexpr std::uint8_t kCrLf[] = {'\r', '\n'};
        // When there is no connection, stored stays 0, so the decode below fails and the page
        // reports message 152.
        stored = ExchangeReply(kvx::commandBuffer.Data(), static_cast<int>(kvx::commandBuffer.Count()),
                               replyTimeout.load(), -1, nullptr, 0, kCrLf, 2, reply.data(),
                               static_cast<int>(reply.size()));
    }
    const auto values =
        DecodeTagoPower(std::span(reply.data(), static_cast<std::size_t>(std::clamp(stored, 0, 16))));
    setEnabled = values.has_value();
    if (!values) {
        messages.push_back({152, {}, true});
        return false;
    }
    mode = values->mode;
    time = std::to_string(values->seconds);
    return true;
}

PageOutcome TagoPowerPage::Set() {
    messages.clear();
    // The time goes into the command line as typed; only digits, so it cannot end the line early.
    const bool digits = !time.empty() && time.size() <= 3 &&
                        std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The three-digit limit keeps stoi within int range. Leading zeros pass, so "007" is accepted
    // and sent exactly as typed.
    if (!digits || std::stoi(time) > 255 || (mode != 0 && mode != 1)) {
        // The printer holds the time in one byte.
        messages.push_back({0, kTagoPowerTimeRange, true});
        return PageOutcome::Refused;
    }
    WaitCursorScope wait;
    kvx::commandBuffer.Clear();
    // Mode 1 with time "30" gives "^MBZ1,30\r\n".
    kvx::AppendCommand(kvx::Widen("^MBZ" + std::to_string(mode) + "," + time + "\r\n"));
    const int count = static_cast<int>(kvx::commandBuffer.Count());
    // Done only when every byte of the line reached the port; a short send counts as a link
    // failure.
    return SendCommandBuffer() == count ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
