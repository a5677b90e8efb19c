/*
 * Builds the native label command lines from each builder's fields and applies the builders' type
 * and mode choices. Each Line() writes a command letter and comma-separated numbers, turning real
 * positions into whole dots through PositionDots and clamping drop-down indices through Pick. The
 * lines that carry text end with it between apostrophes. ChooseType and ChooseMode reset the
 * fields that depend on the choice, and ControlCharacterIn names the first control byte a field
 * holds.
 */
#include "tago/TagoLines.h"

#include <cmath>
#include <cstdio>

namespace marlinq::tago {

namespace {

std::string N(int v) {
    return std::to_string(v);
}

// For example, 123.9 goes out as 123.
std::string P(double v) {
    return std::to_string(PositionDots(v));
}

// A drop-down index the line can use: out-of-range indices take the first item.
template <typename Array> std::size_t Pick(const Array& items, int index) {
    // An index of -1 (no selection) and an index past the end both give item 0.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? static_cast<std::size_t>(index) : 0;
}

std::string Quoted(const std::string& data) {
    return "'" + data + "'";
}

} // namespace

int PositionDots(double value) {
    // The negated test also catches NaN, because every comparison with NaN is false. The bounds
    // are exclusive, so any value that passes truncates into int range; for example, 2147483647.9
    // gives 2147483647.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0;
    return static_cast<int>(std::trunc(value));
}

std::string Barcode1DFields::Line() const {
    std::string line = "B1" + P(x) + "," + P(y) + "," + N(symbology) + "," + N(narrow) + "," + N(wide) + "," +
                       N(height) + "," + N(rotation) + "," + N(hri);
    // The quiet-zone number is written only when quietZone is set, so eight or nine numbers come
    // before the data.
    if (quietZone)
        line += "," + N(quiet);
    return line + "," + Quoted(data);
}

int Barcode2DFields::ModeNumber() const {
    // For QR, drop-down index 0 or 1 gives model 1 or 2. For MaxiCode, index 0 stays 0 and indices
    // 1 to 3 give 2 to 4, skipping 1 as kMaxiModes does.
    if (type == QrCode)
        return mode + 1;
    return mode == 0 ? 0 : mode + 1;
}

std::string Barcode2DFields::LevelText() const {
    // For QR, the level is a letter; on every other path the index is written itself, or 0 when it
    // lies outside 0 to 8.
    if (type == QrCode)
        return kQrLevels[Pick(kQrLevels, level)];
    return N(level >= 0 && level < kPdfLevels ? level : 0);
}

std::string Barcode2DFields::Line() const {
    const std::string head = "B2" + P(x) + "," + P(y) + ",";
    // MaxiCode and any unknown type value take the default branch, which writes only the mode and
    // the data.
    switch (type) {
    case Pdf417:
        return head + "P," + N(rows) + "," + N(columns) + "," + LevelText() + "," + N(compression) + "," +
               N(hri) + "," + N(origin) + "," + N(moduleWidth) + "," + N(barHeight) + "," + N(rotation) +
               "," + Quoted(data);
    case QrCode:
        return head + "Q," + N(ModeNumber()) + "," + LevelText() + "," + N(barHeight) + "," + N(rotation) +
               "," + Quoted(data);
    default:
        return head + "M," + N(ModeNumber()) + "," + Quoted(data);
    }
}

std::string Barcode2DFields::MaxiSample(int mode) {
    // The maker name is put into the mode 2 and mode 3 samples as it stands, with no case
    // conversion.
    const std::string maker = kMaker; // already upper case, as the samples want it
    // Takes the drop-down index, not the mode number: 1 is mode 2 and 3 is mode 4. Any other index
    // gives the mode 0 sample.
    switch (mode) {
    case 1:
        return "999,840,06810,7317,THIS IS A TEST OF " + maker + " LABEL PRINTER. MODE 2 ENCODING.";
    case 2:
        return "999,840,06810,7317,THIS IS A TEST OF " + maker + " LABEL PRINTER. MODE 3 ENCODING.";
    case 3:
        return "THIS IS A 93 CHARACTER CODE SET A MESSAGE THAT FILLS A MODE 4,UNAPPENDED,MAXICODE SYMBOL...";
    default:
        return "999,840,06810,7317,THIS IS A TEST OF MODE 0 STRUCTURED CARRIER MESSAGE ENCODING.";
    }
}

void Barcode2DFields::ChooseType(int newType) {
    // A type outside MaxiCode to QrCode, or the type already shown, keeps every field.
    if (newType < MaxiCode || newType > QrCode || newType == type)
        return;
    type = newType;
    switch (type) {
    case MaxiCode:
        mode = 0;
        data = MaxiSample(0);
        break;
    case Pdf417:
        level = 0;
        rotation = 0;
        barHeight = 10;
        data = std::string(kMaker) + " Label Printer, This is Test Printing.";
        break;
    // QR Code resets the same level and rotation as PDF417, but with bar height 4, the model back
    // at index 0 and its own sample data.
    default:
        level = 0;
        rotation = 0;
        barHeight = 4;
        mode = 0;
        data = "ABCDEFGHIJKLMN1234567890";
        break;
    }
}

void Barcode2DFields::ChooseMode(int newMode) {
    // The mode is stored unchecked; for MaxiCode, MaxiSample gives the mode 0 sample for any index
    // it does not know.
    mode = newMode;
    if (type == MaxiCode)
        data = MaxiSample(newMode);
}

std::string BlockDrawFields::Line() const {
    std::string line =
        "BD" + P(startX) + "," + P(startY) + "," + P(endX) + "," + P(endY) + "," + kTypes[Pick(kTypes, type)];
    // Only S and B (types 3 and 4) get the fifth number. An out-of-range type is written as O
    // through Pick and gets no optional value.
    if (TakesOptional())
        line += "," + N(optional);
    return line;
}

void BlockDrawFields::ChooseType(int newType) {
    type = newType;
    // Type 3 (S) starts with end Y 300 and optional 10; every other type, B included, starts with
    // 120 and 20.
    endY = type == 3 ? 300 : 120;
    optional = type == 3 ? 10 : 20;
}

bool BitmapTextFields::PositionsInRange() const {
    // Checks the values as they will be written, after truncation: 999.7 passes as 999, -0.5
    // passes as 0, and NaN becomes 0 and passes.
    const int px = PositionDots(x);
    const int py = PositionDots(y);
    return px >= 0 && px <= kPositionMax && py >= 0 && py <= kPositionMax;
}

std::string BitmapTextFields::Line() const {
    // reverse and bold are written as the single character each one holds, and the font as its
    // text.
    return "T" + P(x) + "," + P(y) + "," + font + "," + N(hMulti) + "," + N(vMulti) + "," + N(spaceR) + "," +
           N(rotation) + "," + std::string(1, reverse) + "," + std::string(1, bold) + "," + Quoted(data);
}

std::string VectorTextFields::Line() const {
    // A set flag writes its own letter (B, R or I); a clear flag writes N.
    auto letter = [](bool on, char yes) { return std::string(1, on ? yes : 'N'); };
    // Justification index 0, 1 or 2 writes R, C or L; an out-of-range index writes R through Pick.
    return "V" + P(x) + "," + P(y) + ",U," + N(width) + "," + N(height) + "," + N(fontSpace) + "," +
           letter(bold, 'B') + "," + letter(reverse, 'R') + "," + letter(italic, 'I') + "," + N(rotation) +
           "," + std::string(1, kJustifications[Pick(kJustifications, justification)]) + "," + N(direction) +
           "," + Quoted(data);
}

std::string CopiesFields::Line() const {
    return "P" + N(first) + "," + N(second);
}

std::string ControlCharacterIn(std::string_view field) {
    for (const char c : field) {
        const auto b = static_cast<unsigned char>(c);
        // Printable ASCII and every byte from 0x80 up, which includes UTF-8 lead and continuation
        // bytes, are skipped.
        if (b >= 0x20 && b != 0x7F)
            continue;
        if (b == '\r')
            return "CR";
        if (b == '\n')
            return "LF";
        if (b == '\t')
            return "TAB";
        char name[8];
        // Any other control byte is named in hex; for example, ESC gives "0x1B". The 8-byte buffer
        // holds those four characters and the terminating null.
        std::snprintf(name, sizeof name, "0x%02X", b);
        return name;
    }
    return {};
}

} // namespace marlinq::tago
