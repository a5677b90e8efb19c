#pragma once

// Drawing on a one-bit label raster: the few operations the label languages need, each clipped to
// the raster so no field, however placed, writes outside it.

#include "platform/Image.h"

#include <cstdint>
#include <vector>

namespace preview {

enum class Ink { Black, White, Xor };

// Turns clockwise in steps of 90 degrees: 0 as is, 1 by 90, 2 by 180, 3 by 270.
platform::MonoImage RotateQuarter(const platform::MonoImage& source, int quarters);

void FillRect(platform::MonoImage& canvas, int x, int y, int width, int height, Ink ink);
// Draws every set dot of `source` with its top-left corner at (x, y).
void Blit(platform::MonoImage& canvas, const platform::MonoImage& source, int x, int y, Ink ink);
// A box outline `thickness` dots wide inside width x height; a thickness reaching the middle fills it.
// `rounding` 0..8 rounds the corners by rounding/8 of the shorter side's half.
void DrawBox(platform::MonoImage& canvas, int x, int y, int width, int height, int thickness, int rounding,
             Ink ink);
// An ellipse inside width x height, outlined `thickness` dots wide (or filled when that reaches the middle).
void DrawEllipse(platform::MonoImage& canvas, int x, int y, int width, int height, int thickness, Ink ink);
// A straight line between two points, `thickness` dots wide (a square pen).
void DrawLine(platform::MonoImage& canvas, int x0, int y0, int x1, int y1, int thickness, Ink ink);

// Coverage values (0 paper .. 255 ink) to one bit, or a one-bit raster to grey for screens.
std::vector<std::uint8_t> ToGrey(const platform::MonoImage& image);

} // namespace preview
