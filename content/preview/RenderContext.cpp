/*
 * Holds the drawing state that the command interpreters share for one input: a label size that
 * commands may change unless the options fix it, a canvas made lazily at that size, and a capped
 * warning list. Interpreters draw through Place or straight onto Canvas, and EmitLabel moves the
 * finished canvas into the result and resets it, so the next drawing starts a blank label at
 * whatever size is current then. The free helpers parse command numbers, split parameters, find
 * where commands start and turn stored graphics into one-bit images.
 */
#include "content/preview/RenderContext.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace preview::detail {

namespace {

// A label side in dots for a length in inches; the default label is 4 by 6 inches, e.g. 812 x 1218
// dots at 203 dpi.
int Inches(int dpi, int inches) {
    return dpi * inches;
}

} // namespace

// The dpi is clamped to 100..1200 first because the default sizes are derived from it; member
// declaration order sets m_dpi before m_width and m_length. The store puts this input's own memory
// store over the one from the options.
RenderContext::RenderContext(const RenderOptions& options, FontKit& fonts, RenderResult& result)
    : m_options(options), m_fonts(fonts), m_result(result), m_store(&m_own, options.store),
      m_dpi(std::clamp(options.dpi, 100, 1200)),
      m_width(options.widthDots > 0 ? std::min(options.widthDots, kMaxLabelSide) : Inches(m_dpi, 4)),
      m_length(options.lengthDots > 0 ? std::min(options.lengthDots, kMaxLabelSide) : Inches(m_dpi, 6)) {}

// Up to kMaxWarnings warnings are kept, then one marker is appended; after that the list holds
// kMaxWarnings + 1 entries and further calls add nothing.
void RenderContext::Warn(std::size_t position, std::string text) {
    if (m_result.warnings.size() < kMaxWarnings) {
        m_result.warnings.push_back({position, std::move(text)});
    } else if (m_result.warnings.size() == kMaxWarnings) {
        m_result.warnings.push_back({position, "further warnings left out"});
    }
}

// A width fixed by the options wins, and the command is then ignored without a warning. Otherwise
// zero, negative or oversized values warn and are clamped into 1..kMaxLabelSide; the clamp is done
// in long long before narrowing so huge values cannot wrap.
void RenderContext::SetWidth(long long dots, std::size_t position) {
    if (m_options.widthDots > 0) {
        return;
    }
    if (dots < 1 || dots > kMaxLabelSide) {
        Warn(position,
             "label width " + std::to_string(dots) + " limited to 1.." + std::to_string(kMaxLabelSide));
    }
    m_width = static_cast<int>(std::clamp<long long>(dots, 1, kMaxLabelSide));
}

// Same rules as SetWidth, applied to the length.
void RenderContext::SetLength(long long dots, std::size_t position) {
    if (m_options.lengthDots > 0) {
        return;
    }
    if (dots < 1 || dots > kMaxLabelSide) {
        Warn(position,
             "label length " + std::to_string(dots) + " limited to 1.." + std::to_string(kMaxLabelSide));
    }
    m_length = static_cast<int>(std::clamp<long long>(dots, 1, kMaxLabelSide));
}

// The size is read only when the canvas is first made, so a size set after drawing has started
// applies from the next label. The product is taken in size_t so it cannot overflow int; when it
// exceeds kMaxLabelDots the length is cut to the most whole rows that fit. The width is at least 1
// here, so the division is defined.
platform::MonoImage& RenderContext::Canvas() {
    if (!m_canvas) {
        int length = m_length;
        if (static_cast<std::size_t>(m_width) * length > kMaxLabelDots) {
            length = static_cast<int>(kMaxLabelDots / static_cast<std::size_t>(m_width));
            Warn(0, "label of " + std::to_string(m_width) + " x " + std::to_string(m_length) +
                        " dots cut to a length of " + std::to_string(length));
        }
        m_canvas = platform::MonoImage::Blank(m_width, length);
    }
    return *m_canvas;
}

void RenderContext::Place(const platform::MonoImage& field, int x, int y, int quarters, Anchor anchor,
                          int baseline, Ink ink) {
    if (field.Empty()) {
        return;
    }
    // Brings any count of quarter turns, negatives included, into 0..3: -1 becomes 3 and 5 becomes
    // 1.
    quarters = ((quarters % 4) + 4) % 4;
    const platform::MonoImage turned = RotateQuarter(field, quarters);
    // With TopLeft, the turned image's corner goes to (x, y). Otherwise the anchor point is mapped
    // into the turned image and subtracted, so that point lands on (x, y). E.g. a field 100 wide
    // and 20 high with baseline 16, turned once: ax = 20 - 16 = 4, ay = 0.
    int ax = 0;
    int ay = 0;
    if (anchor != Anchor::TopLeft) {
        // The anchor point in the upright field, then where turning takes it.
        const int px = 0;
        const int py = anchor == Anchor::Baseline ? baseline : field.height;
        switch (quarters) {
        case 0:
            ax = px;
            ay = py;
            break;
        case 1:
            ax = field.height - py;
            ay = px;
            break;
        case 2:
            ax = field.width - px;
            ay = field.height - py;
            break;
        default:
            ax = py;
            ay = field.width - px;
            break;
        }
    }
    // Canvas() is called here, so placing any non-empty field creates the label if none exists
    // yet.
    Blit(Canvas(), turned, x - ax, y - ay, ink);
}

// Within maxLabels the canvas image is moved into the result; if nothing was drawn, Canvas() makes
// a blank label so one is still kept. Beyond the limit only labelsLeftOut counts up, with a single
// warning on the first label left out. Either way the canvas is reset so the next drawing starts a
// new label.
void RenderContext::EmitLabel(int copies, const char* family) {
    if (m_result.labels.size() < m_options.maxLabels) {
        RenderedLabel label;
        label.image = std::move(Canvas());
        label.copies = copies;
        label.family = family;
        m_result.labels.push_back(std::move(label));
    } else {
        if (m_result.labelsLeftOut == 0) {
            Warn(0, "more than " + std::to_string(m_options.maxLabels) + " labels: the rest are not drawn");
        }
        ++m_result.labelsLeftOut;
    }
    m_canvas.reset();
}

namespace {

// Skips leading blanks and one plus sign, which from_chars does not accept, then reads a decimal
// number as a double so fractions are accepted; it is clamped to plus or minus limit and truncated
// toward zero. Trailing text is ignored, so "12.7dots" gives 12; text with no number at its start
// gives the fallback.
long long Parse(std::string_view text, long long fallback, double limit) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) {
        return fallback;
    }
    return static_cast<long long>(std::clamp(value, -limit, limit));
}

} // namespace

long long Number(std::string_view text, long long fallback) {
    return Parse(text, fallback, 1e6);
}

long long Size(std::string_view text, long long fallback) {
    return Parse(text, fallback, 1e15);
}

// Splits at every comma and keeps empty parts, so "1,,3" gives "1", "", "3" and empty text gives
// one empty part. The result is never empty, which callers rely on when they index [0]. After 64
// parts the rest of the text is dropped.
std::vector<std::string_view> SplitParams(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (parts.size() < 64) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// Uppercases byte by byte; the cast to unsigned char keeps bytes above 127 valid arguments for
// std::toupper.
std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Returns input.size() when no further command follows, so the result can always serve as an end
// bound.
std::size_t NextCommand(std::string_view input, std::size_t from, bool caretOnly) {
    const std::size_t end = caretOnly ? input.find('^', from) : input.find_first_of("^~", from);
    return end == std::string_view::npos ? input.size() : end;
}

// Copies rowBytes bytes per row straight into the image, eight dots per byte, most significant
// first; a trailing partial row is ignored. Empty input, input shorter than one row and rows wider
// than four label sides give nullopt; the row count is capped at four label sides.
std::optional<platform::MonoImage> GraphicRows(std::string_view bytes, std::size_t rowBytes) {
    if (rowBytes == 0 || bytes.size() < rowBytes ||
        rowBytes * 8 > static_cast<std::size_t>(kMaxLabelSide) * 4) {
        return std::nullopt;
    }
    const std::size_t rows = std::min<std::size_t>(bytes.size() / rowBytes, kMaxLabelSide * 4);
    platform::MonoImage image =
        platform::MonoImage::Blank(static_cast<int>(rowBytes * 8), static_cast<int>(rows));
    for (std::size_t r = 0; r < rows; ++r) {
        std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()) + r * rowBytes, rowBytes,
                    image.bits.begin() + static_cast<std::ptrdiff_t>(r * image.stride));
    }
    return image;
}

// GRF data is taken as raw rows of the recorded width. Any other extension picks a decoder through
// a file name made from it, with unknown ones tried as PNG, and the decoded picture is reduced to
// one bit per dot without dithering.
std::optional<platform::MonoImage> GraphicImage(const StoredGraphic& graphic, std::string& error) {
    if (graphic.extension == "GRF") {
        auto image = GraphicRows(graphic.bytes, graphic.rowBytes);
        if (!image) {
            error = "graphic rows do not fit its size";
        }
        return image;
    }
    const auto bytes =
        std::span(reinterpret_cast<const std::uint8_t*>(graphic.bytes.data()), graphic.bytes.size());
    platform::ImageFormat format = platform::FormatForPath("x." + graphic.extension);
    if (format == platform::ImageFormat::Unknown) {
        format = platform::ImageFormat::Png;
    }
    const auto picture = platform::DecodeImage(bytes, format);
    if (!picture) {
        error = "the stored " + graphic.extension + " file is no readable picture";
        return std::nullopt;
    }
    return platform::Dither(*picture, platform::DitherMethod::None);
}

} // namespace preview::detail
