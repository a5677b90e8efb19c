#pragma once

#include <array>
#include <string>

namespace marlinq {

// One "^PI" style query sent through the shared connection: the reply text up to its first NUL,
// collected until CR LF (kept in the text) or the reply time-out. Empty on a lost connection.
std::string InfoQuery(const char* command);

// The firmware version in a "^PI2" reply: its first blank-separated word with every "V" removed,
// read as a decimal number (0 when it is none).
double FirmwareVersionOf(const std::string& reply);
// The firmware date at the end of a "^PI2" reply (month, day, two-digit year, then CR LF): the last
// eight characters give month (2), day (2) and year (the last 4 read as a number). Zeros when shorter.
struct FirmwareDate {
    int year = 0, month = 0, day = 0;
};
FirmwareDate FirmwareDateOf(const std::string& reply);

bool FirmwareAtLeast(double version);
bool FirmwareDateAtLeast(int year, int month, int day);

// The length of the USB serial number the printer takes: 16 digits from product id 0x8E on or with
// firmware from 30 May 2019 on, except on two models that keep 13.
int ExpectedUsbSerialLength(int productId, const std::string& firmwareReply, const std::string& model);

// State and printer traffic of the "Others" page of QX printers: model, firmware, six usage counters,
// counter resets and the USB serial number.
class CPrinterInfoLogic {
public:
    enum Counter { MotorFeeding, PermanentMotor, TphEnergizing, PermanentTph, Cutter, PermanentCutter };
    enum ResetKind { ResetMotor, ResetTph, ResetCutter };

    static constexpr const char* kEmulationReceipt = "KVX/POS";
    static constexpr const char* kEmulationLabel = "TAGO && QMR-Z && QMR-C"; // "&&": one "&" when shown

    CPrinterInfoLogic();

    // Reads every value; shows 151 on success, 152 when the last counter gave nothing.
    bool Get();
    bool Reset(ResetKind kind); // false when the printer did not get it
    // Sends the USB serial number; a number of the wrong length (or not all digits) shows 270 or 277
    // and sends nothing.
    bool SetUsbSerial(const std::string& digits);

    // Captions that differ on the mobile printers.
    std::string CounterCaption(Counter counter) const;
    std::string CutterResetCaption() const;

    bool mobile = false; // family 201: label counters instead of cutter counters, emulation shown
    std::string modelName;
    std::string firmware; // as received, with its CR LF
    std::array<std::string, 6> counters;
    std::string emulation;
    int progress = 0; // 0 to 100
};

// The "Printer Info" page of TAGO printers.
class CTagoPrinterInfoLogic {
public:
    bool Get();
    std::string modelName, modelType, firmware, temperature;
};

} // namespace marlinq
