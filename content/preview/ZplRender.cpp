/*
 * Interprets ZPL label commands for the preview. Command hands each '^' or '~' command to Execute,
 * which cuts out its name and parameters and passes most of them to Apply, where layout, font,
 * field and barcode state changes and drawing goes to helpers. A format runs from ^XA to ^XZ:
 * Start resets per-format state, and End closes the open field, replays any format named by ^XF,
 * then emits the label or discards it. Text between ^DF and ^XZ is not executed but kept in
 * m_formats and replayed through RunFormatText. Finish must be called when the input ends, so that
 * an open format is still drawn.
 */
#include "content/preview/ZplRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace preview::detail {

namespace {

// Commands that set up the printer or the print run and leave the picture as it is.
constexpr std::array<std::string_view, 58> kNoPicture = {
    "^MD", "^PR", "^MN", "^MT", "^MM", "^LT", "^JU", "^MF", "~SD", "~TA", "^PM", "^SC", "^ST", "~JD", "~JE",
    "^MU", "^JZ", "^PF", "^PP", "~PP", "~PS", "~JA", "^SF", "~HS", "~HI", "~HM", "^HH", "~HQ", "^HW", "~WC",
    "^WD", "^PA", "^LS", "~JR", "^JM", "^XB", "^ID", "^SZ", "^MC", "^CV", "^DN", "~DN", "^CC", "~CC", "^CT",
    "~CT", "^CD", "~CD", "^MW", "^JJ", "^KN", "^KP", "~RO", "^JT", "~JS", "^SS", "^MP", "^FL"};

// Drops every carriage return and line feed anywhere in the text, not only at its ends, so a
// parameter that spans several lines is joined into one; other whitespace is kept.
std::string Trimmed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

} // namespace

// Commands from the input itself run at depth 0, so warnings point at their own offset, and a
// second ^XA or a layout command outside a format is handled as at the outer level.
std::size_t ZplInterpreter::Command(std::string_view input, std::size_t pos) {
    return Execute(input, pos, 0);
}

// Replays a stored format's text at the given recall depth, skipping anything between commands;
// m_depth is restored afterwards so nested replays unwind correctly.
std::size_t ZplInterpreter::RunFormatText(std::string_view text, std::size_t position, int depth) {
    const int saved = m_depth;
    m_depth = depth;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '^' && text[pos] != '~') {
            pos = NextCommand(text, pos, false);
            continue;
        }
        // Warnings inside a recalled format point at the command that drew it.
        const std::size_t next = Execute(text, pos, depth);
        // Forces at least one character of progress, so a command that returns its own start
        // cannot loop forever.
        pos = std::max(next, pos + 1);
    }
    (void)position;
    m_depth = saved;
    return pos;
}

std::size_t ZplInterpreter::Execute(std::string_view input, std::size_t pos, int depth) {
    // A command needs the lead character plus two name characters; e.g. "^X" as the last two
    // characters of the input gives pos + 2 == size, and the rest of the input is consumed here.
    if (pos + 2 >= input.size()) {
        m_ctx.Warn(pos, "command cut short at the end of the input");
        return input.size();
    }
    // The lead character is kept as given and the two letters are upper-cased, so "^fo" and "^FO"
    // both become "^FO".
    const std::string name = input[pos] + UpperCase(input.substr(pos + 1, 2));
    const std::size_t paramsStart = pos + 3;
    // Replayed commands report at m_recallPosition, where the recall ran, because their own
    // offsets index the stored text and not the input.
    const std::size_t where = depth > 0 ? m_recallPosition : pos;
    // Between ^DF and ^XZ nothing is executed; each command is only stepped over (^FD and ^FV with
    // the data flag), so the raw text can be stored whole.
    if (!m_storing.empty() && name != "^XZ") {
        return NextCommand(input, paramsStart, name == "^FD" || name == "^FV");
    }
    if (name == "^GF") {
        return GraphicField(input, paramsStart, where);
    }
    if (name == "~DG" || name == "~DY") {
        return DownloadGraphic(input, paramsStart, where, name == "~DY");
    }
    const bool data = name == "^FD" || name == "^FV" || name == "^FX";
    // A font download's hexadecimal may run over many lines.
    const bool download = name == "~DU";
    std::size_t end = NextCommand(input, paramsStart, data);
    if (!data && !download) {
        // Parameters never run past a line end, so TAGO lines after a format are not swallowed.
        end = std::min(end, std::min(input.find_first_of("\r\n", paramsStart), input.size()));
    }
    // For ^FD, ^FV, ^FX and ~DU the parameters may span lines; Trimmed joins them by removing the
    // line breaks.
    const std::string params = Trimmed(input.substr(paramsStart, end - paramsStart));
    if (name == "^XZ" && !m_storing.empty()) {
        // A format is kept only while fewer than 64 are stored and its text, from just after the
        // ^DF parameters up to this ^XZ, is at most 1 << 20 = 1,048,576 bytes; at 64, even
        // replacing an existing name is refused.
        if (m_formats.size() < 64 && pos - m_storeStart <= (1u << 20)) {
            m_formats[m_storing] = std::string(input.substr(m_storeStart, pos - m_storeStart));
        } else {
            m_ctx.Warn(where, "format " + m_storing + " not stored: too many or too large");
        }
        m_storing.clear();
        m_inFormat = false;
        m_ctx.Discard();
        return end;
    }
    if (name == "^DF") {
        // Names are upper-cased so that ^XF, which also upper-cases, finds them regardless of
        // case; an empty name is filed as R:UNKNOWN.ZPL.
        m_storing = UpperCase(params.empty() ? "R:UNKNOWN.ZPL" : params);
        // The stored text begins after the ^DF parameters, so a replay never meets the ^DF again.
        m_storeStart = end;
        return end;
    }
    Apply(name, params, where, depth);
    return end;
}

// Resets the per-label and per-field state at ^XA; the home offset, default font and orientation,
// ^BY settings, ^PO inversion, stored formats and font aliases are left alone, so they carry over
// to later formats.
void ZplInterpreter::Start() {
    m_inFormat = true;
    m_draws = false;
    m_copies = 1;
    m_reverseAll = false;
    m_field = Field{};
    m_nextX = m_nextY = 0;
    m_recall.clear();
    m_fieldValues.clear();
    m_ctx.Discard();
}

// The open field is finished first. Then each ^XF name runs in turn; a recalled format may name
// another through its own ^XF, giving depth 1, 2, ... up to kMaxFormatDepth.
void ZplInterpreter::End(std::size_t position) {
    EndField(position);
    for (int depth = 1; !m_recall.empty(); ++depth) {
        const std::string name = m_recall;
        m_recall.clear();
        if (depth > kMaxFormatDepth) {
            m_ctx.Warn(position, "stored formats recall each other deeper than " +
                                     std::to_string(kMaxFormatDepth) + " levels: " + name + " left out");
            break;
        }
        const auto it = m_formats.find(name);
        if (it == m_formats.end()) {
            m_ctx.Warn(position, "stored format " + name + " is not there");
            break;
        }
        // Copied, so the text stays valid while the replay stores formats and possibly replaces
        // this very map entry.
        const std::string text = it->second;
        m_recallPosition = position;
        RunFormatText(text, position, depth);
        EndField(position);
    }
    // A label is emitted only if something drew or ^XF was given; otherwise the pending picture is
    // discarded.
    if (m_draws && m_copies > 0) {
        if (m_inverted && m_ctx.Drawn()) {
            // ^POI turns a drawn picture by two quarter turns, i.e. 180 degrees.
            m_ctx.Canvas() = RotateQuarter(m_ctx.Canvas(), 2);
        }
        m_ctx.EmitLabel(m_copies, "zpl");
    } else {
        m_ctx.Discard();
    }
    m_inFormat = false;
}

// An unterminated ^DF is dropped without being stored; an open format is then closed through End,
// so its label is still emitted.
void ZplInterpreter::Finish(std::size_t position) {
    if (!m_storing.empty()) {
        m_ctx.Warn(position, "the input ends inside the stored format " + m_storing);
        m_storing.clear();
    }
    if (m_inFormat) {
        m_ctx.Warn(position, "the input ends inside a format (no ^XZ): drawn as if it were closed");
        End(position);
    }
}

int ZplInterpreter::Quarters(const Field& field) const {
    return field.quarters >= 0 ? field.quarters : m_defaultQuarters;
}

namespace {

// Maps the first letter to quarter turns (N 0, R 1, I 2, B 3); e.g. "R,30" gives 1. Empty text or
// any other letter gives the fallback: ^A and ^GS pass -1 to leave the field's orientation
// unchanged, and ^FW passes 0.
int Orientation(std::string_view text, int fallback) {
    if (text.empty()) {
        return fallback;
    }
    switch (text.front()) {
    case 'N':
    case 'n':
        return 0;
    case 'R':
    case 'r':
        return 1;
    case 'I':
    case 'i':
        return 2;
    case 'B':
    case 'b':
        return 3;
    default:
        return fallback;
    }
}

} // namespace

void ZplInterpreter::Apply(const std::string& name, std::string_view params, std::size_t position,
                           int depth) {
    // num(i, fallback) reads parameter i as a number, or gives the fallback when there are fewer
    // parameters.
    const auto p = SplitParams(params);
    auto num = [&](std::size_t i, long long fallback) {
        return i < p.size() ? Number(p[i], fallback) : fallback;
    };
    if (name == "^XA") {
        // At depth 0 a second ^XA closes and emits the open format first; inside a recalled format
        // it only resets state, because End is what is running the recall.
        if (m_inFormat && depth == 0) {
            m_ctx.Warn(position, "^XA inside a format: the format before it ends here");
            End(position);
        }
        Start();
        return;
    }
    if (name == "^XZ") {
        if (!m_inFormat) {
            m_ctx.Warn(position, "^XZ without ^XA");
            return;
        }
        End(position);
        return;
    }
    // Only '^' commands at the outer level open a format implicitly; '~' commands and replayed
    // text never do.
    if (!m_inFormat && name.front() == '^' && depth == 0) {
        // Printers take layout commands outside a format too; the picture starts at the next ^XA.
        m_inFormat = true;
        m_ctx.Warn(position, name + " outside ^XA..^XZ: a format is begun here");
        Start();
    }
    const char first = name.size() > 1 ? name[1] : ' ';
    if (name == "^PW") {
        m_ctx.SetWidth(num(0, m_ctx.Width()), position);
    } else if (name == "^LL") {
        m_ctx.SetLength(num(0, m_ctx.Length()), position);
    } else if (name == "^LH") {
        m_homeX = static_cast<int>(num(0, 0));
        m_homeY = static_cast<int>(num(1, 0));
    } else if (name == "^LR") {
        // Reverse printing covers every later field of this format; any parameter other than Y/y
        // turns it off.
        m_reverseAll = !params.empty() && (params.front() == 'Y' || params.front() == 'y');
    } else if (name == "^PQ") {
        // A quantity of 0 still prints the one label.
        m_copies = static_cast<int>(std::clamp(num(0, 1), 1LL, 100000LL));
    } else if (name == "^PO") {
        m_inverted = !params.empty() && (params.front() == 'I' || params.front() == 'i');
    } else if (name == "^CI") {
        m_utf8 = num(0, 0) == 28;
    } else if (name == "^FW") {
        m_defaultQuarters = Orientation(params, 0);
    } else if (name == "^CF") {
        m_defaultFontSet = true;
        // The font letter is the first parameter's first character, and an empty first parameter
        // keeps the previous letter; the face is cleared so a ^CW alias for the new letter can set
        // it again.
        m_defaultFont.name = params.empty() || p[0].empty() ? m_defaultFont.name : params.front();
        m_defaultFont.face = 0;
        ResolveAlias(m_defaultFont);
        // Example: ^CF0,30 gives height 30 and width 0; ^CF0,30,20 sets both; ^CF0 keeps both
        // previous values.
        const bool height = p.size() > 1 && !p[1].empty();
        const bool width = p.size() > 2 && !p[2].empty();
        m_defaultFont.height = static_cast<int>(num(1, m_defaultFont.height));
        // A height alone makes the width follow it, as "^A" does.
        m_defaultFont.width = width ? static_cast<int>(num(2, 0)) : height ? 0 : m_defaultFont.width;
    } else if (name == "^BY") {
        // Module width is clamped to 1..10 dots and bar height to 1..32000. An unreadable ratio
        // keeps the previous one; e.g. ^BY3,9,80 gives width 3, ratio 3.0 and height 80.
        m_moduleWidth = static_cast<int>(std::clamp(num(0, m_moduleWidth), 1LL, 10LL));
        // The wide-to-narrow ratio comes in tenths (2.0 .. 3.0).
        if (p.size() > 1 && !p[1].empty()) {
            const std::string ratio(p[1]);
            char* end = nullptr;
            const double value = std::strtod(ratio.c_str(), &end);
            if (end != ratio.c_str() && std::isfinite(value)) {
                m_ratio = std::clamp(value, 2.0, 3.0);
            }
        }
        m_barHeight = static_cast<int>(std::clamp(num(2, m_barHeight), 1LL, 32000LL));
    } else if (name == "^FO" || name == "^F0" || name == "^FT") {
        // "^F0" (a zero for the letter O) is how the image store's own test print writes the field
        // origin; the printers take it as ^FO, and so does the preview. A new origin after a field's data
        // (no ^FS) ends that field; before it, the font, block, reverse and hex settings already given
        // belong to this field.
        if (m_field.hasData || m_field.drew) {
            EndField(position);
        }
        const bool follow = name == "^FT";
        // ^FT without coordinates continues at m_nextX/m_nextY, after the previous text field; ^FO
        // without them uses 0. Both are relative to the ^LH home, which X() and Y() add.
        m_field.x = static_cast<int>(p.empty() || p[0].empty() ? (follow ? m_nextX : 0) : num(0, 0));
        m_field.y = static_cast<int>(p.size() < 2 || p[1].empty() ? (follow ? m_nextY : 0) : num(1, 0));
        m_field.set = true;
        m_field.anchor = name == "^FT" ? Anchor::Baseline : Anchor::TopLeft;
    } else if (name == "^FS") {
        EndField(position);
    } else if (name == "^FR") {
        m_field.reverse = true;
    } else if (name == "^FH") {
        m_field.hex = true;
        // Without a parameter, '_' is the escape character.
        m_field.hexChar = params.empty() ? '_' : params.front();
    } else if (name == "^FB") {
        m_field.hasBlock = true;
        // Width is clamped to 0..kMaxLabelSide, lines to 1..9999 and spacing to -9999..9999; the
        // justification letter is upper-cased and defaults to L.
        m_field.blockWidth =
            static_cast<int>(std::clamp(num(0, 0), 0LL, static_cast<long long>(kMaxLabelSide)));
        m_field.blockLines = static_cast<int>(std::clamp(num(1, 1), 1LL, 9999LL));
        m_field.blockSpacing = static_cast<int>(std::clamp(num(2, 0), -9999LL, 9999LL));
        m_field.blockJustify =
            p.size() > 3 && !p[3].empty() ? static_cast<char>(std::toupper(p[3].front())) : 'L';
    } else if (name == "^FN") {
        m_field.fieldNumber = static_cast<int>(std::clamp(num(0, 0), 0LL, 9999LL));
    } else if (name == "^FD" || name == "^FV") {
        // Data is cut at 64 KiB (65,536 characters); a second ^FD in the same field replaces the
        // first.
        m_field.data = std::string(params.substr(0, 64 * 1024));
        m_field.hasData = true;
    } else if (name == "^SN") {
        // Serial numbers: the first label carries the starting value.
        m_field.data = p.empty() || p[0].empty() ? "1" : std::string(p[0].substr(0, 1024));
        m_field.hasData = true;
    } else if (name == "^GS") {
        Font font;
        font.name = '0';
        // The orientation changes the field only when a letter is given; a height or width of 0
        // means the font's own size.
        const int turn = Orientation(params, -1);
        if (turn >= 0) {
            m_field.quarters = turn;
        }
        font.height = static_cast<int>(num(1, 0));
        font.width = static_cast<int>(num(2, 0));
        m_field.font = font;
        m_field.graphicSymbol = true;
    } else if (name == "^FX") {
        // a comment
    } else if (first == 'A') {
        Font font;
        font.name = name.size() > 2 ? name[2] : '0';
        const int turn = Orientation(params, -1);
        if (turn >= 0) {
            m_field.quarters = turn;
        }
        font.height = static_cast<int>(num(1, 0));
        font.width = static_cast<int>(num(2, 0));
        if (font.name == '@') {
            // A bare path gets the R: device, while one whose second character is ':' keeps its
            // own; e.g. "FACE.TTF" becomes "R:FACE.TTF" and "E:FACE.TTF" stays.
            font.stored = p.size() > 3 ? UpperCase(p[3]) : "";
            if (font.stored.size() > 2 && font.stored[1] != ':') {
                font.stored = "R:" + font.stored;
            }
            font.face = LoadFace(font.stored);
            if (font.face == 0) {
                m_ctx.Warn(position, "stored font " + font.stored + " drawn with the stand-in scalable face");
            }
        } else if (m_fontAliases.count(
                       static_cast<char>(std::toupper(static_cast<unsigned char>(font.name))))) {
            ResolveAlias(font);
        } else if (!std::isalnum(static_cast<unsigned char>(font.name))) {
            m_ctx.Warn(position, std::string("font ") + font.name + " not known: font 0 used");
            font.name = '0';
        }
        m_field.font = font;
    } else if (first == 'B' && name.front() == '^') {
        Barcode(name, params, position);
    } else if (name == "^GB" || name == "^GC" || name == "^GE" || name == "^GD") {
        Shape(name, params, position);
    } else if (name == "^XG" || name == "^IM") {
        Recall(params, position, name == "^IM");
    } else if (name == "^XF") {
        // Only the name is noted here. End replays the format after this one closes, and m_draws
        // makes the label emitted even if nothing else drew.
        m_recall = UpperCase(params);
        m_draws = true;
    } else if (name == "^CW") {
        // A font letter for a stored font: "^CWZ,E:FACE.TTF".
        if (p.size() > 1 && !p[0].empty() && !p[1].empty() && m_fontAliases.size() < 64) {
            // Letters are upper-cased to match the ^A lookup. At 64 aliases even an existing
            // letter cannot be changed, and an alias is kept even when no face loads.
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0].front())));
            m_fontAliases[letter] = UpperCase(p[1]);
            if (LoadFace(m_fontAliases[letter]) == 0) {
                m_ctx.Warn(position, "font " + m_fontAliases[letter] +
                                         " is not a stored TrueType font: the stand-in faces are used");
            }
        }
    } else if (name == "~DU") {
        DownloadFont(params, position);
    } else if (name == "~DB" || name == "~DT" || name == "~DS") {
        m_ctx.Warn(position, name + " font download not drawn; text uses the stand-in faces");
    } else if (std::find(kNoPicture.begin(), kNoPicture.end(), name) == kNoPicture.end()) {
        // Commands in kNoPicture pass silently; anything else not handled above is reported and
        // leaves the picture unchanged.
        m_ctx.Warn(position, name + " not understood");
    }
}

} // namespace preview::detail
