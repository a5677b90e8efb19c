#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct StoredFile {
    std::string bytes;
    std::size_t declaredSize = 0;
    std::size_t rowBytes = 0; // graphics: bytes per row as the download declared it
    bool valid = true;        // the check value or the declared size matched what arrived
};

struct Drive {
    std::string memoryName; // "RAM", "ONBOARD FLASH"
    std::size_t capacity = 0;
    std::map<std::string, StoredFile> files; // upper-case "NAME.EXT"
    std::size_t Used() const;
    std::size_t Free() const { return Used() >= capacity ? 0 : capacity - Used(); }
};

struct BitmapFont {
    int glyphCount = 0;
    int height = 0;
    std::string records;
};

// One label the printer produced, with the lines that made it.
struct LabelRecord {
    std::string language; // "tago", "zpl", "lineprint", "rfid", "listing"
    std::vector<std::string> lines;
    int copies = 1;
    // The graphics it drew: "R:NAME.GRF 1234" for a stored one recalled (its size when recalled),
    // "R:NAME.GRF missing" for one that was not there, "^GF 1234" for one sent with the label; and
    // the stored fonts it wrote with, "font R:NAME.TTF 1234" or "font D:NAME.CSF missing".
    std::vector<std::string> graphics;
    // What the label preview did not understand in it (with --render-labels).
    std::vector<std::string> warnings;
    // A label held until the printer is ready (with --render-labels): the commands to draw it from.
    std::string heldInput;
};

struct RfidState {
    int tagType = 5; // 5 "Class1 GEN2", 2 "ISO 18000-6C"
    int power = 15;
    std::string position = "12";
    int retries = 3;
    int labels = 1;
    std::string epc = std::string(96, '\0');
    std::string user = std::string(96, '\0');
    std::string accessPassword = "00000000";
    std::string killPassword = "00000000";
    std::string lockPayload; // last ">RFLP" text
    // Per memory area (kill, access, EPC, TID, user) the two lock action bits the payloads left in
    // force: bit 1 the left box, bit 0 the right one. A locked EPC or user bank takes no writes.
    std::array<std::uint8_t, 5> areaLock{};
    bool lockedAll = false;
    bool killed = false;
    int calibrations = 0;
};

struct BluetoothState {
    std::string name = "KVX-PRINTER";
    int encryption = 1; // 0 disable, 1 enable
    std::string pin = "0000";
    int connectionMode = 2; // 1..3
    int pairing = 0;        // 0 PIN code, 1..3 SSP modes
    int role = 0;           // 0 Classic, 1 BLE
    std::string mac = "00:11:22:33:44:55";
    bool trailingFlag = false; // the optional last byte of the link write
};

struct DongleState {
    std::string name = "KVX-DONGLE";
    int encryption = 1;
    std::string pin = "0000";
    int connectionMode = 1; // index 0..2
};

// Everything the emulated printer knows. Built from defaults for a family and then changed
// by the command line, the library API and the commands it receives.
struct PrinterState {
    // Identity.
    int family = 101;
    std::string model;
    std::string modelType;
    int dpi = 203;
    std::string firmware;     // "V2.10"
    std::string firmwareDate; // six digits MMDDYY
    bool receiptEmulation = false;
    bool basicSupport = true;
    bool rfid = false;

    // Status replies.
    std::array<std::uint8_t, 2> cpStatus{};
    std::uint8_t cuStatus = 0;
    std::string eeCode = "00";
    std::uint8_t cpsStatus = 0;
    int headTemperature = 25;

    // Conditions the host status queries report: set with "--set", pause also by "~PP" and "~PS".
    bool paperOut = false;
    bool ribbonOut = false;
    bool headOpen = false;
    bool paused = false;
    bool cutterFault = false;
    bool headTooHot = false;
    bool headTooCold = false;

    // Labels made while the printer could not print (paper out, head open, paused): kept in order,
    // not counted, printed when the condition clears; "~JA" cancels them.
    static constexpr std::size_t kMaxHeldLabels = 10000;
    std::vector<LabelRecord> heldLabels;
    long long heldLabelsRefused = 0; // labels beyond what the buffer holds
    bool ReadyToPrint() const { return !paperOut && !headOpen && !paused; }

    // QX settings: the text items by TextQuery number, the byte items by ByteQuery code.
    std::map<int, std::string> textSettings;
    std::map<int, int> byteSettings;
    std::uint8_t lockMask = 0; // bit n-1 = lock item n
    int saveCount = 0;         // "^JUS" seen
    int factoryResets = 0;     // "^JUF" seen
    std::string clock;         // last "^ST" text
    bool diagnostics = false;

    // Native label-language settings.
    std::array<std::uint8_t, 256> memorySwitches{};
    std::map<int, int>
        userValues;      // "^MBU" n -> value (0 width, 1 density, 2 length, 3 h-margin, 4 v-margin, 5 gap)
    int printOffset = 0; // "SA" / "^SA"
    int tearOff = 0;     // "TA" / "^PI4,2"
    bool labelLengthCheck = false;
    std::string hardwareVersion = "1.00";
    std::string usbSerial = "1234567890123";
    std::string printerId = "PRN0001";
    int powerSaveMode = 0;
    int powerSaveTime = 30;
    std::string usbSerialNumber; // the ESC FS GS write

    // Counters: [motor, head, cutter][resettable, permanent].
    std::array<std::array<long, 2>, 3> counters{};

    BluetoothState bluetooth;
    DongleState dongle;

    // Stores. Pictures, bitmap fonts and BASIC programs share one memory of a printer's size, counted
    // in bytes of names and data; a store that does not fit is refused.
    static constexpr std::size_t kStoreCapacity = 4u << 20;
    static constexpr std::size_t kStoreEntryCost = 64; // what each entry costs beyond its bytes
    std::size_t storeUsed = 0;
    std::map<std::string, Drive> drives; // "R:", "E:", "D:"
    std::map<std::string, std::string> pcxImages;
    std::map<std::string, BitmapFont> bitmapFonts;
    std::map<std::string, std::map<std::string, std::string>> basicPrograms; // "E:" -> name -> text
    std::string runningProgram;
    RfidState rfidState;

    // Calibration.
    std::array<std::uint16_t, 32> histogram{};
    int calibrationDelayMs = 300;
    int calibrationThreshold = 0;
    int calibrationGapCount = 0;
    bool calibrationCancelled = false;

    // Sound clips by alarm type; while storing, the model query stays unanswered.
    std::map<int, std::string> soundClips;
    int soundStoreMs = 1000;
    std::chrono::steady_clock::time_point busyUntil{};

    // Labels. The list keeps the newest labels within a record count and a byte budget; older ones are
    // dropped in batches (so each label costs constant time) and stay counted.
    static constexpr std::size_t kMaxLabelRecords = 100000;
    static constexpr std::size_t kMaxLabelMemory = 16u << 20; // bytes of label lines held
    static constexpr std::size_t kMaxLabelLines = 10000;      // lines one label keeps
    static constexpr std::size_t kMaxLabelLine = 1024;        // bytes one line keeps
    std::vector<std::string> pendingLabelLines;
    std::vector<LabelRecord> labels;
    std::size_t labelMemory = 0;  // bytes of the lines in labels
    std::uint64_t labelsMade = 0; // records ever added; labels holds the last labels.size() of them
    long long copiesMade = 0;     // copies ever printed
    bool inLinePrint = false;     // between a "!" header line and its "PRINT"
    std::vector<std::string> linePrintLines;
    std::vector<std::string> linePrintFonts; // stored fonts the line-printer label writes with
    bool inFormat = false;
    std::vector<std::string> formatLines;
    bool formatPrints = false;
    int formatCopies = 1;
    std::vector<std::string> formatGraphics;

    long long LabelCount() const { return copiesMade; }
};

PrinterState DefaultState(int family);

// Sets one field by name ("model", "dpi", "text.1", "byte.0x14", "status.cp", "drive.R.capacity",
// ...); false with a message for an unknown key or a value of the wrong form.
bool SetField(PrinterState& state, const std::string& key, const std::string& value, std::string& error);

// The names SetField knows, for the program's help text.
std::vector<std::string> FieldNames();

} // namespace sim
