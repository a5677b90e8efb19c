#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace marlinq::tago {

// The test pages of the "Character Set Command" window: raw byte runs in the printer's character
// sets, printed with the bitmap or the vector font.
enum class CharsetTest { Under80, Over80, International, AllCodeTables };

inline constexpr std::array<const char*, 16> kInternationalSets = {
    "U.S.A",         "France", "Germany",          "U.K",        "Denmark I", "Sweden",
    "Italy",         "Spain",  "Norway",           "Denmark II", "Japan",     "Spain II",
    "Latin America", "Korea",  "Slovenia/Croatia", "China"};
inline constexpr std::array<const char*, 25> kCodeTables = {
    "PC437", "PC850",  "PC852",  "PC860",   "PC863", "PC865", "PC1252", "PC865+PC1252", "PC857",
    "PC737", "PC1250", "PC1253", "PC1254",  "PC855", "PC862", "PC866",  "PC1251",       "PC1255",
    "PC928", "PC864",  "PC775",  "WPC1257", "CP858", "CP874", "Farsi"};
inline constexpr std::array<const char*, 12> kCharsetFonts = {"0", "1", "2", "3", "4", "5",
                                                              "6", "7", "8", "9", "a", "b"};

struct CharsetFields {
    int international = 0;
    int codeTable = 0;
    bool vectorFont = false;
    double x = 20;
    double y = 20;
    std::string font = "3";
    int h = 1; // multiplier (bitmap) or character width (vector)
    int v = 1;

    // What choosing the font kind does to the size fields.
    void ChooseVector(bool vector);
};

// A run of character bytes as the text of a line: apostrophe and backslash get a backslash first.
std::vector<std::uint8_t> EscapeRun(const std::vector<std::uint8_t>& run);

// Every send of one test, in order (each one goes through the command buffer on its own).
std::vector<std::vector<std::uint8_t>> CharsetSends(CharsetTest test, const CharsetFields& fields);

// Runs the test inside the label-mode wrap; stops at the first send that did not reach the port.
bool RunCharsetTest(CharsetTest test, const CharsetFields& fields);

} // namespace marlinq::tago
