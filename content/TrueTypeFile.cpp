/*
 * Checks that a font file holds TrueType outlines and, for a collection, rebuilds the chosen face
 * as a standalone font. ReadDirectory validates one table directory and collects its entries.
 * TrueTypeFontBytes returns a single font's bytes unchanged. For a collection face it copies that
 * face's tables into a new file with a fresh header, a sorted directory, per-table checksums and a
 * head adjustment. All multi-byte values are big-endian, read by U32/U16 and written by
 * Put32/Put16.
 */
#include "content/TrueTypeFile.h"

#include <algorithm>
#include <cstring>

namespace marlinq {

namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v >> 8);
    out[at + 1] = static_cast<std::uint8_t>(v);
}

// Packs four characters big-endian, so Tag("glyf") equals the value U32 reads from a directory
// record's tag field.
constexpr std::uint32_t Tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(t[0]) << 24 | static_cast<std::uint32_t>(t[1]) << 16 |
           static_cast<std::uint32_t>(t[2]) << 8 | static_cast<std::uint32_t>(t[3]);
}

// Sums the bytes as big-endian 32-bit words and wraps on overflow. A tail shorter than four bytes
// is padded with zeros, so 5 bytes give two words, the second holding the fifth byte in its top
// eight bits.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k)
            v = v << 8 | (i + k < bytes.size() ? bytes[i + k] : 0);
        sum += v;
    }
    return sum;
}

struct Table {
    std::uint32_t tag, offset, length;
};

// Stores the reason only when the caller passed a string, and returns false so callers can return
// its result directly.
bool Fail(std::string* error, const std::string& why) {
    if (error)
        *error = why;
    return false;
}

// The table directory of the font at `at`: TrueType outlines required.
bool ReadDirectory(std::span<const std::uint8_t> file, std::size_t at, std::vector<Table>& tables,
                   std::uint32_t& version, std::string* error) {
    // The 12-byte header holds the version and, at offset 4, the table count. Each 16-byte
    // directory record after it holds tag, checksum, offset and length, in that order.
    if (file.size() < at + 12)
        return Fail(error, "the font file is cut short");
    version = U32(file, at);
    if (version == Tag("OTTO"))
        return Fail(
            error,
            "an OpenType font with PostScript (CFF) outlines; printers store TrueType-outline fonts only");
    if (version != 0x00010000u && version != Tag("true"))
        return Fail(error, "not a TrueType font (printers store TrueType-outline fonts only)");
    const std::size_t count = U16(file, at + 4);
    if (count == 0 || file.size() < at + 12 + 16 * count)
        return Fail(error, "the font file is cut short");
    bool glyphs = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t r = at + 12 + 16 * i;
        const Table t{U32(file, r), U32(file, r + 8), U32(file, r + 12)};
        // Offsets count from the start of the whole file, also for a collection face. The 64-bit
        // sum keeps offset + length from wrapping past the bound.
        if (static_cast<std::uint64_t>(t.offset) + t.length > file.size())
            return Fail(error, "a table of the font lies outside the file");
        if (t.tag == Tag("CFF ") || t.tag == Tag("CFF2"))
            return Fail(error,
                        "a font with PostScript (CFF) outlines; printers store TrueType-outline fonts only");
        glyphs = glyphs || t.tag == Tag("glyf");
        tables.push_back(t);
    }
    if (!glyphs)
        return Fail(error, "a font without TrueType outlines; printers store TrueType-outline fonts only");
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> TrueTypeFontBytes(std::span<const std::uint8_t> file, int index,
                                                           std::string* error) {
    std::vector<Table> tables;
    std::uint32_t version = 0;
    // A collection starts with "ttcf". Its face count sits at offset 8 and its per-face directory
    // offsets follow from offset 12, four bytes each.
    const bool collection = file.size() >= 12 && U32(file, 0) == Tag("ttcf");
    if (!collection) {
        if (!ReadDirectory(file, 0, tables, version, error))
            return std::nullopt;
        // A single font passes unchanged, so `index` is not read on this path.
        return std::vector<std::uint8_t>(file.begin(), file.end());
    }
    const std::uint32_t faces = U32(file, 8);
    // The 64-bit product keeps the bound on the offset list from wrapping for a huge face count.
    if (index < 0 || static_cast<std::uint32_t>(index) >= faces || file.size() < 12 + 4ull * faces) {
        Fail(error, "the collection has no face " + std::to_string(index));
        return std::nullopt;
    }
    if (!ReadDirectory(file, U32(file, 12 + 4 * static_cast<std::size_t>(index)), tables, version, error))
        return std::nullopt;
    // A standalone font: header, directory sorted by tag, then each table 4-byte aligned.
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
    const std::size_t count = tables.size();
    // These feed the directory's search fields. With 11 tables, power is 8 and log 3, giving
    // searchRange 128, entrySelector 3 and rangeShift 176 − 128 = 48.
    std::uint16_t power = 1, log = 0;
    while (power * 2u <= count)
        power = static_cast<std::uint16_t>(power * 2), ++log;
    // The zeroed header and directory come first. Table data is appended after them, and each
    // record is filled once its table's offset in `out` is known.
    std::vector<std::uint8_t> out(12 + 16 * count, 0);
    Put32(out, 0, version);
    Put16(out, 4, static_cast<std::uint16_t>(count));
    Put16(out, 6, static_cast<std::uint16_t>(power * 16));
    Put16(out, 8, log);
    Put16(out, 10, static_cast<std::uint16_t>(count * 16 - power * 16));
    std::size_t head = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Table& t = tables[i];
        const std::size_t at = out.size();
        out.insert(out.end(), file.begin() + t.offset, file.begin() + t.offset + t.length);
        if (t.tag == Tag("head")) {
            if (t.length < 12) {
                Fail(error, "the font's head table is cut short");
                return std::nullopt;
            }
            head = at;
            // Zeroed before the table checksum is taken, so the head record's checksum leaves out
            // the adjustment.
            Put32(out, at + 8, 0); // the whole-font check adjustment, set below
        }
        // Pads with zeros up to a multiple of four, e.g. 1025 bytes become 1028. The checksum
        // below still covers only t.length bytes.
        out.resize((out.size() + 3) & ~std::size_t{3}, 0);
        const std::size_t r = 12 + 16 * i;
        Put32(out, r, t.tag);
        Put32(out, r + 4, Checksum(std::span(out).subspan(at, t.length)));
        Put32(out, r + 8, static_cast<std::uint32_t>(at));
        Put32(out, r + 12, t.length);
    }
    if (head != 0)
        Put32(out, head + 8, 0xB1B0AFBAu - Checksum(out));
    return out;
}

} // namespace marlinq
