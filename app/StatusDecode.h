#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace marlinq {

// The four status commands of TAGO-generation printers and what their replies mean. Pure: bytes in,
// ticked boxes out.
enum class StatusCommand { Cp, Cu, Ee, Cps };

struct StatusBox {
    int id;           // the result box of the status window
    const char* text; // its caption
    bool operator==(const StatusBox&) const = default;
};

// "^cp", "^cu", "^ee", "CPS" (sent with CR and nothing else).
const char* StatusCommandText(StatusCommand command);
// Every result box of the command's page, in the order the page shows them.
std::span<const StatusBox> StatusBoxesOf(StatusCommand command);
// Whether `count` received bytes starting at `reply` are the reply the command wants: two bytes for
// "^cp", one for "^cu" and "CPS", two digits and CR LF for "^ee".
bool StatusReplyAccepted(StatusCommand command, std::span<const std::uint8_t> reply, int count);
// The boxes the bytes tick. `reply` is the zeroed reply area as the exchange left it, also after a
// failure (a short area reads as zeros beyond its end).
std::vector<StatusBox> DecodeStatus(StatusCommand command, std::span<const std::uint8_t> reply);
// What the bytes say, one line for each condition: the boxes' captions, and every set bit that has no
// box or only a "Not defined" one named by its position ("Not defined (byte 1, bit 1)"), so that a
// reply is never shown as nothing, nor two such bits as the same thing.
std::vector<std::string> DescribeStatus(StatusCommand command, std::span<const std::uint8_t> reply);

} // namespace marlinq
