#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace marlinq::rfid {

inline constexpr int kCellCount = 64;
using Cells = std::array<std::string, kCellCount>;

inline constexpr std::string_view kCr = "\r";
inline constexpr std::string_view kCrLf = "\r\n";

// The encoder settings as the configuration window shows them.
struct RfidConfig {
    int tagType = 5; // 5 "Class1 GEN2", 2 "ISO 18000-6C" (the codes ">RFS" takes)
    int power = 15;
    std::string position = "0";
    int retries = 3;
    int labels = 2;
};

// ">RFS,..." and ">RFTP,..." in one text, each ended by CR LF.
std::string ConfigureText(const RfidConfig& config);
// ">RFI,n" CR LF, n = 1 (tag type) ... 5 (label count).
std::string InfoRequest(int item);
// Reads the printer's answer to InfoRequest(item) into `config`; an answer that names nothing the
// window can show leaves the value as it was. False when the reply is unusable.
bool ApplyInfoReply(int item, std::span<const std::uint8_t> reply, RfidConfig& config);

enum class DataFormat { Hex, Ascii };
enum class Bank { Epc, User };

// Which bytes of which tag memory a write or read addresses.
struct TagAccess {
    DataFormat format = DataFormat::Hex;
    Bank bank = Bank::Epc;
    bool metal = false; // metal-mount tags take the lower-case command letters
    int start = 4;
    int count = 12;
};

// The start block and byte count the data grid accepts: start + count - 2 below 68.
bool AccessFitsGrid(int start, int count);

// ">RFW,H,4,2,'A01F'" and the line end; metal tags use ">RFw".
std::string WriteLine(const TagAccess& access, std::string_view data, std::string_view lineEnd);
// ">RFR,H,4,12,S" and the line end (output 'S' send back, 'P' print); metal tags ">RFr" and "u,".
std::string ReadLine(const TagAccess& access, char output, std::string_view lineEnd);
// The cell texts joined in grid order, as the write command carries them.
std::string JoinCells(std::span<const std::string> cells);
// Fills the grid from a read reply: every cell "-", then from the start cell two reply characters
// (Hex) or one (ASCII) per cell until the requested bytes are used. At most 256 reply bytes count.
void FillReadCells(std::span<const std::uint8_t> reply, const TagAccess& access, Cells& cells);

// The Gen2 lock payload: for kill password, access password, EPC, TID and user memory two mask bits
// and two action bits. Bits 0..9 are the masks, 10..19 the actions, each area's left box first
// (the higher bit), so index order is wire order.
using LockBits = std::array<bool, 20>;
inline constexpr int kLockAreas = 5;
int LockBitIndex(int area, bool action, bool left);
std::array<std::uint8_t, 3> LockPayload(const LockBits& bits);
// "80,20,00": the three payload bytes as upper-case hex pairs.
std::string LockPayloadText(const LockBits& bits);
// ">RFLP,L,'80,20,00'" (or U) and the line end.
std::string LockLine(bool unlock, const LockBits& bits, std::string_view lineEnd);
// ">RFLK" / ">RFUL" / ">RFKL" / ">RFCP" and the line end.
std::string SimpleLine(std::string_view code, std::string_view lineEnd);

// A password field without its dots; empty unless exactly eight hex digits remain.
std::string PasswordDigits(std::string_view dotted);
// "00000000" -> "00.00.00.00".
std::string DottedPassword(std::string_view digits);
// ">RFZ,'old,old,access,kill'" and the line end; all four are eight hex digits.
std::string PasswordLine(std::string_view oldPassword, std::string_view access, std::string_view kill,
                         std::string_view lineEnd);

} // namespace marlinq::rfid
