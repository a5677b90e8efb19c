/*
 * Chooses the font to download and runs the printer-side steps of a font download. InstalledFace
 * and FontFileFace pick a face, then measure it by building the bytes FontBytesToSend will later
 * send. TtfDownload keeps the extension index and the storage listing in step. Offer fills the
 * lists; SelectExtension and SelectDrive apply the drive rule. CheckDownload runs the checks
 * before DownloadData rebuilds the bytes, and Remove and TestPrint send one command per storage
 * row.
 */
#include "content/TtfDownload.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "content/TrueTypeFile.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "platform/Clock.h"
#include "platform/FontFace.h"
#include "platform/FontFiles.h"
#include "settings/PrinterInfo.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace marlinq {

namespace {

// Works byte by byte through toupper. The cast to unsigned char keeps bytes above 0x7F from
// reaching it as negative values.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Errors go into an error_code instead of being thrown. A missing path, a directory or an
// unreadable size therefore gives nothing.
std::optional<std::uint64_t> FileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

} // namespace

std::optional<ChosenFont> InstalledFace(const std::string& family, bool bold, bool italic,
                                        std::string* error) {
    const std::optional<platform::FontFileFace> face = platform::MatchFace(family, bold, italic);
    if (!face)
        return std::nullopt;
    // The printer gets the file as it is: a style the family has no face of cannot be made here, so
    // it is refused rather than sent as the regular face. The face's own style decides (the match
    // may offer a regular face for a bold request, to be emboldened on screen).
    const auto opened = platform::FontFace::Open(face->file, face->index);
    // A face that cannot be opened counts as lacking the style, so a bold or italic request is
    // refused.
    const bool noBold = bold && (!opened || !opened->IsBold());
    const bool noItalic = italic && (!opened || !opened->IsItalic());
    if (noBold || noItalic) {
        // Bold and italic both missing give "no bold italic face of this family is installed";
        // only italic missing gives "no italic face of this family is installed".
        if (error)
            *error = std::string("no ") + (noBold ? "bold" : "") + (noBold && noItalic ? " " : "") +
                     (noItalic ? "italic" : "") + " face of this family is installed";
        return std::nullopt;
    }
    ChosenFont font{face->family, face->file, 0, face->index};
    // The size comes from the bytes actually sent, so a collection face counts only its own
    // tables. A CFF font is refused here rather than at download time.
    const auto bytes = FontBytesToSend(font, error);
    if (!bytes)
        return std::nullopt;
    font.size = bytes->size();
    return font;
}

std::optional<ChosenFont> FontFileFace(const std::string& path, std::string* error) {
    const std::optional<std::uint64_t> size = FileSize(path);
    if (!size) {
        if (error)
            *error = "cannot read " + path;
        return std::nullopt;
    }
    // Checked before FreeType opens the file, so an oversized file is refused without being
    // parsed.
    if (*size > kMaxFontFileBytes) {
        if (error)
            *error = path + " is larger than any font a printer stores";
        return std::nullopt;
    }
    std::string why;
    const std::optional<platform::FontFace> face = platform::FontFace::Open(path, 0, &why);
    if (!face) {
        if (error)
            *error = "not a font file: " + path + (why.empty() ? "" : " (" + why + ")");
        return std::nullopt;
    }
    // A path always means face 0, which for a collection is its first face.
    ChosenFont font{face->FamilyName(), path, 0, 0};
    const auto bytes = FontBytesToSend(font, &why);
    if (!bytes) {
        if (error)
            *error = path + ": " + why;
        return std::nullopt;
    }
    font.size = bytes->size();
    return font;
}

std::optional<std::vector<std::uint8_t>> FontBytesToSend(const ChosenFont& font, std::string* error) {
    // The file is read again on each call, so a file changed on disk since it was chosen is sent
    // as it is now.
    const std::optional<std::vector<std::uint8_t>> file = ReadFontFile(font.path);
    if (!file) {
        if (error)
            *error = "cannot read " + font.path;
        return std::nullopt;
    }
    return TrueTypeFontBytes(*file, font.index, error);
}

std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::string& path) {
    const std::optional<std::uint64_t> size = FileSize(path);
    if (!size || *size > kMaxFontFileBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    // A file that grew since its size was taken is read as it was then; one that shrank fails above.
    return bytes;
}

void TtfDownload::Offer() {
    const PrinterModel* printer = currentPrinter.get();
    // With no printer, family 101 and an empty model are assumed, and that case asks for the
    // firmware date.
    const int family = printer ? printer->family : 101;
    const std::string model = printer ? kvx::Narrow(printer->modelName) : std::string();
    // The date only decides on QX printers other than the CSF label model.
    const bool asks = (family == 101 || family == 201) && model != kCsfLabelModel;
    // The "^PI2" query is sent only when `asks` is true. Otherwise an empty reply is passed, which
    // FontExtensions does not read for those printers.
    storage.extensions = FontExtensions(family, model, asks ? InfoQuery("^PI2\r\n") : std::string());
    storage.drives = FontDrives(family, model);
    // Both reset to index 0 so that Extension() and Drive() index valid items after the lists
    // change. FontExtensions always puts "FNT" first.
    storage.selectedDrive = 0;
    extension = 0;
}

bool TtfDownload::SelectExtension(int index) {
    if (index < 0 || index >= static_cast<int>(storage.extensions.size()))
        return false;
    extension = index;
    // Re-applies the drive rule to the current drive. For example, choosing CSF while R: is
    // selected moves the selection to D:.
    return SelectDrive(storage.selectedDrive);
}

bool TtfDownload::SelectDrive(int index) {
    if (index < 0 || index >= static_cast<int>(storage.drives.size()))
        return false;
    const int before = storage.selectedDrive;
    // DriveForExtension may name a drive that is not in the list. DriveIndex then gives -1 and the
    // requested index is kept.
    const int ruled =
        DriveIndex(DriveForExtension(Extension(), storage.drives[static_cast<std::size_t>(index)]));
    storage.selectedDrive = ruled >= 0 ? ruled : index;
    // True only when the selection moved. Choosing the drive already selected, or one the rule
    // maps back to it, returns false.
    return storage.selectedDrive != before;
}

int TtfDownload::ExtensionIndex(std::string_view name) const {
    // Only the query is upper-cased; stored entries are compared as they are, and the first match
    // wins.
    const std::string wanted = Upper(name);
    for (std::size_t i = 0; i < storage.extensions.size(); ++i)
        if (storage.extensions[i] == wanted)
            return static_cast<int>(i);
    return -1;
}

int TtfDownload::DriveIndex(std::string_view name) const {
    const std::string wanted = Upper(name);
    for (std::size_t i = 0; i < storage.drives.size(); ++i)
        if (storage.drives[i] == wanted)
            return static_cast<int>(i);
    return -1;
}

TtfDownload::Refusal TtfDownload::CheckDownload(const std::string& name, SizeCheck& size) const {
    // The order fixes which reason is shown: abnormal storage, then no font, size, name, and last
    // an existing file.
    if (storage.abnormal)
        return Refusal::Abnormal;
    if (font.Empty())
        return Refusal::NoFont;
    const int family = currentPrinter ? currentPrinter->family : 101;
    // `size` is filled for the caller whenever the checks get this far, even if the name or
    // existence check refuses afterwards.
    size = CheckFontSize(family, font.size, storage.Shown().freeText);
    if (!size.fits)
        return Refusal::TooLarge;
    if (!ValidGraphicName(name))
        return Refusal::BadName;
    // Existence is checked under the name with the chosen extension, e.g. "ARIAL.TTF".
    if (storage.Exists(name + "." + Extension()))
        return Refusal::Exists;
    return Refusal::None;
}

std::string TtfDownload::DownloadData(const std::string& name) const {
    // Empty, not partial, data when the file can no longer be read or converted. The name goes
    // through the system code page.
    const std::optional<std::vector<std::uint8_t>> bytes = FontBytesToSend(font);
    if (!bytes)
        return {};
    return FontDownloadData(Extension(), Drive(), FontNameForPrinter(name), *bytes);
}

bool TtfDownload::Remove(const std::vector<StorageRow>& rows) {
    if (storage.abnormal || rows.empty())
        return false;
    TrafficWatch watch;
    for (const StorageRow& row : rows) {
        const std::string command = FontRemoveCommand(row);
        // A command starting with "^XA" is a text format and goes through the text path.
        if (command.rfind("^XA", 0) == 0) {
            SendCommandText(command);
        } else {
            // The CSF delete is binary: it goes into the buffer as it stands, not through the code page.
            kvx::commandBuffer.Wipe();
            kvx::commandBuffer.Append(command.data(), command.size());
            SendCommandBuffer();
        }
    }
    // The watch spans every row's send and is read before the listing is refreshed.
    const bool sent = watch.Ok();
    // The listing is read again even after a failed send, so the window shows what the printer
    // holds now.
    storage.ReadStorages();
    return sent;
}

bool TtfDownload::TestPrint(const std::vector<StorageRow>& rows) {
    if (storage.abnormal || rows.empty())
        return false;
    // Without a printer, 203 dpi and inch 0 are used, which pick the smallest sample sizes and
    // scale 5.
    const int dpi = currentPrinter ? currentPrinter->dpi : 203;
    const int inch = currentPrinter ? currentPrinter->inch : 0;
    TrafficWatch watch;
    for (const StorageRow& row : rows) {
        // A half-second pause comes before each test label, the first one included.
        platform::SleepMs(500);
        SendCommandText(FontTestPrintCommand(row, dpi, inch));
    }
    return watch.Ok();
}

} // namespace marlinq
