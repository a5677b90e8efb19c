/*
 * Keeps the commands of the label being built and, when a label prints, renders them with the
 * label preview into numbered PNG files. Feed sorts each command into the open ZPL format, the
 * TAGO lines, or the size settings a printer keeps between labels. LabelHeld snapshots the input
 * of a label that waits, and LabelMade renders either that snapshot or the current input.
 * StateStore lets the preview look up graphics, pictures and bitmap fonts in the PrinterState
 * given at render time.
 */
#include "sim/LabelPictures.h"

#include "content/preview/LabelRender.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sim {

namespace {

// Append drops a whole command once a buffer would pass 32 MiB, rather than keeping part of it.
constexpr std::size_t kMaxLabelBytes = 32u << 20; // what one label's commands may hold

// The printer's memory as the preview looks things up in it.
class StateStore : public preview::PreviewStore {
public:
    explicit StateStore(const PrinterState& state) : m_state(state) {}

    // The first two characters name the drive and the rest the file: "E:LOGO.GRF" looks up file
    // "LOGO.GRF" on drive "E:", with type "GRF" taken from the last dot.
    std::optional<preview::StoredGraphic> Graphic(const std::string& path) const override {
        const auto drive = m_state.drives.find(path.substr(0, 2));
        if (path.size() < 3 || drive == m_state.drives.end()) {
            return std::nullopt;
        }
        const auto file = drive->second.files.find(path.substr(2));
        if (file == drive->second.files.end()) {
            return std::nullopt;
        }
        const auto dot = path.rfind('.');
        return preview::StoredGraphic{file->second.bytes, file->second.rowBytes,
                                      dot == std::string::npos ? "" : path.substr(dot + 1)};
    }
    std::optional<std::string> Picture(const std::string& name) const override {
        const auto it = m_state.pcxImages.find(name);
        return it == m_state.pcxImages.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<preview::StoredBitmapFont> BitmapFont(const std::string& name) const override {
        const auto it = m_state.bitmapFonts.find(name);
        if (it == m_state.bitmapFonts.end()) {
            return std::nullopt;
        }
        return preview::StoredBitmapFont{it->second.glyphCount, it->second.height, it->second.records};
    }

private:
    const PrinterState& m_state;
};

// Eight command names are left out of the label input.
bool IsTagoLabelLine(const std::string& name) {
    // Stores (IS, DT, XS ...) are kept by the printer itself; the rest belongs to the label.
    return name != "IS" && name != "DT" && name != "DD" && name != "ID" && name != "XS" && name != "XE" &&
           name != "II" && name != "DI";
}

} // namespace

bool LabelPictures::Open(const std::string& dir, std::string& error) {
    m_dir = dir;
    if (dir.empty()) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the folder " + dir + " for --render-labels";
        m_dir.clear();
        return false;
    }
    return true;
}

void LabelPictures::Append(std::string& buffer, const std::string& raw) {
    if (buffer.size() + raw.size() <= kMaxLabelBytes) {
        buffer += raw;
    }
}

void LabelPictures::Feed(const Command& command) {
    if (!Active()) {
        return;
    }
    const std::string& n = command.name;
    if (command.kind == CommandKind::Zpl) {
        if (n == "^XA") {
            m_inFormat = true;
            m_format = command.raw;
        } else if (m_inFormat) {
            Append(m_format, command.raw);
            // Size commands are copied into m_zplSize too, so later formats that leave them out
            // still render at the size the printer would use.
            if (n == "^PW" || n == "^LL" || n == "^PO" || n == "^CW") {
                Append(m_zplSize, command.raw);
            }
            // ZPL commands outside a "^XA" ... "^XZ" format are ignored; a new "^XA" replaces any
            // format left unfinished.
            if (n == "^XZ") {
                m_inFormat = false;
            }
        }
        return;
    }
    if (command.kind == CommandKind::Tago && IsTagoLabelLine(n)) {
        Append(m_lines, command.raw);
        if (n == "SW" || n == "SL") {
            // Cleared once past 4096 bytes, so repeated size lines cannot grow it without bound;
            // the newest one is kept.
            m_tagoSize = m_tagoSize.size() > 4096 ? std::string() : m_tagoSize;
            Append(m_tagoSize, command.raw);
        }
    } else if (command.kind == CommandKind::Unknown && !command.raw.empty()) {
        // Unknown commands stay in the label they arrived in, so its record names them.
        Append(m_inFormat ? m_format : m_lines, command.raw);
    }
}

std::string LabelPictures::TakeInput(bool zpl) {
    std::string input;
    if (zpl) {
        // The size commands of earlier formats first: the printer still has them.
        input = m_zplSize.empty() ? m_format : "^XA" + m_zplSize + "^XZ" + m_format;
        // Past 4096 bytes the size history is dropped, after this label has used it.
        if (m_zplSize.size() > 4096) {
            m_zplSize.clear();
        }
        m_format.clear();
    } else {
        input = m_tagoSize + m_lines;
        m_lines.clear();
    }
    return input;
}

void LabelPictures::LabelHeld(LabelRecord& label) {
    if (Active() && (label.language == "zpl" || label.language == "tago")) {
        // Takes the input now, so commands that arrive while the label is held go to the next
        // label.
        label.heldInput = TakeInput(label.language == "zpl");
    }
}

bool LabelPictures::LabelMade(const PrinterState& state, LabelRecord& label) {
    if (!Active() || (label.language != "zpl" && label.language != "tago")) {
        return true;
    }
    // A label that was held renders the input captured when it was held; any other label takes
    // what was collected until now.
    std::string input =
        label.heldInput.empty() ? TakeInput(label.language == "zpl") : std::move(label.heldInput);
    label.heldInput.clear();
    StateStore store(state);
    preview::RenderOptions options;
    options.dpi = state.dpi;
    options.store = &store;
    // One render call draws at most 16 pictures.
    options.maxLabels = 16;
    const preview::RenderResult result = preview::RenderLabels(input, options);
    for (const auto& warning : result.warnings) {
        label.warnings.push_back(warning.text);
    }
    bool ok = true;
    for (const auto& picture : result.labels) {
        char name[32];
        // Numbers go up for each picture, even one that failed to write, so file names are never
        // reused.
        std::snprintf(name, sizeof name, "label-%04d.png", ++m_written);
        const auto png = platform::EncodePng1(picture.image);
        const std::string path = (std::filesystem::path(m_dir) / name).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            label.warnings.push_back("cannot write " + path);
            ok = false;
        }
    }
    return ok;
}

} // namespace sim
