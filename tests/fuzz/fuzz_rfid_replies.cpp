// The RFID windows' decoders on any printer reply: the information answers and the tag data that
// fills the read grid, under every access the grid allows.
#include "tago/RfidCommands.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    marlinq::rfid::RfidConfig config;
    for (int item = 0; item <= 6; ++item)
        (void)marlinq::rfid::ApplyInfoReply(item, reply, config);
    (void)marlinq::rfid::ConfigureText(config);
    marlinq::rfid::Cells cells;
    // The first byte picks the access so the fuzzer reaches every start and count.
    const int pick = size > 0 ? data[0] : 0;
    marlinq::rfid::TagAccess access;
    access.format = pick & 1 ? marlinq::rfid::DataFormat::Ascii : marlinq::rfid::DataFormat::Hex;
    access.bank = pick & 2 ? marlinq::rfid::Bank::User : marlinq::rfid::Bank::Epc;
    access.start = (pick >> 2) % 17;
    access.count = 2 + (size % 63);
    marlinq::rfid::FillReadCells(reply, access, cells);
    return 0;
}
