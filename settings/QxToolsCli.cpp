/*
 * Runs the QX clock, sound-clip, print-quality and maintenance commands from a command line. Each
 * Run function first repeats its Check, which tests only the words and options, then requires a
 * connected QX printer through the global currentPrinter record and any feature flag the tool
 * needs. Only then does it fill a page or worker object and send. A TrafficWatch is created just
 * before each send so that a link failure can be reported with its reason. PageOutcome values are
 * turned into the status numbers by Outcome.
 */
#include "settings/QxToolsCli.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "settings/PrintQuality.h"
#include "settings/QxClockPage.h"
#include "settings/QxMaintenance.h"
#include "settings/SettingTexts.h"
#include "settings/SettingsCliValues.h"
#include "settings/SoundClip.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <thread>

namespace marlinq {

namespace {

// The numbers every Check and Run returns; kLinkFailed comes only from a Run, after something was
// sent.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// Fails both when no printer is identified and when its record is not of the QX generation;
// callers report either case as a usage error.
bool IsQx(std::string& error) {
    if (currentPrinter && currentPrinter->qxSettings == 1)
        return true;
    error = "this command serves QX printers only";
    return false;
}

// The status of a write, with the watch's reason when the link failed.
int Outcome(PageOutcome outcome, const TrafficWatch& watch, std::string& error) {
    // Done gives 0 and LinkFailed gives 3, with a generic text when the watch saw no fault. Any
    // other outcome gives 1, so callers that treat Refused differently must test it before
    // calling.
    if (outcome == PageOutcome::Done)
        return kOk;
    if (outcome == PageOutcome::LinkFailed) {
        error = watch.Ok() ? "the printer stopped answering" : watch.Reason();
        return kLinkFailed;
    }
    return kFailed;
}

// Only '\n' is replaced, so a multi-line string-table text fits the single error line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

} // namespace

// Clock.

int CheckClockCommand(const std::vector<std::string>& words, std::string& error) {
    // Holds the parse result only so the time's form can be checked; Run parses again into the
    // page.
    ClockTime t;
    // Accepts "set", "set now" or "set" with one time ParseClockTime accepts. "set tomorrow", a
    // bare "clock" or three words all give kUsage.
    if (words.empty() || words[0] != "set" || words.size() > 2 ||
        (words.size() == 2 && words[1] != "now" && !ParseClockTime(words[1], t))) {
        error = "use: clock set [now|YYYY-MM-DDTHH:MM:SS] (a real date of 2000 to 2099, 24-hour time)";
        return kUsage;
    }
    return kOk;
}

int RunClockCommand(const std::vector<std::string>& words, std::ostream& out, std::string& error) {
    if (const int status = CheckClockCommand(words, error); status != kOk)
        return status;
    if (!IsQx(error))
        return kUsage;
    // Safe to dereference because IsQx has just confirmed a printer record.
    if (!currentPrinter->hasClock) {
        error = "this printer has no real-time clock";
        return kUsage;
    }
    QxClockPage page;
    page.setClock = true;
    // With no second word or "now", the time comes from TimeToSend. Otherwise the parse cannot
    // fail, because Check accepted the same text.
    page.useComputerClock = words.size() < 2 || words[1] == "now";
    if (!page.useComputerClock)
        ParseClockTime(words[1], page.chosen);
    else
        page.chosen = page.TimeToSend();
    page.useComputerClock = false; // the time shown is the time sent
    // Created before Send so it observes the traffic of this write.
    TrafficWatch watch;
    const int status = Outcome(page.Send(), watch, error);
    if (status == kOk) {
        char text[32];
        const ClockTime& t = page.chosen;
        // Prints the values actually sent, zero-padded, for example 9:05:03 as 09:05:03.
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                      t.minute, t.second);
        out << "clock set to " << text << "\n";
    }
    return status;
}

// Sound clips.

int CheckSoundCommand(const std::vector<std::string>& words, const QxToolOptions& options,
                      std::string& error) {
    int category = 0;
    // "download" takes exactly one file argument and "restore" takes none; any other word count is
    // a usage error.
    const bool download = !words.empty() && words[0] == "download" && words.size() == 2;
    const bool restore = !words.empty() && words[0] == "restore" && words.size() == 1;
    if (!download && !restore) {
        error = "use: sound download FILE --category 1..4 | sound restore --category 1..4";
        return kUsage;
    }
    // The parsed number is discarded here. Run converts the same text again with stoi and relies
    // on this range check.
    if (!cli_values::ParseIntIn(options.category, 1, kSoundCategories, category)) {
        error = "--category takes 1 (Cover Open), 2 (Paper Empty), 3 (TPH Overheat) or 4 (Auto Cutter Error)";
        return kUsage;
    }
    if (download) {
        // The file is checked before a printer is known, so a clip that is too large is rejected
        // without connecting. The size limit gets its own text from the string table.
        const ClipFile file = CheckClipFile(words[1]);
        if (file.check == ClipFile::Check::TooLarge) {
            error = OneLine(SettingText(315));
            return kUsage;
        }
        if (file.check != ClipFile::Check::Ok) {
            error = "cannot read \"" + words[1] + "\"";
            return kUsage;
        }
    }
    return kOk;
}

int RunSoundCommand(const std::vector<std::string>& words, const QxToolOptions& options, std::ostream& out,
                    std::string& error) {
    if (const int status = CheckSoundCommand(words, options, error); status != kOk)
        return status;
    if (!IsQx(error))
        return kUsage;
    if (!currentPrinter->hasMp3) {
        error = "this printer plays no sound clips";
        return kUsage;
    }
    // Cannot throw, because CheckSoundCommand already accepted the text as 1 to kSoundCategories.
    const int type = std::stoi(options.category);
    std::vector<std::uint8_t> clip;
    if (words[0] == "download") {
        // The file is read again here, so it can still fail if it changed after the check.
        if (!ReadClipFile(words[1], clip)) {
            error = "cannot read \"" + words[1] + "\" or it is 2 MB or more";
            return kUsage;
        }
    } else {
        // "restore" sends the built-in clip of the chosen category.
        const auto builtIn = BuiltInClip(type);
        clip.assign(builtIn.begin(), builtIn.end());
    }
    SoundTransferWorker worker;
    // The worker is told whether the shared connection is Ethernet.
    worker.Start(SoundClipPacket(type, clip), CCommonPort::Instance().interfaceKind == kInterfaceEthernet);
    // Polls every 100 ms and hands the transfer's position and range to the optional progress
    // callback.
    while (!worker.Finished()) {
        if (options.progress)
            options.progress(worker.Transfer().position.load(), worker.Transfer().range.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const SoundTransfer::Result result = worker.Take();
    // The last report passes the range as both values, so a progress display ends full whatever
    // the result.
    if (options.progress)
        options.progress(worker.Transfer().range.load(), worker.Transfer().range.load());
    // NotConfirmed and every other failure count as link failures; only Done succeeds.
    switch (result) {
    case SoundTransfer::Result::Done:
        out << SettingText(237) << "\n";
        return kOk;
    case SoundTransfer::Result::NotConfirmed:
        error = OneLine(SettingText(279));
        return kLinkFailed;
    default:
        error = "the clip did not reach the printer";
        return kLinkFailed;
    }
}

// Print quality.

namespace {

// Matches the exact decimal text of a kLabelCounts entry, so "012" or " 12" is not found; gives
// the entry's index or -1.
int CountPosition(const std::string& count) {
    for (std::size_t i = 0; i < std::size(kLabelCounts); ++i)
        if (count == std::to_string(kLabelCounts[i]))
            return static_cast<int>(i);
    return -1;
}

// Reads two capital letters in base 26: "AA" is 0, "AF" is 5, "BA" is 26. Lower case or any other
// length gives -1.
int IdentifierIndex(const std::string& id) {
    if (id.size() != 2 || id[0] < 'A' || id[0] > 'Z' || id[1] < 'A' || id[1] > 'Z')
        return -1;
    return (id[0] - 'A') * 26 + (id[1] - 'A');
}

} // namespace

// A valid line is exactly one word, "print" or "set", with either --count or both --speed and
// --darkness, never both kinds. "print" takes no --id or --save, and "set" needs --id exactly when
// --count is given.
int CheckQualityCommand(const std::vector<std::string>& words, const QxToolOptions& o, std::string& error) {
    const bool print = words.size() == 1 && words[0] == "print";
    const bool set = words.size() == 1 && words[0] == "set";
    const bool automatic = !o.count.empty();
    const bool manual = !o.speed.empty() || !o.darkness.empty();
    int darkness = 0;
    if ((!print && !set) || automatic == manual || (manual && (o.speed.empty() || o.darkness.empty())) ||
        (print && (!o.id.empty() || !o.save.empty())) || (set && automatic != !o.id.empty())) {
        error = "use: quality print --count N | --speed S --darkness D; "
                "quality set --id AF --count N | --speed S --darkness D [--save FILE.zpl]";
        return kUsage;
    }
    if (automatic && CountPosition(o.count) < 0) {
        error = "--count takes 12, 18, 24, 30 or 36";
        return kUsage;
    }
    // Speed is not checked here; Run matches it against the printer's own list.
    if (manual && !cli_values::ParseIntIn(o.darkness, 0, 30, darkness)) {
        error = "--darkness takes 0 to 30";
        return kUsage;
    }
    if (set && automatic) {
        const int index = IdentifierIndex(o.id);
        // The identifier must lie inside the grid. With --count 12 the last one is index 11, "AL",
        // so "AM" is rejected.
        if (index < 0 || index >= std::stoi(o.count)) {
            error = "--id takes a label identifier of the grid (AA to " +
                    LabelIdentifier(std::stoi(o.count) - 1) + ")";
            return kUsage;
        }
    }
    return kOk;
}

namespace {

// Hands the --save file to the window logic where the desktop asks with a dialog.
class SaveFilePrompts final : public Prompts {
public:
    // Forwards every prompt to the outer prompts except the save dialog, which it answers with the
    // --save path, ignoring filter and name.
    SaveFilePrompts(Prompts& outer, std::string path) : m_outer(outer), m_path(std::move(path)) {}
    void ShowMessage(int number, Icon icon) override { m_outer.ShowMessage(number, icon); }
    bool AskYesNo(int number) override { return m_outer.AskYesNo(number); }
    std::string ChooseOpenFile(const std::string& filter) override { return m_outer.ChooseOpenFile(filter); }
    std::string ChooseSaveFile(const std::string&, const std::string&) override { return m_path; }
    void WaitCursor(bool on) override { m_outer.WaitCursor(on); }

private:
    Prompts& m_outer;
    std::string m_path;
};

} // namespace

int RunQualityCommand(const std::vector<std::string>& words, const QxToolOptions& o, std::ostream& out,
                      std::string& error) {
    if (const int status = CheckQualityCommand(words, o, error); status != kOk)
        return status;
    if (!IsQx(error))
        return kUsage;
    PrintQuality q;
    // Check guarantees that no --count means both speed and darkness were given.
    q.manual = o.count.empty();
    if (q.manual) {
        // A whole-number speed gets ".0" so "4" matches a list entry "4.0", while "4.5" is
        // compared unchanged. The loop has no break, so with duplicate entries the last index
        // wins.
        const std::string wanted = o.speed.find('.') == std::string::npos ? o.speed + ".0" : o.speed;
        q.speed = -1;
        for (std::size_t i = 0; i < q.speeds.size(); ++i)
            if (q.speeds[i] == wanted)
                q.speed = static_cast<int>(i);
        if (q.speed < 0) {
            error = "this printer offers the speeds " + kvx::Narrow(currentPrinter->speedList);
            return kUsage;
        }
        q.darkness = std::stoi(o.darkness);
    } else {
        // CountPosition cannot be -1 here because Check tested the same text. The identifier is
        // set only for "set", the one case where --id is allowed.
        q.countPosition = CountPosition(o.count);
        if (!o.id.empty())
            q.identifier = IdentifierIndex(o.id);
    }
    TrafficWatch watch;
    if (words[0] == "print") {
        // Counted before printing: one label in manual mode, otherwise the size of the grid built
        // from the count and the printer's speeds.
        const std::size_t labels = q.manual ? 1 : SampleGrid(q.countPosition, q.speeds).size();
        if (!q.PrintSamples()) {
            error = watch.Reason();
            return kLinkFailed;
        }
        out << labels << " sample label(s) printed\n"
            << "the printer's own darkness (" << q.restoredDarkness << ") and speed (" << q.restoredSpeed
            << ") were put back\n";
        return kOk;
    }
    SampleLabel label;
    // The identifier can pass Check yet be missing from the grid the printer's speed list actually
    // yields.
    if (!q.Chosen(label)) {
        error = "label " + o.id + " is not printed in this grid of " + o.count + " labels over " +
                std::to_string(q.speeds.size()) + " speeds";
        return kUsage;
    }
    // The scope puts the path-answering prompts in place for SetToPrinter, whose save dialog then
    // gets the --save file.
    q.saveToFile = !o.save.empty();
    SaveFilePrompts prompts(CurrentPrompts(), o.save);
    ScopedPrompts scope(prompts);
    const PageOutcome outcome = q.SetToPrinter();
    // A refused outcome here means the file could not be written, and the printer got nothing.
    if (outcome == PageOutcome::Refused) {
        error = "cannot write \"" + o.save + "\"; nothing was sent";
        return kUsage;
    }
    const int status = Outcome(outcome, watch, error);
    if (status == kOk)
        out << "speed=" << label.speed << "\ndarkness=" << label.darkness << "\n";
    return status;
}

// Maintenance.

int CheckMaintenanceCommand(const std::vector<std::string>& words, bool yes, std::string& error) {
    // The word must name a MaintenanceAction; the same lookup is repeated in Run.
    if (words.size() != 1 || !MaintenanceActionNamed(words[0])) {
        error = "use: maintenance config|objects|calibrate|factory-reset|diag-enter|diag-exit [--yes]";
        return kUsage;
    }
    // The window asks first; a command line says so up front.
    if (*MaintenanceActionNamed(words[0]) == MaintenanceAction::FactoryReset && !yes) {
        error = "factory-reset sets every setting of the printer back to its factory value; add --yes to do "
                "it; nothing was sent";
        return kUsage;
    }
    return kOk;
}

int RunMaintenanceCommand(const std::vector<std::string>& words, bool yes, std::string& error) {
    if (const int status = CheckMaintenanceCommand(words, yes, error); status != kOk)
        return status;
    if (!IsQx(error))
        return kUsage;
    TrafficWatch watch;
    // Refused is reported with kDiagnosticsRefusal as a usage error; other outcomes go through
    // Outcome.
    const PageOutcome outcome = RunMaintenance(*MaintenanceActionNamed(words[0]));
    if (outcome == PageOutcome::Refused) {
        error = kDiagnosticsRefusal;
        return kUsage;
    }
    return Outcome(outcome, watch, error);
}

} // namespace marlinq
