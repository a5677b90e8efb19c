// Picture conversion and download, the printer's graphic storage and the TAGO image store.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/PrinterModel.h"
#include "app/StringTable.h"
#include "app/TrafficWatch.h"
#include "content/GraphicData.h"
#include "content/GraphicStorage.h"
#include "content/ImageConverter.h"
#include "content/PcxStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace cli {

namespace {} // namespace

// When stderr is not a terminal this returns an empty function, so no progress is drawn into a log
// or pipe. Otherwise it redraws one line with a carriage return; position 3 of 12 shows "25%
// (3/12)", and zero steps show 100% without dividing.
marlinq::ProgressFn Progress(const std::string& what) {
    if (!::isatty(STDERR_FILENO))
        return {};
    return [what](int position, int steps) {
        std::fprintf(stderr, "\r%s %d%% (%d/%d)", what.c_str(), steps > 0 ? 100 * position / steps : 100,
                     position, steps);
        // Ends the line once the last step is reached, so later output starts on a fresh line.
        if (position >= steps)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

namespace {

bool ParseDither(const std::string& text, platform::DitherMethod& method) {
    const struct {
        const char* name;
        platform::DitherMethod method;
    } names[] = {{"none", platform::DitherMethod::None},
                 {"diffusion", platform::DitherMethod::ErrorDiffusion},
                 {"ordered", platform::DitherMethod::Ordered},
                 {"bayer4", platform::DitherMethod::Bayer4},
                 {"bayer8", platform::DitherMethod::Bayer8}};
    for (const auto& n : names)
        if (text == n.name) {
            method = n.method;
            return true;
        }
    // An unknown name complains here, so callers only return kExitUsage and never leave `method`
    // half set.
    Complain("--dither is none, diffusion, ordered, bayer4 or bayer8");
    return false;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush result carries any earlier open or write failure, because a stream's fail state
    // stays set.
    return static_cast<bool>(out.flush());
}

// What `image convert` and `image download` share: the picture converted as the window would, the
// format, drive and name checked. kExitOk or the status to end with.
struct Conversion {
    marlinq::ImageConverter converter;
    marlinq::GraphicFormat format = marlinq::GraphicFormat::Grf;
    marlinq::GraphicEncoding encoding = marlinq::GraphicEncoding::Hex;
    marlinq::Pace pace = marlinq::Pace::Standard;
    std::string drive = "R:";
    std::string name;
};

// Checks every option in turn and stops at the first bad one with kExitUsage, then loads and
// converts the picture into c.converter. positional[1] must exist; RunImage ensures there are
// exactly two positionals. No printer is touched, so both convert and download refuse bad input
// before connecting.
int Prepare(const Arguments& args, Conversion& c) {
    const std::string format = args.Value("--format", "grf");
    if (format != "grf" && format != "png") {
        Complain("--format is grf or png");
        return kExitUsage;
    }
    c.format = format == "png" ? marlinq::GraphicFormat::Png : marlinq::GraphicFormat::Grf;
    const std::string encoding = args.Value("--encoding", "hex");
    // Z64 is refused with PNG because it applies only to GRF graphics.
    if ((encoding != "hex" && encoding != "z64") || (encoding == "z64" && format == "png")) {
        Complain("--encoding is hex or z64 (for GRF graphics)");
        return kExitUsage;
    }
    c.encoding = encoding == "z64" ? marlinq::GraphicEncoding::Z64 : marlinq::GraphicEncoding::Hex;
    const std::string pace = args.Value("--pace", "spec");
    if (pace != "spec" && pace != "off") {
        Complain("--pace is spec or off");
        return kExitUsage;
    }
    c.pace = pace == "off" ? marlinq::Pace::Off : marlinq::Pace::Standard;
    c.drive = args.Value("--drive", "R:");
    if (c.drive != "R:" && c.drive != "E:") {
        Complain("--drive is R: or E:");
        return kExitUsage;
    }
    // A name GraphicNameBytes cannot turn into bytes is refused with the application's own
    // message.
    const std::optional<std::string> name = marlinq::GraphicNameBytes(args.Value("--name"));
    if (!name) {
        Complain(OneLine(Message(321)));
        return kExitUsage;
    }
    c.name = *name;
    int rotation = 0;
    // ParseInt bounds the value to 0..270 and the remainder test leaves only 0, 90, 180 and 270;
    // 45 passes the range but is refused.
    if (args.Has("--rotate") && (!ParseInt(args.Value("--rotate"), 0, 270, rotation) || rotation % 90)) {
        Complain("--rotate is 0, 90, 180 or 270");
        return kExitUsage;
    }
    int width = 0, height = 0;
    if ((args.Has("--width") && !ParseInt(args.Value("--width"), 1, 1000000, width)) ||
        (args.Has("--height") && !ParseInt(args.Value("--height"), 1, 1000000, height))) {
        Complain("--width and --height are whole numbers of dots from 1 (above 2496 taken as 2496)");
        return kExitUsage;
    }
    // With the aspect kept one side sets the other: both given would leave one of them unused.
    if (width && height && args.Has("--keep-aspect")) {
        Complain("--keep-aspect takes --width or --height, not both");
        return kExitUsage;
    }
    platform::DitherMethod dither = platform::DitherMethod::None;
    if (args.Has("--dither") && !ParseDither(args.Value("--dither"), dither))
        return kExitUsage;
    const std::string& path = args.positional[1];
    bool limited = false;
    // Inspect reads the picture and reports through `limited` whether only part of it could be
    // taken, which is a warning rather than a refusal.
    if (!c.converter.Inspect(path, limited)) {
        Complain("not a picture that can be read: " + path);
        return kExitUsage;
    }
    if (limited)
        std::cerr << "marlinq-cli: warning: " << OneLine(Message(322)) << "\n";
    marlinq::ImageConverter& conv = c.converter;
    // The aspect flag and rotation are set before any size is typed in, since TypeWidth and
    // TypeHeight work with these settings in place.
    conv.keepAspect = args.Has("--keep-aspect");
    conv.rotation = rotation;
    conv.dither = dither;
    if (width)
        conv.TypeWidth(width, false);
    // With the aspect kept and a width typed, the height comes from the width, so a typed height
    // would not be applied.
    if (height && !(width && conv.keepAspect))
        conv.TypeHeight(height, false);
    conv.Convert();
    // A conversion that yields no dots counts as an unreadable picture.
    if (conv.converted.Empty()) {
        Complain("not a picture that can be read: " + path);
        return kExitUsage;
    }
    return kExitOk;
}

int ImageConvert(const Arguments& args) {
    // --out is checked before Prepare so a missing output file costs no conversion.
    if (!args.Has("--out")) {
        Complain("image convert needs --out FILE");
        return kExitUsage;
    }
    Conversion c;
    if (const int status = Prepare(args, c); status != kExitOk)
        return status;
    const std::string data = c.converter.DownloadData(c.format, c.drive, c.name, c.encoding);
    // A failed write ends with kExitUsage and the application's message, before any summary is
    // printed.
    if (!WriteFile(args.Value("--out"), data)) {
        Complain(Message(107) + " " + args.Value("--out"));
        return kExitUsage;
    }
    std::cout << "wrote " << data.size() << " bytes (" << c.converter.converted.width << " x "
              << c.converter.converted.height << " dots)\n";
    return kExitOk;
}

// Succeeds only when a printer was identified and its qxSettings is 1; anything else ends with
// kExitFailed after the session connected.
int Connect(const Arguments& args, Session& session) {
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    if (!marlinq::currentPrinter || marlinq::currentPrinter->qxSettings != 1) {
        Complain("the graphic storage needs a QX printer");
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

// The TrafficWatch spans the read, so a failed read is split into a transport fault
// (kExitNoConnection with the watch's reason) and a refused or unreadable listing (kExitFailed
// with the listing's error text).
int ReadStorages(marlinq::GraphicStorage& storage) {
    marlinq::TrafficWatch watch;
    if (storage.ReadStorages())
        return kExitOk;
    if (!watch.Ok()) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    Complain(OneLine(marlinq::ListingErrorText()));
    return kExitFailed;
}

namespace {

std::vector<std::string> Extensions(bool png) {
    // GRF is always listed and PNG only when the firmware offers it.
    return png ? std::vector<std::string>{"GRF", "PNG"} : std::vector<std::string>{"GRF"};
}

// Prepares and checks the picture before connecting, then checks PNG support, reads the storage
// listing, checks that the bitmap fits the drive's free space, and refuses to overwrite an
// existing file unless --yes is given. Only then is the download sent, and the listing is read
// again at the end.
int ImageDownload(const Arguments& args) {
    Conversion c;
    if (const int status = Prepare(args, c); status != kExitOk)
        return status;
    Session session;
    if (const int status = Connect(args, session); status != kExitOk)
        return status;
    const bool png = marlinq::PngOffered();
    if (c.format == marlinq::GraphicFormat::Png && !png) {
        Complain("this printer's firmware does not store PNG graphics");
        return kExitFailed;
    }
    marlinq::GraphicStorage storage;
    storage.extensions = Extensions(png);
    // The storage indexes drives from 0; E: is index 1 and R: is index 0.
    storage.selectedDrive = c.drive == "E:" ? 1 : 0;
    if (const int status = ReadStorages(storage); status != kExitOk)
        return status;
    // The size check uses the converted bitmap's dimensions and the free space shown for the
    // selected drive, so the listing must already be read.
    const marlinq::SizeCheck size = marlinq::CheckDownloadSize(
        marlinq::BitmapBytes(c.converter.converted.width, c.converter.converted.height),
        storage.Shown().freeText);
    if (!size.fits) {
        Complain(OneLine(marlinq::SizeWarningText(size)));
        return kExitUsage;
    }
    const std::string file = c.name + (c.format == marlinq::GraphicFormat::Png ? ".PNG" : ".GRF");
    // An existing file with the same name needs --yes; without it the command ends with kExitUsage
    // before sending anything.
    if (storage.Exists(file) && !args.Has("--yes")) {
        Complain(OneLine(Message(327) + "\n" + Message(328) + file) + "; add --yes to overwrite");
        return kExitUsage;
    }
    const std::string data = c.converter.DownloadData(c.format, c.drive, c.name, c.encoding);
    marlinq::TrafficWatch watch;
    // Any result other than Done is reported through the watch that was started just before the
    // send.
    if (marlinq::SendGraphic(data, Progress("storing " + c.drive + file), nullptr, c.pace) !=
        marlinq::SendResult::Done) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    std::cout << Message(237) << " " << c.drive << file << " (" << data.size() << " bytes)\n";
    // A mobile printer shows a new file only in its second listing.
    if (marlinq::currentPrinter->family == 201)
        if (const int status = ReadStorages(storage); status != kExitOk)
            return status;
    // The final listing makes sure the printer answers after the download, and its status becomes
    // the command's exit status.
    return ReadStorages(storage);
}

} // namespace

// Walks every drive by moving selectedDrive, so it is left on the last drive afterwards. The text
// output lists one line per file and then one free-space line per drive. The JSON output is
// {"files":[...],"freeKb":{DRIVE:N,...}}.
int StorageList(const Arguments& args, marlinq::GraphicStorage& storage) {
    const bool json = args.Has("--json");
    std::string files, free;
    for (int d = 0; d < static_cast<int>(storage.drives.size()); ++d) {
        storage.selectedDrive = d;
        const marlinq::DriveListing listing = storage.Shown();
        const std::string& drive = storage.drives[static_cast<std::size_t>(d)];
        for (const marlinq::StorageRow& row : listing.rows) {
            if (json)
                files += std::string(files.empty() ? "" : ",") + "{\"drive\":" + JsonString(row.drive) +
                         ",\"file\":" + JsonString(row.file) + ",\"kb\":" + std::to_string(row.sizeKb) + "}";
            else
                files += row.drive + " " + row.file + " " + std::to_string(row.sizeKb) + " KB\n";
        }
        // "N/A" marks a drive whose free space is unknown. It becomes null in JSON and is printed
        // without " KB" in text; any other free text goes into JSON unquoted, as a number.
        const bool known = listing.freeText != "N/A";
        if (json)
            free += std::string(free.empty() ? "" : ",") + JsonString(drive) + ":" +
                    (known ? listing.freeText : "null");
        else
            free += drive + " free " + listing.freeText + (known ? " KB" : "") + "\n";
    }
    if (json)
        std::cout << "{\"files\":[" << files << "],\"freeKb\":{" << free << "}}\n";
    else
        std::cout << files << free;
    return kExitOk;
}

namespace {

// "R:LOGO.GRF" into a row; false when it names no drive and file.
bool RowOf(const std::string& text, marlinq::StorageRow& row) {
    // Nothing that could end the format early or start another command.
    if (text.size() < 4 || text[1] != ':' || text.find_first_of("^~\r\n,") != std::string::npos)
        return false;
    // The drive is uppercased so "r:logo.grf" gives drive "R:"; the file keeps its case, here
    // "logo.grf".
    row.drive = text.substr(0, 2);
    for (char& ch : row.drive)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    row.file = text.substr(2);
    // A form such as "C:X.GRF" parses but is refused, because only R: and E: are accepted.
    return row.drive == "R:" || row.drive == "E:";
}

} // namespace

int RunImage(const Arguments& args) {
    const std::string& action = args.positional[0];
    // Exactly two positionals are taken, the action and the picture path, which Prepare reads as
    // positional[1].
    if ((action != "convert" && action != "download") || args.positional.size() != 2) {
        Complain("usage: marlinq-cli " + std::string(FindCommand("image")->usage));
        return kExitUsage;
    }
    return action == "convert" ? ImageConvert(args) : ImageDownload(args);
}

int RunStorage(const Arguments& args) {
    const std::string& action = args.positional[0];
    const bool list = action == "list";
    // list takes no file names, while remove and print take at least one, so `list` must match a
    // single positional.
    if ((!list && action != "remove" && action != "print") || (list != (args.positional.size() == 1))) {
        Complain("usage: marlinq-cli --port KIND:NAME " + std::string(FindCommand("storage")->usage));
        return kExitUsage;
    }
    std::vector<marlinq::StorageRow> rows;
    // Every name is parsed before connecting, so one bad name stops the command before the printer
    // is touched.
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        marlinq::StorageRow row;
        if (!RowOf(args.positional[i], row)) {
            Complain("a stored graphic is named DRIVE:FILE, such as R:LOGO.GRF: " + args.positional[i]);
            return kExitUsage;
        }
        rows.push_back(row);
    }
    Session session;
    if (const int status = Connect(args, session); status != kExitOk)
        return status;
    marlinq::GraphicStorage storage;
    storage.extensions = Extensions(marlinq::PngOffered());
    if (const int status = ReadStorages(storage); status != kExitOk)
        return status;
    if (list)
        return StorageList(args, storage);
    // The printer takes a removal or recall of a name it lacks without a word: ask the listing.
    for (marlinq::StorageRow& row : rows) {
        // Each name picks its own drive index before the Exists check and before the listing is
        // read.
        storage.selectedDrive = row.drive == "E:" ? 1 : 0;
        if (!storage.Exists(row.file)) {
            Complain("no such file on the printer: " + row.drive + row.file);
            return kExitFailed;
        }
        // The name goes out as the printer lists it.
        for (const marlinq::StorageRow& listed : storage.Shown().rows)
            if (listed.file.size() == row.file.size() &&
                std::equal(listed.file.begin(), listed.file.end(), row.file.begin(), [](char a, char b) {
                    // Compares without regard to case; on a match the file name is replaced with
                    // the listing's own spelling.
                    return std::toupper(static_cast<unsigned char>(a)) ==
                           std::toupper(static_cast<unsigned char>(b));
                }))
                row.file = listed.file;
    }
    marlinq::TrafficWatch watch;
    // The watch spans the command; a failure with the watch still Ok is the printer's refusal
    // (kExitFailed), otherwise a transport fault (kExitNoConnection).
    const bool ok = action == "remove" ? storage.Remove(rows) : storage.TestPrint(rows);
    if (!ok) {
        Complain(watch.Ok() ? OneLine(marlinq::ListingErrorText()) : watch.Reason());
        return watch.Ok() ? kExitFailed : kExitNoConnection;
    }
    return kExitOk;
}

int RunPcx(const Arguments& args) {
    const std::string& action = args.positional[0];
    const std::size_t n = args.positional.size();
    // The accepted forms are store FILE, delete NAME or delete --all (one but not both), info with
    // no argument, and recall NAME.
    const bool ok = (action == "store" && n == 2) || (action == "delete" && (n == 2) != args.Has("--all")) ||
                    (action == "info" && n == 1) || (action == "recall" && n == 2);
    if (!ok) {
        Complain("usage: marlinq-cli --port KIND:NAME " + std::string(FindCommand("pcx")->usage));
        return kExitUsage;
    }
    // For delete and recall the second positional is the image name. For store it is the file
    // path, and the name is replaced below.
    std::string name = n == 2 ? args.positional[1] : "";
    std::vector<std::uint8_t> bytes;
    if (action == "store") {
        platform::DitherMethod dither = platform::DitherMethod::None;
        if (args.Has("--dither") && !ParseDither(args.Value("--dither"), dither))
            return kExitUsage;
        const std::string& path = args.positional[1];
        // An empty result from PcxStoreBytes means the file could not be read or converted, and is
        // reported with the application's message and the path.
        const auto stored = marlinq::PcxStoreBytes(path, dither);
        if (!stored) {
            Complain(Message(107) + " " + path);
            return kExitUsage;
        }
        bytes = std::move(*stored);
        name = args.Value("--name");
        // Without --name the file title gives it; 8 characters fit every printer (10 on QX ones).
        if (!args.Has("--name"))
            name = marlinq::PcxDefaultName(std::filesystem::path(path).filename().string(), 0);
    }
    // An empty name, as with info or delete --all, skips the check.
    if (!name.empty() && !marlinq::ValidPcxName(name)) {
        Complain("an image name must not hold a quote or a control character");
        return kExitUsage;
    }
    std::string x = args.Value("--x", "0"), y = args.Value("--y", "0");
    int unused = 0;
    // --x and --y are only checked for a range here; the texts themselves go into the recall
    // command unchanged.
    if (action == "recall" && (!ParseInt(x, -99999, 99999, unused) || !ParseInt(y, -99999, 99999, unused))) {
        Complain("--x and --y are whole numbers");
        return kExitUsage;
    }
    // With --prn the data is written to a file and no printer is connected.
    if (action == "store" && args.Has("--prn")) {
        if (!marlinq::WritePcxPrnFile(args.Value("--prn"), bytes, name, false)) {
            Complain(Message(107) + " " + args.Value("--prn"));
            return kExitUsage;
        }
        std::cout << Message(283) << "\n";
        return kExitOk;
    }
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    marlinq::TrafficWatch watch;
    bool sent = false;
    // Store sends the image bytes with progress; delete, info and recall each send one command
    // text.
    if (action == "store")
        sent = marlinq::SendPcxStore(bytes, name, Progress("storing " + name)) == marlinq::SendResult::Done;
    else if (action == "delete")
        sent = marlinq::SendPcxCommand(args.Has("--all") ? std::string(marlinq::kPcxDeleteAll)
                                                         : marlinq::PcxDeleteCommand(name));
    else if (action == "info")
        sent = marlinq::SendPcxCommand(marlinq::kPcxInformation);
    else
        sent = marlinq::SendPcxCommand(marlinq::PcxRecallCommand(x, y, name));
    if (!sent) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    // Only store reports what was sent; the other actions succeed silently.
    if (action == "store")
        std::cout << Message(146) << " " << name << " (" << bytes.size() << " bytes)\n";
    return kExitOk;
}

} // namespace cli
