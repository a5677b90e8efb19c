#pragma once

#include "platform/Image.h"
#include "platform/ImageRows.h"

#include <optional>
#include <string>

namespace marlinq {

// What the image converter makes of a picture: the size after the printer's side limit, then the
// typed size, the turn and the dithering.
struct PictureChoices {
    int width = 0; // 0: the limited size
    int height = 0;
    int rotation = 0;
    platform::DitherMethod dither = platform::DitherMethod::None;
};

// The one-bit graphic of a picture read row by row: the same dots as loading it whole, limiting it to
// the printer's side (nearest pixel), resampling it to the chosen size (nearest pixel), turning and
// dithering it, while holding only a row of the picture (and, for a turn, one byte per output dot).
// Nothing when a row cannot be read.
std::optional<platform::MonoImage> ConvertPictureRows(platform::RowReader& rows,
                                                      const PictureChoices& choices);

// The picture read row by row and limited to the printer's side (nearest pixel), as the converter
// keeps it for repeated conversions. Nothing when a row cannot be read.
std::optional<platform::Image> LimitedPicture(platform::RowReader& rows);

} // namespace marlinq
