/*
 * Wraps the RfidCommands line makers with the builders' fixed choices: EPC bank, non-metal command
 * letters and a CR LF line end. It also works out which of the 12 data cells a start block and
 * count open.
 */
#include "tago/RfidBuilders.h"

namespace marlinq::rfid {

namespace {

TagAccess BuilderAccess(char format, int start, int count) {
    TagAccess access;
    // Any character other than 'A' selects hex.
    access.format = format == 'A' ? DataFormat::Ascii : DataFormat::Hex;
    access.start = start;
    access.count = count;
    return access;
}

} // namespace

std::string BuilderWriteLine(char format, int start, int count, const BuilderCells& cells) {
    return WriteLine(BuilderAccess(format, start, count), JoinCells(cells), kCrLf);
}

std::string BuilderReadLine(char format, int start, int count, char output) {
    return ReadLine(BuilderAccess(format, start, count), output, kCrLf);
}

std::string BuilderPasswordLine(const std::string& oldPassword, const std::string& access,
                                const std::string& kill) {
    return PasswordLine(oldPassword, access, kill, kCrLf);
}

std::string BuilderSecurityLine(bool automatic, bool lockAll, bool unlock, const LockBits& bits) {
    if (automatic)
        return SimpleLine(lockAll ? ">RFLK" : ">RFUL", kCrLf);
    return LockLine(unlock, bits, kCrLf);
}

std::string BuilderKillLine() {
    return SimpleLine(">RFKL", kCrLf);
}

bool BuilderAccessFits(int start, int count) {
    // Start block 4 is cell 0. Start 4, count 12 gives 0 + 11 + 1 = 12 and fits; start 5, count 12
    // gives 13 and is refused.
    const int startIndex = start - 4;
    const int countIndex = count - 1;
    return startIndex >= 0 && countIndex >= 0 && startIndex + countIndex + 1 <= kBuilderCells;
}

std::array<bool, kBuilderCells> BuilderOpenCells(int start, int count) {
    // Returns all false when the range does not fit. Start 6, count 3 opens cells 2, 3 and 4.
    std::array<bool, kBuilderCells> open{};
    if (!BuilderAccessFits(start, count))
        return open;
    for (int i = start - 4; i < start - 4 + count; ++i)
        open[static_cast<std::size_t>(i)] = true;
    return open;
}

} // namespace marlinq::rfid
