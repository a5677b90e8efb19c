// Scalable fonts stored whole in a QX printer's memory, as the TTF to Vector Font Converter does.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/PrinterModel.h"
#include "app/StringTable.h"
#include "app/TrafficWatch.h"
#include "content/ImageConverter.h"
#include "content/TtfDownload.h"

#include <cctype>
#include <iostream>

namespace cli {

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Without --name: the face's letters and digits, upper case, at most eight.
std::string DefaultName(const std::string& face) {
    std::string name;
    for (const char c : face)
        if (std::isalnum(static_cast<unsigned char>(c)) && name.size() < 8)
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

int Connect(const Arguments& args, Session& session, marlinq::TtfDownload& logic) {
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // Only qxSettings equal to 1 passes, and a null printer is refused as well. Offer is called
    // only once the printer qualifies.
    if (!marlinq::currentPrinter || marlinq::currentPrinter->qxSettings != 1) {
        Complain("fonts are stored on QX printers only");
        return kExitFailed;
    }
    logic.Offer();
    return kExitOk;
}

// The options of a download, checked before anything is sent.
struct Request {
    marlinq::ChosenFont font;
    std::string extension = "FNT";
    std::string drive;
    std::string name;
};

int Prepare(const Arguments& args, Request& r) {
    const bool byFamily = args.Has("--family");
    // Exactly one source is allowed: --family, or a FILE as the second positional argument. Both
    // together, or neither, is refused.
    if (byFamily == (args.positional.size() == 2)) {
        Complain("font download takes a font FILE or --family NAME");
        return kExitUsage;
    }
    // The extension is matched case-insensitively, so "ttf" becomes "TTF"; left out, it is FNT.
    r.extension = Upper(args.Value("--ext", "fnt"));
    if (r.extension != "FNT" && r.extension != "TTF" && r.extension != "TTE" && r.extension != "CSF") {
        Complain("--ext is fnt, ttf, tte or csf");
        return kExitUsage;
    }
    // The default drive is D: for CSF and R: for everything else. A bare letter gets its colon, so
    // "e" becomes "E:".
    r.drive = Upper(args.Value("--drive", r.extension == "CSF" ? "D:" : "R:"));
    if (r.drive.size() == 1)
        r.drive += ':';
    if (r.drive != "R:" && r.drive != "E:" && r.drive != "D:") {
        Complain("--drive is R:, E: or D:");
        return kExitUsage;
    }
    // DriveForExtension gives the drive this extension may use. If that differs from the chosen
    // drive the pair is refused, e.g. a CSF font on R:.
    if (marlinq::DriveForExtension(r.extension, r.drive) != r.drive) {
        Complain("CSF fonts are kept on D: and every other font on R: or E:");
        return kExitUsage;
    }
    std::string error;
    if (byFamily) {
        const auto face =
            marlinq::InstalledFace(args.Value("--family"), args.Has("--bold"), args.Has("--italic"), &error);
        if (!face) {
            // An empty error means no matching face was found; otherwise the family and the error
            // text are added to message 285.
            Complain(Message(285) + (error.empty()
                                         ? " (no scalable face of the family " + args.Value("--family") + ")"
                                         : " (" + args.Value("--family") + ": " + error + ")"));
            return kExitUsage;
        }
        r.font = *face;
    } else if (const auto file = marlinq::FontFileFace(args.positional[1], &error)) {
        r.font = *file;
    } else {
        Complain(error);
        return kExitUsage;
    }
    r.name = args.Has("--name") ? args.Value("--name") : DefaultName(r.font.face);
    if (!marlinq::ValidGraphicName(r.name)) {
        Complain(OneLine(Message(321)));
        return kExitUsage;
    }
    return kExitOk;
}

int Download(const Arguments& args) {
    Request r;
    if (const int status = Prepare(args, r); status != kExitOk)
        return status;
    Session session;
    marlinq::TtfDownload logic;
    if (const int status = Connect(args, session, logic); status != kExitOk)
        return status;
    // A negative index means the connected printer's lists lack that extension or drive, so the
    // check can only run after connecting.
    const int extension = logic.ExtensionIndex(r.extension);
    if (extension < 0) {
        Complain("this printer does not take " + r.extension + " fonts");
        return kExitFailed;
    }
    const int drive = logic.DriveIndex(r.drive);
    if (drive < 0) {
        Complain("this printer has no drive " + r.drive);
        return kExitFailed;
    }
    logic.extension = extension;
    logic.storage.selectedDrive = drive;
    logic.font = r.font;
    // The storage listing is read before CheckDownload, which judges the size and the existing
    // names against it.
    if (const int status = ReadStorages(logic.storage); status != kExitOk)
        return status;
    marlinq::SizeCheck size;
    switch (logic.CheckDownload(r.name, size)) {
    case marlinq::TtfDownload::Refusal::TooLarge:
        Complain(OneLine(marlinq::SizeWarningText(size)));
        return kExitUsage;
    case marlinq::TtfDownload::Refusal::Exists:
        // An existing file of that name is overwritten only with --yes; without it nothing is
        // sent.
        if (!args.Has("--yes")) {
            Complain(OneLine(Message(327) + "\n" + Message(328) + r.name + "." + r.extension) +
                     "; add --yes to overwrite");
            return kExitUsage;
        }
        break;
    default: // the listing and the name were checked above
        break;
    }
    const std::string data = logic.DownloadData(r.name);
    // Empty download data is treated as an unreadable font file and reported with the font's path.
    if (data.empty()) {
        Complain(Message(107) + " " + r.font.path);
        return kExitUsage;
    }
    const std::string file = r.drive + r.name + "." + r.extension;
    marlinq::TrafficWatch watch;
    if (marlinq::SendGraphic(data, Progress("storing " + file), nullptr) != marlinq::SendResult::Done) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    std::cout << Message(237) << " " << file << " (" << r.font.face << ", " << r.font.size << " bytes)\n";
    // A mobile printer shows a new file only in its second listing.
    if (marlinq::currentPrinter->family == 201)
        if (const int status = ReadStorages(logic.storage); status != kExitOk)
            return status;
    // The listing read after the download gives the command's exit status, so a listing that fails
    // after a good send still fails the command.
    return ReadStorages(logic.storage);
}

// "R:NAME.TTF", or a file name the listing holds on one of the drives.
bool FindRow(marlinq::TtfDownload& logic, const std::string& text, marlinq::StorageRow& row) {
    // Matching is case-insensitive against either drive plus file or the bare file name. Drives
    // are searched in order and the first match wins, so "arial.ttf" finds R:ARIAL.TTF before
    // E:ARIAL.TTF. selectedDrive is left at the drive last searched.
    const std::string wanted = Upper(text);
    for (std::size_t d = 0; d < logic.storage.drives.size(); ++d) {
        logic.storage.selectedDrive = static_cast<int>(d);
        for (const marlinq::StorageRow& listed : logic.storage.Shown().rows)
            if (Upper(listed.drive + listed.file) == wanted || Upper(listed.file) == wanted) {
                row = listed;
                return true;
            }
    }
    return false;
}

} // namespace

int RunFont(const Arguments& args) {
    const std::string& action = args.positional[0];
    const std::size_t n = args.positional.size();
    // download takes at most a FILE, list takes nothing, and remove and print take one or more
    // names.
    const bool ok = (action == "download" && n <= 2) || (action == "list" && n == 1) ||
                    ((action == "remove" || action == "print") && n >= 2);
    if (!ok) {
        Complain("usage: marlinq-cli --port KIND:NAME " + std::string(FindCommand("font")->usage));
        return kExitUsage;
    }
    if (action == "download")
        return Download(args);
    Session session;
    marlinq::TtfDownload logic;
    if (const int status = Connect(args, session, logic); status != kExitOk)
        return status;
    if (const int status = ReadStorages(logic.storage); status != kExitOk)
        return status;
    if (action == "list")
        return StorageList(args, logic.storage);
    // Only stored fonts are named on the wire: a name the listing lacks is refused before anything
    // is sent.
    std::vector<marlinq::StorageRow> rows;
    for (std::size_t i = 1; i < n; ++i) {
        marlinq::StorageRow row;
        if (!FindRow(logic, args.positional[i], row)) {
            Complain("no such font in the printer's listing: " + args.positional[i]);
            return kExitUsage;
        }
        rows.push_back(row);
    }
    marlinq::TrafficWatch watch;
    const bool sent = action == "remove" ? logic.Remove(rows) : logic.TestPrint(rows);
    // If the printer refuses while the link stays sound, the listing error text is shown and the
    // command exits kExitFailed. A broken link shows its reason and exits kExitNoConnection.
    if (!sent || !watch.Ok()) {
        Complain(watch.Ok() ? OneLine(marlinq::ListingErrorText()) : watch.Reason());
        return watch.Ok() ? kExitFailed : kExitNoConnection;
    }
    // A remove can succeed on the wire while the storage reports an abnormal state, and that state
    // still fails the command.
    if (action == "remove" && logic.storage.abnormal) {
        Complain(OneLine(marlinq::ListingErrorText()));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace cli
