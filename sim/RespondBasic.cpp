/*
 * Handles the interpreter family: a binary query for whether a program runs, and Tago commands
 * that store, name, list, delete, start and stop programs. Programs sit in state.basicPrograms,
 * keyed first by the upper-cased storage and then by the name as sent. Storing and deleting go
 * through StoreCost, StoreFits and StoreCharge so the memory accounting matches what is held.
 */
#include "sim/Responders.h"

namespace sim::detail {

namespace {

// "'E:NAME.BAS'" -> storage "E:" and the name as sent.
bool SplitProgram(std::string_view params, std::string& storage, std::string& name) {
    // The colon must be at index 1 of the unquoted text, so "E:NAME.BAS" gives storage "E:" and
    // name "NAME.BAS". The storage is upper-cased, but the name keeps its case.
    const std::string text = Unquote(params);
    if (text.size() < 2 || text[1] != ':') {
        return false;
    }
    storage = Upper(text.substr(0, 2));
    name = text.substr(2);
    return true;
}

} // namespace

// Returns true for any command of this family, answered or not, and false for anything else.
bool RespondBasic(PrinterState& state, const Command& command, Reply& reply) {
    const std::string& n = command.name;
    if (command.kind == CommandKind::Binary && n == "BasicQuery") {
        // Printers with the interpreter answer '1' while a program runs and '0' otherwise.
        if (state.basicSupport && command.params == "\xC5\x01") {
            reply.bytes.assign(1, state.runningProgram.empty() ? '0' : '1');
        }
        return true;
    }
    if (command.kind != CommandKind::Tago ||
        (n != "XS" && n != "XN" && n != "XP" && n != "XD" && n != "ZB" && n != "XQ" && n != "XE")) {
        return false;
    }
    // Without the interpreter, the seven Tago commands are claimed with no state change and no
    // reply.
    if (!state.basicSupport) {
        return true;
    }
    std::string storage;
    std::string name;
    if (n == "XS") {
        // XS never creates a storage: that storage must already be a key. An existing program's
        // cost is worked out from the same storage-and-name text, so StoreFits and StoreCharge
        // weigh the copy being replaced.
        if (SplitProgram(command.params, storage, name) && !name.empty() && !command.malformed &&
            state.basicPrograms.count(storage) != 0) {
            auto& programs = state.basicPrograms[storage];
            const auto old = programs.find(name);
            const std::size_t oldCost =
                old == programs.end() ? 0 : StoreCost(storage + name, old->second.size());
            const std::size_t newCost = StoreCost(storage + name, command.data.size());
            if (StoreFits(state, oldCost, newCost)) {
                programs[name] = command.data;
                StoreCharge(state, oldCost, newCost);
            }
        }
    } else if (n == "XN") {
        std::string text;
        // An unknown storage still answers a bare CR LF. Otherwise the names are joined by commas
        // in map order.
        const auto it = state.basicPrograms.find(Upper(Unquote(command.params)));
        if (it != state.basicPrograms.end()) {
            for (const auto& [program, body] : it->second) {
                if (!text.empty()) {
                    text += ',';
                }
                text += program;
            }
        }
        reply.bytes = text + "\r\n";
    } else if (n == "XP") {
        // XP prints rather than answers: each storage's programs, prefixed by the storage, become
        // the lines of one listing label.
        std::vector<std::string> lines;
        for (const auto& [drive, programs] : state.basicPrograms) {
            for (const auto& [program, body] : programs) {
                lines.push_back(drive + program);
            }
        }
        AddLabel(state, "listing", std::move(lines), 1);
    } else if (n == "XD") {
        if (SplitProgram(command.params, storage, name)) {
            const auto it = state.basicPrograms.find(storage);
            if (it != state.basicPrograms.end()) {
                for (auto p = it->second.begin(); p != it->second.end();) {
                    // The name may be a pattern. Each match is credited back to memory before it
                    // is erased, and the iterator returned by erase keeps the loop valid.
                    if (GlobMatch(name, p->first, false)) {
                        StoreCharge(state, StoreCost(storage + p->first, p->second.size()), 0);
                        p = it->second.erase(p);
                    } else {
                        p = std::next(p);
                    }
                }
            }
        }
    } else if (n == "ZB") {
        if (SplitProgram(command.params, storage, name)) {
            const auto it = state.basicPrograms.find(storage);
            // The exact stored name is needed to start a program. If it is missing, whatever was
            // running stays.
            if (it != state.basicPrograms.end() && it->second.count(name) != 0) {
                state.runningProgram = storage + name;
            }
        }
    } else if (n == "XQ") {
        state.runningProgram.clear();
    }
    return true;
}

} // namespace sim::detail
