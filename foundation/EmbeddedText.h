#pragma once

#include <cstddef>
#include <span>

namespace kvx {

// A text file compiled into the program (see cmake/EmbedTexts.cmake).
struct EmbeddedText {
    const char* name; // file name without folder and extension
    const char* text;
};

// The device catalogue's category texts (device/catalogue/*.json), in file-name order.
std::span<const EmbeddedText> CatalogueTexts();

} // namespace kvx
