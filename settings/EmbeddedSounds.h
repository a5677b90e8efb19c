#pragma once

#include <cstdint>
#include <span>

namespace marlinq {

// A binary file compiled into the program (see cmake/EmbedBinary.cmake).
struct EmbeddedFile {
    const char* name; // file name without folder and extension
    std::span<const std::uint8_t> bytes;
};

// The built-in alarm clips (resources/sounds/alarm1.mp3 .. alarm4.mp3), in file-name order.
std::span<const EmbeddedFile> BuiltInSoundFiles();

} // namespace marlinq
