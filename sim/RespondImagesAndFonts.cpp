#include "sim/Responders.h"

namespace sim::detail {

namespace {

std::vector<std::string> Names(const auto& map) {
    std::vector<std::string> names;
    for (const auto& entry : map) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace

bool RespondImagesAndFonts(PrinterState& state, const Command& command, Reply& reply) {
    (void)reply;
    if (command.kind != CommandKind::Tago) {
        return false;
    }
    const std::string& n = command.name;
    if (n == "IS") {
        // The picture keeps its name; a short or missing one is still what the printer got.
        const std::string name = Unquote(command.params);
        if (!name.empty() && !command.malformed) {
            state.pcxImages[name] = command.data;
        }
    } else if (n == "ID") {
        const std::string target = Unquote(command.params);
        if (target == "*") {
            state.pcxImages.clear();
        } else {
            state.pcxImages.erase(target);
        }
    } else if (n == "II") {
        AddLabel(state, "listing", Names(state.pcxImages), 1);
    } else if (n == "DT") {
        if (!command.params.empty() && command.raw.size() >= 4) {
            BitmapFont font;
            font.glyphCount = static_cast<unsigned char>(command.raw[2]);
            font.height = static_cast<unsigned char>(command.raw[3]);
            font.records = command.data;
            state.bitmapFonts[command.params] = std::move(font);
        }
    } else if (n == "DD") {
        state.bitmapFonts.erase(Unquote(command.params));
    } else if (n == "DI") {
        AddLabel(state, "listing", Names(state.bitmapFonts), 1);
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
