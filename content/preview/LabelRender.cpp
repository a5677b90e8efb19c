#include "content/preview/LabelRender.h"

#include "content/preview/TagoRender.h"
#include "content/preview/ZplRender.h"

#include <algorithm>

namespace preview {

struct LabelRenderer::Impl {
    FontKit fonts;
};

LabelRenderer::LabelRenderer() : m_impl(std::make_unique<Impl>()) {}

LabelRenderer::~LabelRenderer() = default;

std::string LabelRenderer::FaceNames() const {
    return m_impl->fonts.FaceNames();
}

RenderResult LabelRenderer::Render(std::string_view bytes, const RenderOptions& options) {
    RenderResult result;
    detail::RenderContext context(options, m_impl->fonts, result);
    detail::ZplInterpreter zpl(context);
    detail::TagoInterpreter tago(context);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        std::size_t next = pos + 1;
        if (c == '^' || c == '~') {
            next = zpl.Command(bytes, pos);
        } else if (c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == '\0') {
            // between commands
        } else if (c == 0x1B && pos + 4 < bytes.size() && bytes[pos + 1] == 0x19 && bytes[pos + 2] == 0x19 &&
                   bytes[pos + 3] == 'P') {
            next = pos + 5; // the label-mode switch some printers need around TAGO lines
        } else if (static_cast<unsigned char>(c) < 0x20) {
            context.Warn(pos, "control byte " + std::to_string(static_cast<unsigned char>(c)) + " skipped");
        } else {
            next = tago.Line(bytes, pos);
        }
        pos = std::max(next, pos + 1);
    }
    // A format left open owns what is drawn; only then is a TAGO label without its "P" shown.
    zpl.Finish(bytes.size());
    tago.Finish(bytes.size());
    return result;
}

RenderResult RenderLabels(std::string_view bytes, const RenderOptions& options) {
    LabelRenderer renderer;
    return renderer.Render(bytes, options);
}

std::string FormatWarnings(const RenderResult& result) {
    std::string text;
    for (const RenderWarning& warning : result.warnings) {
        text += "position " + std::to_string(warning.position) + ": " + warning.text + "\n";
    }
    return text;
}

} // namespace preview
