#pragma once

// What a label may recall from the printer's memory: stored graphics ("R:LOGO.GRF", "E:LOGO.PNG"),
// TAGO pictures (PCX files by name) and downloaded TAGO bitmap fonts. The emulator offers its own
// memory through this interface; an offline render keeps what the input itself stores.

#include <map>
#include <optional>
#include <string>

namespace preview {

struct StoredGraphic {
    std::string bytes;        // one-bit rows (GRF) or the file bytes (PNG, BMP, PCX)
    std::size_t rowBytes = 0; // GRF rows; 0 for picture files
    std::string extension;    // "GRF", "PNG", ...
};

// A TAGO bitmap font: per glyph record the code, the width and ceil(width / 8) * height bytes.
struct StoredBitmapFont {
    int glyphCount = 0;
    int height = 0;
    std::string records;
};

class PreviewStore {
public:
    virtual ~PreviewStore() = default;
    // `path` is "D:NAME.EXT" in upper case.
    virtual std::optional<StoredGraphic> Graphic(const std::string& path) const = 0;
    virtual std::optional<std::string> Picture(const std::string& name) const = 0;
    virtual std::optional<StoredBitmapFont> BitmapFont(const std::string& name) const = 0;
};

// A store in memory, which the renderer fills from downloads found in its input.
class MemoryStore : public PreviewStore {
public:
    // What the downloads of one input may keep together, as a printer's memory would.
    static constexpr std::size_t kCapacity = 16u << 20;

    std::optional<StoredGraphic> Graphic(const std::string& path) const override;
    std::optional<std::string> Picture(const std::string& name) const override;
    std::optional<StoredBitmapFont> BitmapFont(const std::string& name) const override;

    // False when the memory is full (the entry is not kept).
    bool PutGraphic(const std::string& path, StoredGraphic graphic);
    bool PutPicture(const std::string& name, std::string bytes);
    bool PutBitmapFont(const std::string& name, StoredBitmapFont font);

private:
    bool Charge(std::size_t bytes);

    std::map<std::string, StoredGraphic> m_graphics;
    std::map<std::string, std::string> m_pictures;
    std::map<std::string, StoredBitmapFont> m_fonts;
    std::size_t m_used = 0;
};

// A store that looks in `first`, then in `second` (either may be null).
class LayeredStore : public PreviewStore {
public:
    LayeredStore(const PreviewStore* first, const PreviewStore* second) : m_first(first), m_second(second) {}
    std::optional<StoredGraphic> Graphic(const std::string& path) const override;
    std::optional<std::string> Picture(const std::string& name) const override;
    std::optional<StoredBitmapFont> BitmapFont(const std::string& name) const override;

private:
    const PreviewStore* m_first;
    const PreviewStore* m_second;
};

} // namespace preview
