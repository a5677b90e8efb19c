/*
 * Keeps downloaded graphics, pictures and bitmap fonts in maps under one shared byte budget, and
 * chains two stores so each lookup tries one before the other.
 */
#include "content/preview/PreviewStore.h"

namespace preview {

namespace {

// Returns a copy of the stored value, or nullopt when the key is absent.
template <typename Map> auto Find(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? std::nullopt : std::optional(it->second);
}

} // namespace

std::optional<StoredGraphic> MemoryStore::Graphic(const std::string& path) const {
    return Find(m_graphics, path);
}

std::optional<std::string> MemoryStore::Picture(const std::string& name) const {
    return Find(m_pictures, name);
}

std::optional<StoredBitmapFont> MemoryStore::BitmapFont(const std::string& name) const {
    return Find(m_fonts, name);
}

bool MemoryStore::Charge(std::size_t bytes) {
    // Written as a subtraction so m_used + bytes cannot wrap; the total only grows within this
    // class.
    if (bytes > kCapacity - m_used) {
        return false;
    }
    m_used += bytes;
    return true;
}

bool MemoryStore::PutGraphic(const std::string& path, StoredGraphic graphic) {
    if (!Charge(graphic.bytes.size())) {
        return false;
    }
    // Charged before storing, so a rejected entry leaves the map and the total unchanged; a key
    // already present is overwritten.
    m_graphics[path] = std::move(graphic);
    return true;
}

bool MemoryStore::PutPicture(const std::string& name, std::string bytes) {
    if (!Charge(bytes.size())) {
        return false;
    }
    m_pictures[name] = std::move(bytes);
    return true;
}

bool MemoryStore::PutBitmapFont(const std::string& name, StoredBitmapFont font) {
    // Only the glyph records count against the capacity.
    if (!Charge(font.records.size())) {
        return false;
    }
    m_fonts[name] = std::move(font);
    return true;
}

std::optional<StoredGraphic> LayeredStore::Graphic(const std::string& path) const {
    // The first store wins; the second is asked only when the first is null or has no entry.
    if (m_first != nullptr) {
        if (auto found = m_first->Graphic(path)) {
            return found;
        }
    }
    return m_second != nullptr ? m_second->Graphic(path) : std::nullopt;
}

std::optional<std::string> LayeredStore::Picture(const std::string& name) const {
    if (m_first != nullptr) {
        if (auto found = m_first->Picture(name)) {
            return found;
        }
    }
    return m_second != nullptr ? m_second->Picture(name) : std::nullopt;
}

std::optional<StoredBitmapFont> LayeredStore::BitmapFont(const std::string& name) const {
    if (m_first != nullptr) {
        if (auto found = m_first->BitmapFont(name)) {
            return found;
        }
    }
    return m_second != nullptr ? m_second->BitmapFont(name) : std::nullopt;
}

} // namespace preview
