#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marlinq::tago {

// The fields of each command builder and the native label line they make. Lines come without a line
// end; the data between the apostrophes is the operator's text as typed (UTF-8 here, turned into the
// system code page when it is queued), never escaped.

// A position held as a real number goes out as whole dots, cut toward zero (-0.5 gives 0). Values no
// int can hold, and NaN, give 0 instead of undefined behaviour.
int PositionDots(double value);

inline constexpr const char* kMaker = "KORVANE";
inline constexpr std::array<const char*, 4> kRotations = {"0", "90", "180", "270"};

struct Barcode1DFields {
    static constexpr std::array<const char*, 10> kSymbologies = {
        "Code39", "Code128", "I2of5", "Codabar", "Code93", "UPC-A", "UPC-E", "EAN13", "EAN8", "UCC/EAN128"};

    double x = 100;
    double y = 100;
    int symbology = 0;
    int narrow = 2;
    int wide = 7;
    int height = 100;
    int rotation = 0;
    int hri = 1;
    bool quietZone = false;
    int quiet = 12;
    std::string data = "123456789";

    std::string Line() const;
};

struct Barcode2DFields {
    enum Type { MaxiCode, Pdf417, QrCode };
    static constexpr std::array<const char*, 3> kTypes = {"Maxicode", "PDF417", "QR Code"};
    static constexpr std::array<const char*, 4> kMaxiModes = {"Mode 0", "Mode 2", "Mode 3", "Mode 4"};
    static constexpr std::array<const char*, 2> kQrModels = {"Model 1", "Model 2"};
    static constexpr std::array<const char*, 4> kQrLevels = {"L", "M", "Q", "H"};
    static constexpr int kPdfLevels = 9; // "0" to "8"
    static constexpr const char* kFirstData =
        "999,840,06810,7317,THIS IS A TEST OF MODE 0 STRUCTURED CARRIER "
        "MESSAGE ENCODING. THIS IS AN 84 CHAR MSG";

    int type = MaxiCode;
    double x = 100;
    double y = 100;
    int mode = 0; // MaxiCode mode or QR model, as the drop-down index
    int rows = 30;
    int columns = 5;
    int level = 0; // drop-down index: PDF417 "0".."8", QR "L", "M", "Q", "H"
    int compression = 0;
    int hri = 1;
    int origin = 1;
    int moduleWidth = 3;
    int barHeight = 10;
    int rotation = 0;
    std::string data = kFirstData;

    std::string Line() const;
    // The number written for the mode drop-down: MaxiCode 0, 2, 3, 4; QR model 1 or 2.
    int ModeNumber() const;
    // The level as written: a digit for PDF417, a letter for QR.
    std::string LevelText() const;

    // Choosing a type: another type than the one shown loads that type's starting values; the same
    // type again keeps everything (the window restores its saved selections).
    void ChooseType(int newType);
    // With MaxiCode, a new mode brings that mode's sample data.
    void ChooseMode(int newMode);
    static std::string MaxiSample(int mode);
};

struct BlockDrawFields {
    static constexpr std::array<const char*, 5> kTypes = {"O", "E", "D", "S", "B"};

    double startX = 100;
    double startY = 100;
    double endX = 800;
    double endY = 120;
    int type = 0;
    int optional = 20;

    std::string Line() const;
    // Whether the fifth number belongs to the line ("S" and "B").
    bool TakesOptional() const { return type == 3 || type == 4; }
    // Choosing a type sets its starting end Y and optional value.
    void ChooseType(int newType);
};

struct BitmapTextFields {
    static constexpr std::array<const char*, 16> kFonts = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "a", "b", "c", "d", "e", "f"};
    static constexpr int kPositionMax = 999;

    double x = 20;
    double y = 20;
    std::string font = "3";
    int hMulti = 1;
    int vMulti = 1;
    int spaceR = 0;
    int rotation = 0;
    char reverse = 'N';
    char bold = 'N';
    std::string data = std::string(kMaker) + " Label Printer";

    // X and Y must lie in 0-999 as written; nothing is built or sent otherwise.
    bool PositionsInRange() const;
    std::string Line() const;
};

struct VectorTextFields {
    static constexpr std::array<char, 3> kJustifications = {'R', 'C', 'L'}; // "Right;Center;Left"

    double x = 20;
    double y = 20;
    int width = 35;
    int height = 35;
    int fontSpace = 1;
    bool bold = false;
    bool reverse = false;
    bool italic = false;
    int rotation = 0;
    int justification = 2; // "Left"
    int direction = 0;     // 0 left to right, 1 right to left
    std::string data = std::string(kMaker) + " Label Printer";

    std::string Line() const;
};

struct CopiesFields {
    int first = 1;
    int second = 1;

    std::string Line() const;
};

// The first control character of a field (a byte below 0x20, or 0x7F) named for a message ("CR",
// "LF", "0x1B"), or an empty text when there is none. Inside a command line a CR or LF would end it
// and make the rest a command of its own.
std::string ControlCharacterIn(std::string_view field);

} // namespace marlinq::tago
