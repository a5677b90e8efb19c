/*
 * Keeps the emulated printer's file drives. ZPL downloads (~DG, ~DU, ~DY) and binary CSF store
 * commands write StoredFile entries into state.drives; CSF delete and ^ID remove them, and ^HW
 * lists a drive. Every path goes through SplitPath, which upper-cases the name and defaults the
 * drive to R:. Every write goes through Store, which drops the file when the drive is unknown,
 * when the name is empty or longer than 64, or when the bytes exceed the free space plus what a
 * same-named file held. A stored file keeps a valid flag built from the parse result, the declared
 * size and, for ~DY Base64 data, its CRC.
 */
#include "sim/Encoding.h"
#include "sim/Responders.h"

#include <cstdio>

namespace sim::detail {

namespace {

// "R:NAME.EXT" -> drive "R:" and "NAME.EXT" (upper case); a missing drive means R:.
void SplitPath(std::string_view path, std::string& drive, std::string& file) {
    // Upper-casing comes before the split, so "e:logo" and "E:LOGO" name the same file; only a
    // colon as the second character counts as a drive.
    const std::string upper = Upper(path);
    if (upper.size() >= 2 && upper[1] == ':') {
        drive = upper.substr(0, 2);
        file = upper.substr(2);
    } else {
        drive = "R:";
        file = upper;
    }
}

std::string WithExtension(const std::string& file, const std::string& extension) {
    // Any dot keeps the name as given. "LOGO.BMP" sent by ~DG stays .BMP, while "LOGO" becomes
    // "LOGO.GRF".
    return file.find('.') == std::string::npos ? file + "." + extension : file;
}

void Store(PrinterState& state, const std::string& drive, const std::string& file, StoredFile stored) {
    const auto it = state.drives.find(drive);
    if (it == state.drives.end() || file.empty() || file.size() > 64) {
        return;
    }
    Drive& d = it->second;
    const auto old = d.files.find(file);
    const std::size_t oldSize = old == d.files.end() ? 0 : old->second.bytes.size();
    // A replaced file's old bytes count as free. On a drive with 100 free bytes holding a 50-byte
    // LOGO.GRF, a new 140-byte LOGO.GRF fits because 140 <= 100 + 50.
    if (stored.bytes.size() > d.Free() + oldSize) {
        return; // does not fit: a real printer drops it too
    }
    d.files[file] = std::move(stored);
}

// Field positions differ by command: ~DG has name, size and row bytes; ~DU has name and size; ~DY
// has name, a second field, a kind letter, size and row bytes. A missing field reads as 0 through
// LeadingNumber of an empty string.
void Download(PrinterState& state, const Command& command) {
    const auto fields = SplitComma(command.params);
    std::string drive;
    std::string file;
    SplitPath(fields[0], drive, file);
    StoredFile stored;
    stored.bytes = command.data;
    stored.valid = !command.malformed;
    if (command.name == "~DG") {
        file = WithExtension(file, "GRF");
        stored.declaredSize = static_cast<std::size_t>(LeadingNumber(fields.size() > 1 ? fields[1] : ""));
        stored.rowBytes = static_cast<std::size_t>(LeadingNumber(fields.size() > 2 ? fields[2] : ""));
    } else if (command.name == "~DU") {
        file = WithExtension(file, "FNT");
        stored.declaredSize = static_cast<std::size_t>(LeadingNumber(fields.size() > 1 ? fields[1] : ""));
    } else {
        const std::string kind = fields.size() > 2 ? Upper(fields[2]) : "";
        // The kind letter picks the extension: T gives TTF, E gives TTE, G gives GRF, and anything
        // else, including a missing field, gives PNG.
        const std::string extension = kind == "T" ? "TTF" : kind == "E" ? "TTE" : kind == "G" ? "GRF" : "PNG";
        file = WithExtension(file, extension);
        stored.declaredSize = static_cast<std::size_t>(LeadingNumber(fields.size() > 3 ? fields[3] : ""));
        stored.rowBytes = static_cast<std::size_t>(LeadingNumber(fields.size() > 4 ? fields[4] : ""));
        const auto b64 = command.raw.find(":B64:");
        if (b64 != std::string::npos) {
            // The Base64 text is followed by ":" and its CRC in four hexadecimal digits.
            const auto colon = command.raw.find(':', b64 + 5);
            // colon + 5 past the end means fewer than four characters follow the colon, so there
            // is no full CRC to read.
            if (colon == std::string::npos || colon + 5 > command.raw.size()) {
                stored.valid = false;
            } else {
                const std::string text = command.raw.substr(b64 + 5, colon - b64 - 5);
                unsigned crc = 0;
                // If the four characters are not hexadecimal, sscanf leaves crc at 0 and the
                // comparison decides validity.
                std::sscanf(command.raw.substr(colon + 1, 4).c_str(), "%4x", &crc);
                stored.valid = stored.valid && crc == Crc16Xmodem(text);
            }
        }
    }
    // A download whose received byte count differs from its declared size is still stored, but
    // marked invalid.
    stored.valid = stored.valid && stored.bytes.size() == stored.declaredSize;
    Store(state, drive, file, std::move(stored));
}

// Builds a directory text framed by STX and ETX, and sets driveText only when the drive exists; an
// unknown drive gives just the frame around an empty line. Matching entries follow in the map's
// order with their byte counts, then the drive's free space.
std::string Listing(const PrinterState& state, std::string_view params, std::string& driveText) {
    std::string drive;
    std::string pattern;
    SplitPath(params, drive, pattern);
    // An empty pattern after the drive, as in "R:", lists every file.
    if (pattern.empty()) {
        pattern = "*.*";
    }
    std::string text = "\x02\r\n";
    const auto it = state.drives.find(drive);
    if (it == state.drives.end()) {
        return text + "\r\n\x03";
    }
    driveText = drive;
    text += "- DIR " + drive + pattern + "\r\n";
    for (const auto& [name, file] : it->second.files) {
        if (GlobMatch(pattern, name, true)) {
            text += "* " + drive + name + " " + std::to_string(file.bytes.size()) + "\r\n";
        }
    }
    text += drive + it->second.memoryName + " " + std::to_string(it->second.Free()) + " BYTES FREE\r\n\x03";
    return text;
}

void Remove(PrinterState& state, std::string_view params) {
    std::string drive;
    std::string pattern;
    SplitPath(params, drive, pattern);
    // An unknown drive removes nothing.
    const auto it = state.drives.find(drive);
    if (it == state.drives.end()) {
        return;
    }
    auto& files = it->second.files;
    for (auto f = files.begin(); f != files.end();) {
        // erase returns the following iterator, so both branches advance without touching an
        // erased entry.
        f = GlobMatch(pattern, f->first, true) ? files.erase(f) : std::next(f);
    }
}

} // namespace

bool RespondStorage(PrinterState& state, const Command& command, Reply& reply) {
    const std::string& n = command.name;
    // CSF files always go to drive D: with .CSF appended. Deleting a missing file or a missing D:
    // drive does nothing, and a store with no name is ignored but still counts as handled.
    if (command.kind == CommandKind::Binary && (n == "CsfStore" || n == "CsfDelete")) {
        const std::string file = Upper(command.params) + ".CSF";
        if (n == "CsfDelete") {
            const auto it = state.drives.find("D:");
            if (it != state.drives.end()) {
                it->second.files.erase(file);
            }
        } else if (!command.params.empty()) {
            StoredFile stored{command.data, command.data.size(), !command.malformed};
            Store(state, "D:", file, std::move(stored));
        }
        return true;
    }
    if (command.kind != CommandKind::Zpl) {
        return false;
    }
    if (n == "~DG" || n == "~DU" || n == "~DY") {
        // A malformed download is stored only if some data arrived, and then it carries valid =
        // false.
        if (!command.malformed || !command.data.empty()) {
            Download(state, command);
        }
    } else if (n == "^HW") {
        reply.bytes = Listing(state, command.params, reply.drive);
        reply.tag = ReplyTag::Listing;
    } else if (n == "^ID") {
        Remove(state, command.params);
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
