/*
 * Runs "settings get|set PAGE" for the basic, advanced, emulation, power, language and interface
 * pages. RunSettingsCommand wraps the run in a TrafficWatch and turns a broken link into status 3
 * with the watch's reason. RunChecked checks the form and that the model offers the page, then
 * dispatches to a Get function or a Set function. Get functions read and print named values. Set
 * functions validate against the printer, stop there when only checking, and then write. They
 * either mark just the named items in an apply mask or read the page first, so unnamed settings
 * keep the printer's values.
 */
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "settings/LanguageSetting.h"
#include "settings/MeasureUnit.h"
#include "settings/QxAdvancedPage.h"
#include "settings/QxBasicPage.h"
#include "settings/QxEmulationPage.h"
#include "settings/QxPowerPage.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingLimits.h"
#include "settings/SettingsCli.h"
#include "settings/SettingsCliInterface.h"
#include "settings/SettingsCliValues.h"

#include <cstdio>
#include <ostream>

namespace marlinq {

using cli_values::Assignments;
using cli_values::ChoiceIndex;
using cli_values::NamedValues;
using cli_values::ParseFlag;

namespace {

// Codes 0 to 2 follow SettingsCli.h; 3 marks a link failure, which RunSettingsCommand turns into a
// message.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// An index outside the list, including -1 for an unread value, shows as "".
std::string Choice(const std::vector<const char*>& words, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < words.size()
               ? words[static_cast<std::size_t>(index)]
               : "";
}

// Formats a value already in the given unit: 2.0 in inches shows as "2.00in", 50.8 in millimetres
// as "50.8mm", and 406.0 in dots as "406".
std::string FormatLength(float value, MeasureUnit unit) {
    char text[48];
    if (unit == MeasureUnit::Inch)
        std::snprintf(text, sizeof text, "%.2fin", static_cast<double>(value));
    else if (unit == MeasureUnit::Mm)
        std::snprintf(text, sizeof text, "%.1fmm", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// Any unit word other than inch or mm, including an unknown one, gives dots.
MeasureUnit UnitNamed(const std::string& unit) {
    return unit == "inch" ? MeasureUnit::Inch : unit == "mm" ? MeasureUnit::Mm : MeasureUnit::Dots;
}

// Returns nullopt for every key that is not a length, which lets SetBasic's length loops skip such
// keys.
std::optional<QxBasicPage::Item> LengthItem(const std::string& key) {
    if (key == "width")
        return QxBasicPage::Width;
    if (key == "height")
        return QxBasicPage::Height;
    if (key == "tearoff")
        return QxBasicPage::TearOff;
    if (key == "offset")
        return QxBasicPage::PrintOffset;
    return std::nullopt;
}

int GetBasic(const SettingsCliOptions& options, std::ostream& out) {
    QxBasicPage page;
    // The unit is set before Read, and the page's own unit then drives the formatting of every
    // length below.
    page.SetUnit(static_cast<int>(UnitNamed(options.unit)));
    if (!page.Read())
        return kLinkFailed;
    NamedValues v;
    v.Add("unit", UnitWord(page.unit));
    v.Add("width", FormatLength(page.width, page.unit));
    v.Add("height", FormatLength(page.height, page.unit));
    v.Add("orientation", Choice(cli_values::kOrientationWords, page.orientation));
    // A negative speed shows as ""; otherwise the index picks the printer's own speed text.
    v.Add("speed", page.speed >= 0 ? page.speeds[static_cast<std::size_t>(page.speed)] : "");
    v.Add("darkness", page.darkness >= 0 ? std::to_string(page.darkness) : "");
    v.Add("mode", Choice(cli_values::kPrintModeWords, page.printMode));
    v.Add("media", Choice(cli_values::kMediaWords, page.mediaType));
    v.Add("tearoff", FormatLength(page.tearOff, page.unit));
    v.Add("offset", FormatLength(page.printOffset, page.unit));
    for (const cli_values::LockKey& k : cli_values::kLockKeys)
        v.Add(k.key, page.lock[static_cast<std::size_t>(k.item)] ? "1" : "0", false);
    out << v.Text(options.json);
    return kOk;
}

int SetBasic(const Assignments& assignments, const SettingsCliOptions& options, std::string& error) {
    QxBasicPage page;
    // With the mask cleared, Write sends only the items that the loops below mark.
    page.apply.fill(false);
    const int dpi = page.Dpi();
    // The speed must be one the printer offers; checked before anything goes out.
    for (const auto& [key, value] : assignments) {
        if (key != "speed")
            continue;
        // A value without a dot gets ".0" appended, so "4" is looked up as "4.0", while "4.5" is
        // looked up as given.
        const std::string wanted = value.find('.') == std::string::npos ? value + ".0" : value;
        for (std::size_t i = 0; i < page.speeds.size(); ++i)
            if (page.speeds[i] == wanted)
                page.speed = static_cast<int>(i);
        // If no entry matched, speed is still negative, and the printer's own speed list is
        // quoted.
        if (page.speed < 0) {
            error = "this printer offers the speeds " + kvx::Narrow(currentPrinter->speedList);
            return kUsage;
        }
        page.apply[QxBasicPage::Speed] = true;
    }
    // Lengths the window could not take, or that this printer cannot print, never leave.
    for (const auto& [key, value] : assignments) {
        const auto item = LengthItem(key);
        if (!item)
            continue;
        const TypedLength length = *ParseTypedLength(value);
        // Limits depend on the item and the printer's dpi; the message gives them in dots and in
        // inches. With 203 dpi and a maximum of 832 dots, it shows "4.10in".
        if (const auto limit = LengthOutsideLimit(*item, length.value, length.unit, dpi)) {
            error = key + " takes " + std::to_string(limit->minDots) + " to " +
                    std::to_string(limit->maxDots) + " dots on this printer (" +
                    FormatLength(static_cast<float>(limit->minDots) / dpi, MeasureUnit::Inch) + " to " +
                    FormatLength(static_cast<float>(limit->maxDots) / dpi, MeasureUnit::Inch) + ")";
            return kUsage;
        }
    }
    // Check-only ends after both checks, before the lock query talks to the printer.
    if (options.checkOnly)
        return kOk;
    // Locks the command does not name stay as the printer has them.
    {
        // The lock query runs inside its own watch and label-mode scope, and both end before
        // Write.
        TrafficWatch watch;
        LabelModeScope wrap;
        const auto mask = QxLockQuery();
        if (!mask) {
            // Writing on would unlock every setting the printer has locked.
            error =
                watch.Ok() ? "the printer's lock reply was too short; nothing was changed" : watch.Reason();
            return watch.Ok() ? kFailed : kLinkFailed;
        }
        // The printer's current locks are copied in, so only the lock keys that are named below
        // change.
        for (const cli_values::LockKey& k : cli_values::kLockKeys)
            page.lock[static_cast<std::size_t>(k.item)] = LockBit(*mask, k.item);
    }
    for (const auto& [key, value] : assignments) {
        bool flag = false;
        if (const auto item = LengthItem(key)) {
            const TypedLength length = *ParseTypedLength(value);
            // Every length becomes dots whatever unit was typed, so 406, 2in and 50.8mm name the
            // same length on a 203-dpi printer.
            const float dots = static_cast<float>(ToDots(length.value, length.unit, dpi));
            (*item == QxBasicPage::Width     ? page.width
             : *item == QxBasicPage::Height  ? page.height
             : *item == QxBasicPage::TearOff ? page.tearOff
                                             : page.printOffset) = dots;
            page.apply[*item] = true;
        } else if (key == "orientation") {
            page.orientation = ChoiceIndex(cli_values::kOrientationWords, value);
            page.apply[QxBasicPage::Orientation] = true;
        } else if (key == "darkness") {
            page.darkness = std::stoi(value);
            page.apply[QxBasicPage::Darkness] = true;
        } else if (key == "mode") {
            page.printMode = ChoiceIndex(cli_values::kPrintModeWords, value);
            page.apply[QxBasicPage::PrintMode] = true;
        } else if (key == "media") {
            page.mediaType = ChoiceIndex(cli_values::kMediaWords, value);
            page.apply[QxBasicPage::MediaType] = true;
        } else if (ParseFlag(value, flag)) {
            for (const cli_values::LockKey& k : cli_values::kLockKeys)
                if (key == k.key)
                    page.lock[static_cast<std::size_t>(k.item)] = flag;
        }
    }
    return page.Write() ? kOk : kLinkFailed;
}

int GetAdvanced(const SettingsCliOptions& options, std::ostream& out) {
    QxAdvancedPage page;
    if (!page.Read())
        return kLinkFailed;
    NamedValues v;
    v.Add("handling", Choice(cli_values::kHandlingWords, page.mediaHandling));
    v.Add("feed", Choice(cli_values::kFeedWords, page.mediaFeed));
    out << v.Text(options.json);
    return kOk;
}

int SetAdvanced(const Assignments& assignments, const SettingsCliOptions& options, std::string& error) {
    QxAdvancedPage page;
    // With the mask cleared, only the named items are written.
    page.apply.fill(false);
    for (const auto& [key, value] : assignments)
        if (key == "handling" &&
            !MediaHandlingOffered(ChoiceIndex(cli_values::kHandlingWords, value), page.peelOffOffered)) {
            error = "this printer has no peel-off unit";
            return kUsage;
        }
    if (options.checkOnly)
        return kOk;
    for (const auto& [key, value] : assignments) {
        bool flag = false;
        if (key == "handling") {
            page.mediaHandling = ChoiceIndex(cli_values::kHandlingWords, value);
            page.apply[QxAdvancedPage::MediaHandling] = true;
        } else if (key == "feed") {
            page.mediaFeed = ChoiceIndex(cli_values::kFeedWords, value);
            page.apply[QxAdvancedPage::MediaFeed] = true;
        } else if (key == "mirror" && ParseFlag(value, flag)) {
            page.mirror = flag;
            page.apply[QxAdvancedPage::Mirror] = true;
        }
    }
    return page.Write() ? kOk : kLinkFailed;
}

int GetEmulation(const SettingsCliOptions& options, std::ostream& out) {
    QxEmulationPage page;
    if (!page.Read())
        return kLinkFailed;
    NamedValues v;
    v.Add("emulation", Choice(cli_values::kEmulationWords, page.emulation));
    out << v.Text(options.json);
    return kOk;
}

// Only the first assignment's value is used. The yes option answers the page's question, and a
// declined switch returns 1.
int SetEmulation(const Assignments& assignments, const SettingsCliOptions& options, std::ostream& out) {
    if (options.checkOnly)
        return kOk;
    QxEmulationPage page;
    page.emulation = ChoiceIndex(cli_values::kEmulationWords, assignments.front().second);
    const auto outcome = page.Write([&] { return options.yes; });
    if (outcome == QxEmulationPage::Outcome::Declined)
        return kFailed;
    if (outcome == QxEmulationPage::Outcome::LinkFailed)
        return kLinkFailed;
    // The after-reboot note is added only when the printer switched to receipt.
    out << QxEmulationPage::kSuccess << "\n";
    if (outcome == QxEmulationPage::Outcome::SwitchedToReceipt)
        out << QxEmulationPage::kAfterReboot << "\n";
    return kOk;
}

void PowerValues(const QxPowerPage& page, NamedValues& v) {
    v.Add("poweroff", Choice(cli_values::kEnableWords, page.powerOff));
    v.Add("poweroff.time", std::to_string(page.powerOffMinutes), false);
    v.Add("powersave", Choice(cli_values::kEnableWords, page.powerSave));
    v.Add("powersave.time", std::to_string(page.powerSaveSeconds), false);
}

int GetPower(const SettingsCliOptions& options, std::ostream& out) {
    QxPowerPage page;
    if (!page.Read())
        return kLinkFailed;
    NamedValues v;
    PowerValues(page, v);
    out << v.Text(options.json);
    return kOk;
}

int SetPower(const Assignments& assignments, const SettingsCliOptions& options, std::string& error) {
    if (options.checkOnly)
        return kOk;
    // The page writes all four values: the ones not named keep what the printer has.
    QxPowerPage page;
    if (!page.Read())
        return kLinkFailed;
    for (const auto& [key, value] : assignments) {
        if (key == "poweroff")
            page.powerOff = ChoiceIndex(cli_values::kEnableWords, value);
        else if (key == "powersave")
            page.powerSave = ChoiceIndex(cli_values::kEnableWords, value);
        else if (key == "poweroff.time")
            page.powerOffMinutes = std::stoi(value);
        else if (key == "powersave.time")
            page.powerSaveSeconds = std::stoi(value);
    }
    // Refused means an unnamed time held by the printer is out of range, and nothing was sent.
    const PageOutcome outcome = page.Write();
    if (outcome == PageOutcome::LinkFailed)
        return kLinkFailed;
    if (outcome == PageOutcome::Refused) {
        error = "the printer's other power time is out of range (poweroff.time 1-90, powersave.time 10-255); "
                "name both times; nothing was sent";
        return kFailed;
    }
    return kOk;
}

void LanguageValues(const LanguageSetting& page, NamedValues& v) {
    // An out-of-range index gives an empty name, while the index itself is still shown.
    auto name = [](const std::vector<std::string>& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)]
                   : std::string();
    };
    v.Add("codepage", std::to_string(page.codePageIndex), false);
    v.Add("codepage.name", name(page.codePages, page.codePageIndex));
    v.Add("ics", std::to_string(page.icsIndex), false);
    v.Add("ics.name", name(page.icsList, page.icsIndex));
    // The lock key appears only on QX printers, matching SetLanguage's refusal of it elsewhere.
    if (page.qx)
        v.Add("lock", page.lock ? "1" : "0", false);
}

int GetLanguage(const SettingsCliOptions& options, std::ostream& out) {
    LanguageSetting page;
    if (!page.Get())
        return kLinkFailed;
    NamedValues v;
    LanguageValues(page, v);
    out << v.Text(options.json);
    return kOk;
}

int SetLanguage(const Assignments& assignments, const SettingsCliOptions& options, std::string& error) {
    LanguageSetting page;
    // Checked against this printer's lists before anything goes out.
    for (const auto& [key, value] : assignments) {
        // Lock values are not parsed here and skip the range test. For example, with five code
        // pages, codepage=5 fails with "codepage takes 0 to 4".
        const int index = key == "lock" ? 0 : std::stoi(value);
        const std::size_t count = key == "codepage" ? page.codePages.size() : page.icsList.size();
        if (key != "lock" && static_cast<std::size_t>(index) >= count) {
            error = key + " takes 0 to " + std::to_string(count - 1) + " on this printer";
            return kUsage;
        }
        if (key == "lock" && !page.qx) {
            error = "this printer has no language lock";
            return kUsage;
        }
    }
    if (options.checkOnly)
        return kOk;
    // Read before applying, so an unnamed code page or character set keeps the printer's value.
    if (!page.Get())
        return kLinkFailed;
    for (const auto& [key, value] : assignments) {
        bool flag = false;
        if (key == "codepage")
            page.codePageIndex = std::stoi(value);
        else if (key == "ics")
            page.icsIndex = std::stoi(value);
        else if (ParseFlag(value, flag))
            page.lock = flag;
    }
    const PageOutcome outcome = page.Set();
    if (outcome == PageOutcome::LinkFailed)
        return kLinkFailed;
    if (outcome == PageOutcome::Refused) {
        error = "the printer's current code page or character set is none of the list; name both";
        return kFailed;
    }
    return kOk;
}

} // namespace

namespace {

// Whether the connected printer's settings window shows the page (the same conditions as its tabs).
bool PageShown(const std::string& page) {
    // Without a connected printer, no page is shown, so every page is refused.
    if (!currentPrinter)
        return false;
    if (page == "language")
        return true;
    // Family 1 has its own page names; its serial tab depends on bit 0 of hasSerialTab.
    if (currentPrinter->family == 1) {
        if (page == "tago-interface")
            return (currentPrinter->hasSerialTab & 1) != 0;
        if (page == "tago-power")
            return currentPrinter->hasPowerSave != 0;
        return page == "page" || page == "hardware";
    }
    // On the other models, emulation needs an M710 label printer, power needs family 201 or an
    // M710 label printer, and basic, advanced and interface are always shown.
    if (page == "emulation")
        return IsM710Label();
    if (page == "power")
        return currentPrinter->family == 201 || IsM710Label();
    return page == "basic" || page == "advanced" || page == "interface";
}

} // namespace

// Lists the pages in kAll's order, keeping only those PageShown allows for this model.
std::vector<std::string> ModelSettingsPages() {
    static const char* const kAll[] = {"interface", "basic",          "advanced", "power",    "emulation",
                                       "language",  "tago-interface", "page",     "hardware", "tago-power"};
    std::vector<std::string> pages;
    for (const char* page : kAll)
        if (PageShown(page))
            pages.emplace_back(page);
    return pages;
}

bool SettingsPageOffered(const std::string& page, std::string& error) {
    if (PageShown(page))
        return true;
    // The message names the model and lists the pages it does have.
    const std::string model = currentPrinter ? kvx::Narrow(currentPrinter->modelName) : "this printer";
    error = model + " has no " + page + " page; its pages are:";
    for (const std::string& p : ModelSettingsPages())
        error += " " + p;
    return false;
}

namespace {

int RunChecked(const std::vector<std::string>& words, const SettingsCliOptions& options, std::ostream& out,
               std::string& error);

} // namespace

int RunSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                       std::ostream& out, std::string& error) {
    TrafficWatch watch;
    const int status = RunChecked(words, options, out, error);
    // A failure status of 1 or 2 is kept even if the link broke. A link failure reported while the
    // watch saw nothing wrong gets a generic message.
    if (status == kLinkFailed || (status == kOk && !watch.Ok())) {
        error = watch.Ok() ? "the printer stopped answering" : watch.Reason();
        return kLinkFailed;
    }
    return status;
}

namespace {

int RunChecked(const std::vector<std::string>& words, const SettingsCliOptions& options, std::ostream& out,
               std::string& error) {
    if (const int status = CheckSettingsCommand(words, options, error); status != kOk)
        return status;
    // The check has passed, so words[1] exists.
    const std::string& page = words[1];
    if (!SettingsPageOffered(page, error))
        return kUsage;
    if (words[0] == "get") {
        if (page == "basic")
            return GetBasic(options, out);
        if (page == "advanced")
            return GetAdvanced(options, out);
        if (page == "emulation")
            return GetEmulation(options, out);
        if (page == "power")
            return GetPower(options, out);
        if (page == "interface")
            return cli_interface::Get(options, out, error);
        // Any other page that got this far is taken as language.
        return GetLanguage(options, out);
    }
    Assignments assignments;
    // The assignments begin at word 2, after "set" and the page name.
    cli_values::SplitAssignments(words, 2, assignments, error);
    if (page == "basic")
        return SetBasic(assignments, options, error);
    if (page == "advanced")
        return SetAdvanced(assignments, options, error);
    if (page == "emulation")
        return SetEmulation(assignments, options, out);
    if (page == "power")
        return SetPower(assignments, options, error);
    if (page == "interface")
        return cli_interface::Set(assignments, options, error);
    return SetLanguage(assignments, options, error);
}

} // namespace

} // namespace marlinq
