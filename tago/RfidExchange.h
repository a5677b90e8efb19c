#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marlinq::rfid {

// How one operation of an RFID window ended, with the text the window shows (English, looked up in
// the active language by the window) and what follows it verbatim (a range, for instance).
struct RfidResult {
    enum class Status { Done, Refused, Failed };
    Status status = Status::Done;
    std::string message;
    std::string detail;
    bool linkFailed = false; // the printer did not get everything, or did not answer
    std::string linkReason;  // the traffic watch's words for it (the command line prints them)

    bool Ok() const { return status == Status::Done; }
};

// Clears the command buffer, appends the text and sends it; true when every byte left.
bool SendRfidText(const std::string& text);
// The same, for a command that carries a password: the raw-byte trace log gets '*' in its place.
bool SendSecretRfidText(const std::string& text);
// Sends the text and collects the reply (at least one byte, at most `capacity`); empty without one.
std::vector<std::uint8_t> QueryRfidText(const std::string& text, int capacity);

} // namespace marlinq::rfid
