#pragma once

// Code 128 as the "^BC" field data asks for it: the subset start and switch codes written in the data
// ('>' followed by a character), and the modes N (as written), U (a 19-digit shipping container code,
// its check digit added), A (subsets chosen automatically) and D (application identifiers in
// parentheses, FNC1 where they need it). libzint always picks its own subsets, so the symbol values
// are worked out here and drawn bar by bar.

#include "platform/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace preview {

struct Code128Symbol {
    std::vector<int> values; // start code, data values, check value (the stop pattern follows)
    std::string text;        // the interpretation line
    int dropped = 0;         // characters the chosen subset cannot carry, left out as a printer does
};

// mode: 'N', 'U', 'A' or 'D'. Empty values when nothing encodable is left.
Code128Symbol EncodeCode128(std::string_view data, char mode);

// The modules of the symbol (1 dark, 0 light), start to stop, without quiet zones.
std::vector<bool> Code128Modules(const std::vector<int>& values);

// The value a GS1 mod-10 check digit adds to digits ("0" .. "9").
char Mod10CheckDigit(std::string_view digits);

} // namespace preview
