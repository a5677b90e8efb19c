#pragma once

// The label preview: renders what a printer would print for a byte stream of either command family
// this system speaks (the "^XA".."^XZ" formats and the TAGO lines), as one-bit rasters at the
// printer's dpi. Anything it does not understand becomes a warning with its position in the input;
// input of any size or shape renders with bounded memory.

#include "content/preview/PreviewStore.h"
#include "platform/Image.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace preview {

struct RenderOptions {
    int dpi = 203;
    int widthDots = 0;                   // 0: as the input sets it, else 4 inches
    int lengthDots = 0;                  // 0: as the input sets it, else 6 inches
    const PreviewStore* store = nullptr; // the printer's memory, looked up after the input's own downloads
    std::size_t maxLabels = 200;         // pictures kept; later labels are counted and warned about
};

struct RenderWarning {
    std::size_t position = 0; // byte offset in the input
    std::string text;
};

struct RenderedLabel {
    platform::MonoImage image;
    int copies = 1;
    std::string family; // "zpl" or "tago"
};

struct RenderResult {
    std::vector<RenderedLabel> labels;
    std::vector<RenderWarning> warnings;
    std::size_t labelsLeftOut = 0; // labels beyond maxLabels
};

// Limits a hostile input meets.
constexpr int kMaxLabelSide = 12000;                     // dots
constexpr std::size_t kMaxLabelDots = 64u * 1024 * 1024; // width x length
constexpr std::size_t kMaxWarnings = 200;
constexpr std::size_t kMaxGraphicBytes = 16u * 1024 * 1024;
constexpr int kMaxFormatDepth = 4; // stored formats recalling stored formats

// Keeps the faces and glyphs between renders (a window re-rendering as the operator types).
class LabelRenderer {
public:
    LabelRenderer();
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    RenderResult Render(std::string_view bytes, const RenderOptions& options);
    // The stand-in faces text is drawn with ("DejaVu Sans Mono Book, ...").
    std::string FaceNames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

RenderResult RenderLabels(std::string_view bytes, const RenderOptions& options = {});

// "position 12: text" lines, one per warning.
std::string FormatWarnings(const RenderResult& result);

} // namespace preview
