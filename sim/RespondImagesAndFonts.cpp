/*
 * Stores, deletes and lists two kinds of upload: pictures in pcxImages and bitmap fonts in
 * bitmapFonts. Each store computes the old entry's cost and the new one with StoreCost, and writes
 * only when StoreFits agrees. It then charges the change through StoreCharge. Each delete credits
 * the entry's cost back before erasing it, so memory use follows the maps. The listing commands
 * send nothing back; they print a listing label of the names instead.
 */
#include "sim/Responders.h"

namespace sim::detail {

namespace {

// Works on any map keyed by string. Names come out in the map's iteration order.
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
            const auto old = state.pcxImages.find(name);
            const std::size_t oldCost =
                old == state.pcxImages.end() ? 0 : StoreCost(name, old->second.size());
            const std::size_t newCost = StoreCost(name, command.data.size());
            if (StoreFits(state, oldCost,
                          newCost)) { // a full memory refuses the picture, as a printer's does
                state.pcxImages[name] = command.data;
                StoreCharge(state, oldCost, newCost);
            }
        }
    } else if (n == "ID") {
        // A target of "*" removes every picture. Otherwise only an exact name match is removed.
        const std::string target = Unquote(command.params);
        for (auto it = state.pcxImages.begin(); it != state.pcxImages.end();) {
            if (target == "*" || it->first == target) {
                StoreCharge(state, StoreCost(it->first, it->second.size()), 0);
                it = state.pcxImages.erase(it);
            } else {
                ++it;
            }
        }
    } else if (n == "II") {
        AddLabel(state, "listing", Names(state.pcxImages), 1);
    } else if (n == "DT") {
        // The glyph count and height are read from raw bytes 2 and 3, so raw must hold at least
        // four bytes. A font with empty params is not stored.
        if (!command.params.empty() && command.raw.size() >= 4) {
            BitmapFont font;
            font.glyphCount = static_cast<unsigned char>(command.raw[2]);
            font.height = static_cast<unsigned char>(command.raw[3]);
            font.records = command.data;
            // DT keys the font by params as sent, while DD looks it up by the unquoted name.
            const auto old = state.bitmapFonts.find(command.params);
            const std::size_t oldCost =
                old == state.bitmapFonts.end() ? 0 : StoreCost(old->first, old->second.records.size());
            const std::size_t newCost = StoreCost(command.params, font.records.size());
            if (StoreFits(state, oldCost, newCost)) {
                state.bitmapFonts[command.params] = std::move(font);
                StoreCharge(state, oldCost, newCost);
            }
        }
    } else if (n == "DD") {
        const auto it = state.bitmapFonts.find(Unquote(command.params));
        if (it != state.bitmapFonts.end()) {
            StoreCharge(state, StoreCost(it->first, it->second.records.size()), 0);
            state.bitmapFonts.erase(it);
        }
    } else if (n == "DI") {
        AddLabel(state, "listing", Names(state.bitmapFonts), 1);
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
