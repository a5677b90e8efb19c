/*
 * Builds the starting state of an emulated printer for a family number and measures how much of a
 * drive is in use. DefaultState gives families 1 and 201 their own identities and treats every
 * other number as 101. It then fills in the settings, counters, drives and calibration histogram;
 * Drive::Used adds up the stored files' byte lengths.
 */
#include "sim/PrinterState.h"

namespace sim {

// The sum counts the bytes each file actually holds, not its declaredSize.
std::size_t Drive::Used() const {
    std::size_t used = 0;
    for (const auto& [name, file] : files) {
        used += file.bytes.size();
    }
    return used;
}

PrinterState DefaultState(int family) {
    PrinterState s;
    s.family = family;
    if (family == 1) {
        s.model = "KR-T520";
        s.modelType = "TAGO LABEL";
        s.firmware = "V1.52";
        s.firmwareDate = "052919";
        s.basicSupport = false;
    } else if (family == 201) {
        s.model = "KR-M420";
        s.modelType = "QX MOBILE";
        s.firmware = "V1.30";
        s.firmwareDate = "120520";
        s.basicSupport = false;
    } else {
        // Any family other than 1 or 201 is normalised, so DefaultState(7) reports family 101.
        s.family = 101;
        s.model = "KR-D420";
        s.modelType = "QX LABEL";
        s.firmware = "V2.10";
        s.firmwareDate = "121520";
        s.basicSupport = true;
    }
    s.textSettings = {{1, "832"}, {2, "1218"}, {3, "B"}, {5, "4"},  {6, "8"},
                      {7, "D"},   {8, "G"},    {9, "0"}, {10, "0"}, {11, "115200,8,N,1,D,N"},
                      {12, "T"},  {14, "F"}};
    s.byteSettings = {{0x23, 0}, {0x13, 1}, {0x14, 1800}, {0x15, 1}, {0x16, 30}, {0x18, 0}, {0x19, 0}};
    s.memorySwitches[2] = 0x00;
    s.memorySwitches[3] = 0x00;
    s.memorySwitches[4] = 0x20;
    s.userValues = {{0, 832}, {1, 10}, {2, 1218}, {3, 0}, {4, 0}, {5, 24}};
    s.counters = {{{1234, 5678}, {1200, 5600}, {10, 200}}};
    // Family 1 gets no drives; every other family gets R: and E:, and 201 also gets D:.
    if (s.family != 1) {
        s.drives["R:"] = Drive{"RAM", 1048576, {}};
        s.drives["E:"] = Drive{"ONBOARD FLASH", 2097152, {}};
        if (s.family == 201) {
            s.drives["D:"] = Drive{"ONBOARD FLASH", 1048576, {}};
        }
    }
    // operator[] creates empty program stores for E: and A: in every family, including family 1,
    // which has no drives.
    s.basicPrograms["E:"];
    s.basicPrograms["A:"];
    // Media at the low levels, gaps at the high ones: two humps the calibration can find.
    s.histogram = {0, 0, 12, 140, 420, 610, 380, 90,  8,   0,  0, 0, 0, 0, 0, 0,
                   0, 0, 0,  0,   6,   60,  210, 330, 150, 20, 0, 0, 0, 0, 0, 0};
    return s;
}

} // namespace sim
