#pragma once

#include "tago/RfidCommands.h"
#include "tago/RfidExchange.h"

#include <array>
#include <string>

namespace marlinq::rfid {

// The data grid of the write window: which cells take input and how many characters each holds.
struct DataGrid {
    TagAccess access;
    Cells cells;
    std::array<bool, kCellCount> enabled{};
    bool dataSet = false; // after "Set Data": choices locked, "Reset Data" offered

    // Characters one cell holds: two hex digits or one ASCII character.
    int CellLimit() const { return access.format == DataFormat::Hex || access.bank == Bank::User ? 2 : 1; }
    // Opens the cells from start to start + count - 1 and empties every cell; refused (with the range
    // message) when the start block and count do not fit.
    RfidResult SetData();
    // Empties and locks every cell and puts back start 4, 12 bytes, hex.
    void ResetData();
    // The next enabled cell after `cell`, or -1: where the focus goes once a cell is full.
    int NextEnabled(int cell) const;
};

// The "RFID Write" window's logic.
class RfidWriteRead {
public:
    // `defaultPassword`: the stored DefaultTagPassword, eight hex digits.
    explicit RfidWriteRead(std::string defaultPassword);

    std::string accessField; // dotted, as typed
    std::string killField;
    DataGrid grid;
    LockBits lock{};
    bool unlock = false;
    bool data = false;
    bool lockCommand = false;

    bool WriteEnabled() const { return unlock || data || lockCommand; }
    // Unlock, data and lock commands as ticked, then one label printed while the tag is encoded.
    RfidResult Write();
    // Replaces the tag's access and kill passwords (the old pair is the stored default).
    RfidResult Password();
    const std::string& DefaultPassword() const { return m_defaultPassword; }

private:
    std::string m_defaultPassword;
};

// The password fields checked: the two digit strings, or a refusal naming the faulty field.
RfidResult CheckPasswords(const std::string& access, const std::string& kill, std::string& accessDigits,
                          std::string& killDigits);

} // namespace marlinq::rfid
