#pragma once

// The TAGO line family for the label preview.

#include "content/preview/RenderContext.h"

#include <string_view>

namespace preview::detail {

class TagoInterpreter {
public:
    explicit TagoInterpreter(RenderContext& context) : m_ctx(context) {}

    // Runs the line that starts at `pos`; returns where the next one starts (after its line end, or
    // after the data block a store line announces).
    std::size_t Line(std::string_view input, std::size_t pos);
    // The input ended: a drawn label without its "P" is shown with a warning.
    void Finish(std::size_t position);

private:
    void Text(std::string_view params, std::string_view data, std::size_t position);
    void VectorText(std::string_view params, std::string_view data, std::size_t position);
    void Barcode1(std::string_view params, std::string_view data, std::size_t position);
    void Barcode2(std::string_view params, std::string_view data, std::size_t position);
    void Block(std::string_view params, std::size_t position);
    void RecallPicture(std::string_view params, std::string_view data, std::size_t position);
    void PlaceTurned(const platform::MonoImage& image, int x, int y, int quarters, bool reverse);
    std::size_t StorePicture(std::string_view input, std::size_t pos, std::size_t lineEnd);
    std::size_t StoreFont(std::string_view input, std::size_t pos);

    RenderContext& m_ctx;
    bool m_inLinePrint = false;
};

} // namespace preview::detail
