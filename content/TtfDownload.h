#pragma once

#include "content/BasicDownloader.h"
#include "content/GraphicStorage.h"
#include "content/TtfDownloadCommands.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marlinq {

// The largest font file read into memory for a download. Far above any printer's free space, so it
// refuses only files that are no font to store.
inline constexpr std::uint64_t kMaxFontFileBytes = 64u * 1024 * 1024;

// The font chosen for download: its face name (as the button shows it) and the file that holds it.
struct ChosenFont {
    std::string face;
    std::string path;
    std::uint64_t size = 0; // of the font as it is sent (a collection's face taken out alone)
    int index = 0;          // the face in a collection
    bool Empty() const { return path.empty(); }
};

// The installed scalable face of a family and style, by fontconfig; nothing when it is not installed
// or is no TrueType-outline font (`error` says which).
std::optional<ChosenFont> InstalledFace(const std::string& family, bool bold, bool italic,
                                        std::string* error = nullptr);
// A font file given by path: FreeType must take it and it must hold TrueType outlines; the face name
// is its family name. Nothing, with `error` set, when the file cannot be read, is too large or is no
// such font.
std::optional<ChosenFont> FontFileFace(const std::string& path, std::string* error);
// The whole file; nothing when it cannot be read or is larger than kMaxFontFileBytes.
std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::string& path);
// The font as the printer stores it (TrueTypeFontBytes of the chosen face); nothing, with `error`
// set, when the file cannot be read or holds no TrueType-outline font.
std::optional<std::vector<std::uint8_t>> FontBytesToSend(const ChosenFont& font,
                                                         std::string* error = nullptr);

// The printer side of the font download window: what the printer takes (extensions and drives with
// the CSF/D: rule), the storage listing with this window's drives and extensions, removal and test
// prints. The window and the command line both drive it.
class TtfDownload {
public:
    GraphicStorage storage;
    int extension = 0; // index into storage.extensions
    ChosenFont font;

    // Fills the extension and drive lists for the current printer (asking the firmware date where it
    // decides), both at their first item.
    void Offer();
    const std::string& Extension() const { return storage.extensions[static_cast<std::size_t>(extension)]; }
    const std::string& Drive() const {
        return storage.drives[static_cast<std::size_t>(storage.selectedDrive)];
    }

    // Choosing an extension or a drive applies the CSF/D: rule (CSF selects D:, anything else leaves D:
    // for R:). True when the drive selected changed.
    bool SelectExtension(int index);
    bool SelectDrive(int index);
    // The extension's index, or -1 when the printer does not take it.
    int ExtensionIndex(std::string_view name) const;
    int DriveIndex(std::string_view name) const;

    // The download's checks in the window's order; nothing sent.
    enum class Refusal { None, Abnormal, NoFont, TooLarge, BadName, Exists };
    Refusal CheckDownload(const std::string& name, SizeCheck& size) const;
    // Reads the font file and builds the bytes for the chosen extension and drive; empty when the file
    // cannot be read any more.
    std::string DownloadData(const std::string& name) const;

    // Both refuse while abnormal or without rows (the caller shows why); false when a write did not
    // reach the printer. Remove lists again afterwards.
    bool Remove(const std::vector<StorageRow>& rows);
    bool TestPrint(const std::vector<StorageRow>& rows);
};

} // namespace marlinq
