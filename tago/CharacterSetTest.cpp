/*
 * Builds the byte sends for the character set test pages and pushes them to the printer.
 * CharsetSends picks the test and assembles each label from a width line, a CS line for the
 * international set and code table, a text field head built from CharsetFields, a byte run, the
 * closing apostrophe and a print line. RunCharsetTest sends them one by one inside a label-mode
 * scope. Runs below 0x80 go through EscapeRun because they contain the apostrophe that closes the
 * field text; the 0x80..0xFF run contains neither apostrophe nor backslash, so it is added raw.
 */
#include "tago/CharacterSetTest.h"

#include "settings/QxSettingExchange.h"
#include "tago/TagoLines.h"
#include "tago/TagoTestPrint.h"

namespace marlinq::tago {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Add(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

void Add(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Both ends are included, so Range(0x20, 0x7F) gives 96 bytes; when first is greater than last the
// run is empty.
Bytes Range(int first, int last) {
    Bytes run;
    for (int b = first; b <= last; ++b)
        run.push_back(static_cast<std::uint8_t>(b));
    return run;
}

// Opens a text field that ends with its opening apostrophe, so the bytes appended next become the
// field text until "'\r" closes it. With defaults, Head(f, 30, 50) gives
// "T30,50,3,1,1,10,0,N,N,'".
std::string Head(const CharsetFields& f, int x, int y) {
    const std::string at = std::to_string(x) + "," + std::to_string(y) + ",";
    const std::string size = std::to_string(f.h) + "," + std::to_string(f.v);
    if (f.vectorFont)
        return "V" + at + "U," + size + ",+1,N,N,N,0,L,0,'";
    return "T" + at + f.font + "," + size + ",10,0,N,N,'";
}

std::string CsLine(int international, int table) {
    return "CS" + std::to_string(international) + "," + std::to_string(table) + "\r";
}

// One label of a code table: the narrowed width, the character set, the run, one print.
Bytes Page(const CharsetFields& f, int table, const Bytes& run) {
    Bytes out;
    // This width stays in effect until the WidthBack send that CharsetSends queues after every
    // Page.
    Add(out, "SW780\r");
    Add(out, CsLine(f.international, table));
    Add(out, Head(f, PositionDots(f.x), PositionDots(f.y)));
    Add(out, run);
    Add(out, "'\r");
    Add(out, "P1\r");
    return out;
}

Bytes WidthBack() {
    Bytes out;
    Add(out, "SW830\r");
    return out;
}

} // namespace

// Switching kind resets both size fields: 35 as the vector character size, 1 as the bitmap
// multiplier.
void CharsetFields::ChooseVector(bool vector) {
    vectorFont = vector;
    h = v = vector ? 35 : 1;
}

// Output is at most twice the input length; {0x41, 0x27} becomes {0x41, 0x5C, 0x27}.
Bytes EscapeRun(const Bytes& run) {
    Bytes out;
    for (std::uint8_t b : run) {
        if (b == '\'' || b == '\\')
            out.push_back('\\');
        out.push_back(b);
    }
    return out;
}

std::vector<Bytes> CharsetSends(CharsetTest test, const CharsetFields& f) {
    std::vector<Bytes> sends;
    switch (test) {
    case CharsetTest::Under80:
        sends.push_back(Page(f, f.codeTable, EscapeRun(Range(0x20, 0x7F))));
        sends.push_back(WidthBack());
        break;
    case CharsetTest::Over80:
        sends.push_back(Page(f, f.codeTable, Range(0x80, 0xFF)));
        sends.push_back(WidthBack());
        break;
    case CharsetTest::International: {
        // The twelve characters that differ between the national variants.
        const Bytes national = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
        // One line per international set, each sent on its own at y = 50, 120, … 1100, with no
        // width change; the single P1 after the loop prints all sixteen on one label.
        for (int i = 0; i < static_cast<int>(kInternationalSets.size()); ++i) {
            Bytes line;
            Add(line, CsLine(i, f.codeTable));
            Add(line, Head(f, 30, 50 + 70 * i));
            Add(line, EscapeRun(national));
            Add(line, "'\r");
            sends.push_back(std::move(line));
        }
        Bytes print;
        Add(print, "P1\r");
        sends.push_back(std::move(print));
        break;
    }
    case CharsetTest::AllCodeTables: {
        // The combined run of 96 escaped bytes and 128 raw bytes is built once and reused for all
        // 25 code tables, giving 50 sends: a page and a width restore for each.
        Bytes run = EscapeRun(Range(0x20, 0x7F));
        Add(run, Range(0x80, 0xFF));
        for (int j = 0; j < static_cast<int>(kCodeTables.size()); ++j) {
            sends.push_back(Page(f, j, run));
            sends.push_back(WidthBack());
        }
        break;
    }
    }
    return sends;
}

bool RunCharsetTest(CharsetTest test, const CharsetFields& fields) {
    // The scope wraps every send and also closes on the early return after a failed send.
    LabelModeScope wrap;
    for (const Bytes& send : CharsetSends(test, fields))
        if (!SendBufferBytes(send))
            return false;
    return true;
}

} // namespace marlinq::tago
