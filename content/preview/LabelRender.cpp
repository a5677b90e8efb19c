#include "content/preview/LabelRender.h"

#include "content/preview/TagoRender.h"
#include "content/preview/ZplRender.h"

#include <algorithm>
#include <cctype>

namespace preview {

namespace {

// "^CC", "^CT" and "^CD" (or with "~") change the command prefixes and the parameter delimiter for
// what follows. The interpreters know only '^', '~' and ','; the bytes after a change are given back
// with the standard characters swapped in, so every position stays where it was. Empty when the input
// changes nothing.
std::string StandardPrefixes(std::string_view bytes) {
    char caret = '^';
    char tilde = '~';
    char delimiter = ',';
    std::string out;
    bool changed = false;
    bool inData = false; // field data: the delimiter is text there
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if ((c == caret || c == tilde) && i + 3 < bytes.size()) {
            const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[i + 1])));
            const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[i + 2])));
            const char value = bytes[i + 3];
            inData = c == caret && a == 'F' && (b == 'D' || b == 'V' || b == 'X');
            if (a == 'C' && (b == 'C' || b == 'T' || b == 'D') && value != '\r' && value != '\n') {
                if (!changed) {
                    out.assign(bytes.substr(0, i));
                    changed = true;
                }
                out += c == caret ? '^' : '~';
                out += bytes.substr(i + 1, 3);
                (b == 'C' ? caret : b == 'T' ? tilde : delimiter) = value;
                i += 3;
                continue;
            }
        }
        if (!changed) {
            continue;
        }
        char mapped = c;
        if (c == caret) {
            mapped = '^';
        } else if (c == tilde) {
            mapped = '~';
        } else if (c == '^' && caret != '^') {
            mapped = caret; // a plain '^' is text now; it keeps the place of the new prefix
        } else if (c == '~' && tilde != '~') {
            mapped = tilde;
        } else if (!inData && c == delimiter) {
            mapped = ',';
        } else if (!inData && c == ',' && delimiter != ',') {
            mapped = delimiter;
        }
        out += mapped;
    }
    return changed ? out : std::string();
}

bool LineStart(std::string_view bytes, std::size_t pos) {
    return pos == 0 || bytes[pos - 1] == '\n' || bytes[pos - 1] == '\r';
}

} // namespace

struct LabelRenderer::Impl {
    FontKit fonts;
};

LabelRenderer::LabelRenderer() : m_impl(std::make_unique<Impl>()) {}

LabelRenderer::~LabelRenderer() = default;

std::string LabelRenderer::FaceNames() const {
    return m_impl->fonts.FaceNames();
}

RenderResult LabelRenderer::Render(std::string_view input, const RenderOptions& options) {
    RenderResult result;
    const std::string standard = StandardPrefixes(input);
    const std::string_view bytes = standard.empty() ? input : std::string_view(standard);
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
        } else if (c == '#' && LineStart(bytes, pos)) {
            // A comment line some label software writes between formats.
            const std::size_t end = bytes.find_first_of("\r\n", pos);
            next = end == std::string_view::npos ? bytes.size() : end;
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
