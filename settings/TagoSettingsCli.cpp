/*
 * Runs the "settings" command-line verbs for TAGO-generation printers: get or set on the print
 * page, the interface page, the hardware page and the power page, plus "init-user".
 * CheckTagoSettingsCommand checks the words and the form of every KEY=VALUE without touching the
 * printer. RunTagoSettingsCommand runs that check again through RunChecked, makes sure the page is
 * offered and the printer is of family 1, then hands the page to its runner. Each runner drives
 * the matching page class, prints values as named pairs, and turns the page's messages and outcome
 * into output, error text and a status.
 */
#include "settings/TagoSettingsCli.h"

#include "app/PrinterModel.h"
#include "app/StringTable.h"
#include "app/TrafficWatch.h"
#include "settings/MeasureUnit.h"
#include "settings/SettingsCli.h"
#include "settings/SettingsCliValues.h"
#include "settings/TagoHardwarePage.h"
#include "settings/TagoPowerPage.h"
#include "settings/TagoPrintPage.h"
#include "settings/TagoSerialPage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>

namespace marlinq {

using cli_values::Assignments;
using cli_values::ChoiceIndex;
using cli_values::NamedValues;

namespace {

// Usage covers bad words and refused values, where nothing was sent; link-failed covers unanswered
// reads and incomplete writes.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

struct PageKey {
    const char* key;
    TagoPrintPage::Field field;
};
// The print page's command keys; GetPage prints them in this order.
constexpr PageKey kPageKeys[] = {
    {"width", TagoPrintPage::Width},
    {"length", TagoPrintPage::Length},
    {"gap", TagoPrintPage::Gap},
    {"hmargin", TagoPrintPage::HorizontalMargin},
    {"vmargin", TagoPrintPage::VerticalMargin},
    {"density", TagoPrintPage::Density},
    {"strobe", TagoPrintPage::Strobe},
    {"speed", TagoPrintPage::Speed},
    {"offset", TagoPrintPage::Offset},
    {"tearoff", TagoPrintPage::TearOff},
    {"gap-position", TagoPrintPage::GapPosition},
};

// Structured bindings cannot be captured by every compiler we build with, so a plain look-up.
const PageKey* FindPageKey(const std::string& key) {
    for (const PageKey& k : kPageKeys)
        if (key == k.key)
            return &k;
    return nullptr;
}

// Each list is ordered like the index its page class uses, so ChoiceIndex and Word convert between
// word and index directly; -1 stands for no match.
const std::vector<const char*> kStrobeWords = {"2", "3", "4"};
const std::vector<const char*> kGapWords = {"lower", "upper"};
const std::vector<const char*> kHandshakeWords = {"hardware", "software"};
const std::vector<const char*> kStopWords = {"1", "2"};
const std::vector<const char*> kDataWords = {"8", "7"};
const std::vector<const char*> kParityWords = {"none", "parity"};
const std::vector<const char*> kParityKindWords = {"even", "odd"};
const std::vector<const char*> kBaudWords = {"dip-switch", "38400", "57600"};
const std::vector<const char*> kModeWords = {"disable", "enable"};
const std::vector<const char*> kRowWords = {"version", "usb-serial", "printer-id"};

struct SerialKey {
    const char* key;
    const std::vector<const char*>* words;
    // The pointer to member lets one table both read and write each field of TagoSerialValues.
    int TagoSerialValues::*member;
};
const SerialKey kSerialKeys[] = {
    {"handshake", &kHandshakeWords, &TagoSerialValues::handshake},
    {"stop-bits", &kStopWords, &TagoSerialValues::stopBits},
    {"data-bits", &kDataWords, &TagoSerialValues::dataBits},
    {"parity", &kParityWords, &TagoSerialValues::parity},
    {"parity-kind", &kParityKindWords, &TagoSerialValues::parityKind},
    {"baud", &kBaudWords, &TagoSerialValues::baud},
};

// An index out of range, such as -1 for an unmatched strobe, gives an empty word.
std::string Word(const std::vector<const char*>& words, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < words.size()
               ? words[static_cast<std::size_t>(index)]
               : "";
}

bool IsPage(const std::string& page) {
    return page == "page" || page == "tago-interface" || page == "hardware" || page == "tago-power";
}

// For strobe this gives "strobe takes one of: 2 3 4".
std::string OneOf(const std::string& key, const std::vector<const char*>& words) {
    std::string text = key + " takes one of:";
    for (const char* w : words)
        text += std::string(" ") + w;
    return text;
}

// The form of one value; what depends on the printer (bounds, speeds) is checked once it is known.
bool CheckValue(const std::string& page, const std::string& key, const std::string& value,
                std::string& error) {
    // Length and speed keys match a PageKey and return true whatever their value; their form,
    // bounds and the printer's speeds are checked in SetPage.
    if (page == "page") {
        for (const PageKey& k : kPageKeys) {
            if (key != k.key)
                continue;
            if (k.field == TagoPrintPage::Strobe && ChoiceIndex(kStrobeWords, value) < 0) {
                error = OneOf(key, kStrobeWords);
                return false;
            }
            if (k.field == TagoPrintPage::GapPosition && ChoiceIndex(kGapWords, value) < 0) {
                error = OneOf(key, kGapWords);
                return false;
            }
            int v = 0;
            if (k.field == TagoPrintPage::Density && !cli_values::ParseIntIn(value, 0, 20, v)) {
                error = "density takes 0 to 20";
                return false;
            }
            return true;
        }
        if (key == "label-length-check") {
            if (ChoiceIndex(kModeWords, value) >= 0)
                return true;
            error = OneOf(key, kModeWords);
            return false;
        }
    } else if (page == "tago-interface") {
        for (const SerialKey& k : kSerialKeys)
            if (key == k.key) {
                if (ChoiceIndex(*k.words, value) >= 0)
                    return true;
                error = OneOf(key, *k.words);
                return false;
            }
    } else if (page == "hardware") {
        const int row = ChoiceIndex(kRowWords, key);
        if (row >= 0) {
            if (TagoHardwarePage::Acceptable(static_cast<TagoHardwarePage::Row>(row), value))
                return true;
            error = key + " takes up to " +
                    std::to_string(TagoHardwarePage::MaxLength(static_cast<TagoHardwarePage::Row>(row))) +
                    " printable characters";
            return false;
        }
        // The value of "init" names the row to reset, using the same words as the row keys.
        if (key == "init") {
            if (ChoiceIndex(kRowWords, value) >= 0)
                return true;
            error = OneOf(key, kRowWords);
            return false;
        }
    } else if (page == "tago-power") {
        if (key == "mode") {
            if (ChoiceIndex(kModeWords, value) >= 0)
                return true;
            error = OneOf(key, kModeWords);
            return false;
        }
        int v = 0;
        if (key == "time") {
            if (cli_values::ParseIntIn(value, 0, 255, v))
                return true;
            error = "time takes 0 to 255 seconds";
            return false;
        }
    }
    // Also reached for a page other than the four, though IsPage keeps callers to those.
    error = "the " + page + " page has no setting \"" + key + "\"";
    return false;
}

int Outcome(PageOutcome outcome) {
    // Refused maps to usage because nothing was sent; any other failure maps to link-failed.
    return outcome == PageOutcome::Done ? kOk : outcome == PageOutcome::Refused ? kUsage : kLinkFailed;
}

// The page's messages: the good ones on the output, the failures into the error text.
void Report(const std::vector<PageMessage>& messages, std::ostream& out, std::string& error) {
    for (const PageMessage& m : messages) {
        // Numbered messages are looked up in the English string table. Failures are joined into
        // the error text with "; ".
        const std::string text = m.number ? std::string(EnglishText(m.number)) : m.text;
        if (m.failure)
            error += (error.empty() ? "" : "; ") + text;
        else
            out << text << "\n";
    }
}

// The unit a typed length names ("4in", "100mm", "812dots"), or `otherwise` for a plain number.
MeasureUnit UnitOfTyped(const std::string& text, MeasureUnit otherwise) {
    // A text ending in a digit or a point carries no unit word.
    if (text.empty() || (text.back() >= '0' && text.back() <= '9') || text.back() == '.')
        return otherwise;
    const auto typed = ParseTypedLength(text);
    return typed ? typed->unit : otherwise;
}

// The number of a typed length without its unit word; empty when the text is no length.
std::string NumberOfTyped(const std::string& text) {
    // "4in" gives "4", "812" is returned as it stands, and any text ParseTypedLength refuses gives
    // an empty string.
    if (!text.empty() && ((text.back() >= '0' && text.back() <= '9') || text.back() == '.'))
        return text;
    if (!ParseTypedLength(text))
        return {};
    std::size_t end = text.size();
    while (end > 0 && std::isalpha(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

std::string Signed(const std::string& magnitude, bool negative) {
    // An empty magnitude, from a field that was not read, stays empty rather than becoming "-".
    return magnitude.empty() ? "" : (negative ? "-" : "") + magnitude;
}

int GetPage(const SettingsCliOptions& options, std::ostream& out, std::string& error) {
    TagoPrintPage page;
    // Any --unit other than inch or mm shows dots; CheckTagoSettingsCommand has already limited it
    // to the three.
    page.unit = options.unit == "inch" ? MeasureUnit::Inch
                : options.unit == "mm" ? MeasureUnit::Mm
                                       : MeasureUnit::Dots;
    const bool all = page.Get();
    NamedValues v;
    v.Add("unit", UnitWord(page.unit));
    for (const PageKey& k : kPageKeys) {
        const auto f = k.field;
        std::string value;
        // A field that could not be read is printed with an empty value.
        if (!page.enabled[f])
            value = "";
        else if (f == TagoPrintPage::Density)
            value = std::to_string(page.density);
        else if (f == TagoPrintPage::Strobe)
            value = Word(kStrobeWords, page.strobe);
        else if (f == TagoPrintPage::Speed)
            value = page.speed >= 0 ? page.speeds[static_cast<std::size_t>(page.speed)] : "";
        else if (f == TagoPrintPage::GapPosition)
            value = Word(kGapWords, page.gapPosition);
        else if (f == TagoPrintPage::Offset || f == TagoPrintPage::TearOff)
            value =
                Signed(page.text[f], f == TagoPrintPage::Offset ? page.offsetNegative : page.tearOffNegative);
        else
            value = page.text[f];
        v.Add(k.key, value);
    }
    out << v.Text(options.json);
    Report(page.messages, out, error);
    // Values are printed even when some reads failed; the status then reports the link failure.
    return all ? kOk : kLinkFailed;
}

int SetPage(const Assignments& assignments, const SettingsCliOptions& options, std::ostream& out,
            std::string& error) {
    TagoPrintPage page;
    page.unit = options.unit == "inch" ? MeasureUnit::Inch
                : options.unit == "mm" ? MeasureUnit::Mm
                                       : MeasureUnit::Dots;
    // Holds each length in whole dots by field; they are written only after every assignment has
    // passed.
    std::map<int, std::string> dotsTexts;
    // Everything is checked against this printer before the first byte goes out.
    for (const auto& [key, value] : assignments) {
        const PageKey* k = FindPageKey(key);
        if (!k)
            continue;
        if (k->field == TagoPrintPage::Speed) {
            // "default" names the first entry of the speed list.
            std::string wanted = value == "default" ? "Default" : value;
            const auto it = std::find(page.speeds.begin(), page.speeds.end(), wanted);
            // An index above 6 is refused, the same bound Set applies.
            if (it == page.speeds.end() || it - page.speeds.begin() > 6) {
                error = "speed takes default or one of this printer's speeds";
                for (std::size_t i = 1; i < page.speeds.size(); ++i)
                    error += " " + page.speeds[i];
                return kUsage;
            }
            page.speed = static_cast<int>(it - page.speeds.begin());
        } else if (TagoPrintPage::IsLength(k->field)) {
            const bool hasSign = !value.empty() && (value[0] == '-' || value[0] == '+');
            const std::string magnitude = hasSign ? value.substr(1) : value;
            // Only offset and tear-off carry a sign, so a signed width or margin gets the range
            // message.
            if ((k->field != TagoPrintPage::Offset && k->field != TagoPrintPage::TearOff) && hasSign) {
                error = key + ": " + LengthRangeMessage(page.Bound(k->field), page.unit, page.dpi);
                return kUsage;
            }
            // One grammar for lengths on every page: "812" in --unit, or with its unit: "4in", "100mm",
            // "812dots". The page is then written in whole dots.
            const MeasureUnit unit = UnitOfTyped(magnitude, page.unit);
            const std::string number = NumberOfTyped(magnitude);
            // Empty when ParseTypedLength refuses the text, for example a bare unit word.
            if (number.empty()) {
                error = key + " takes a length such as 812, 4in or 100mm";
                return kUsage;
            }
            const LengthCheck check = CheckTypedLength(number, unit, page.dpi, page.Bound(k->field));
            if (!check.dots) {
                error = key + ": " + check.rangeMessage;
                return kUsage;
            }
            // "offset=-12" stores "12" and sets offsetNegative, while "+12" or "12" clears it.
            dotsTexts[k->field] = std::to_string(*check.dots);
            if (k->field == TagoPrintPage::Offset)
                page.offsetNegative = value[0] == '-';
            if (k->field == TagoPrintPage::TearOff)
                page.tearOffNegative = value[0] == '-';
        } else if (k->field == TagoPrintPage::Density) {
            // stoi cannot fail here, because CheckValue has already required 0 to 20.
            page.density = std::stoi(value);
        } else if (k->field == TagoPrintPage::Strobe) {
            page.strobe = ChoiceIndex(kStrobeWords, value);
        } else if (k->field == TagoPrintPage::GapPosition) {
            page.gapPosition = ChoiceIndex(kGapWords, value);
        }
    }
    if (!dotsTexts.empty()) {
        // Every stored length is already in whole dots, so the page switches to dots and
        // WriteLength reads them unchanged.
        page.unit = MeasureUnit::Dots;
        for (const auto& [field, text] : dotsTexts)
            page.text[field] = text;
    }
    // --check-only stops here, after the checks that depend on the printer and before any byte is
    // sent.
    if (options.checkOnly)
        return kOk;
    for (const auto& [key, value] : assignments) {
        const PageKey* k = FindPageKey(key);
        // The only print-page key without a PageKey that passes CheckValue is label-length-check.
        // Writes follow the order in which the assignments were given.
        const PageOutcome outcome = !k ? page.SetLabelLengthCheck(value == "enable") : page.Set(k->field);
        // Each Set and SetLabelLengthCheck clears messages first, so Report shows only this
        // write's messages.
        Report(page.messages, out, error);
        // The first write that is not done stops the rest; writes already made stay on the
        // printer.
        if (outcome != PageOutcome::Done)
            return Outcome(outcome);
    }
    return kOk;
}

int RunSerial(bool get, const Assignments& assignments, const SettingsCliOptions& options, std::ostream& out,
              std::string& error) {
    TagoSerialPage page;
    // Set keeps what is not named, so it reads first.
    const bool read = page.Get();
    // For set as well, an unread switch means nothing is written.
    if (!read) {
        Report(page.messages, out, error);
        return kLinkFailed;
    }
    if (get) {
        NamedValues v;
        // The interface page prints every serial key, as a word, through its member pointer.
        for (const SerialKey& k : kSerialKeys)
            v.Add(k.key, Word(*k.words, page.values.*k.member));
        out << v.Text(options.json);
        return kOk;
    }
    // Named keys always match because CheckValue accepted them. An unnamed baud can still be -1
    // from the read, which Set refuses.
    for (const auto& [key, value] : assignments)
        for (const SerialKey& k : kSerialKeys)
            if (key == k.key)
                page.values.*k.member = ChoiceIndex(*k.words, value);
    const PageOutcome outcome = page.Set();
    if (outcome == PageOutcome::Refused)
        error = "the printer's baud rate setting matches no entry; name baud; ";
    Report(page.messages, out, error);
    return Outcome(outcome);
}

int RunHardware(bool get, const Assignments& assignments, const SettingsCliOptions& options,
                std::ostream& out, std::string& error) {
    TagoHardwarePage page;
    if (get) {
        NamedValues v;
        for (int row = 0; row < TagoHardwarePage::kRowCount; ++row) {
            // Rows are read in order, and the first unanswered row ends the command without
            // printing anything.
            if (!page.Get(static_cast<TagoHardwarePage::Row>(row))) {
                error =
                    std::string("no answer to the ") + kRowWords[static_cast<std::size_t>(row)] + " query";
                return kLinkFailed;
            }
            v.Add(kRowWords[static_cast<std::size_t>(row)], page.text[row]);
        }
        out << v.Text(options.json);
        return kOk;
    }
    for (const auto& [key, value] : assignments) {
        PageOutcome outcome;
        if (key == "init") {
            // The value and the key have both been matched against the row words by CheckValue.
            outcome = page.Initialize(static_cast<TagoHardwarePage::Row>(ChoiceIndex(kRowWords, value)));
        } else {
            const auto row = static_cast<TagoHardwarePage::Row>(ChoiceIndex(kRowWords, key));
            page.text[row] = value;
            // Set takes the row's text, so the value is placed there first.
            outcome = page.Set(row);
        }
        Report(page.messages, out, error);
        if (outcome != PageOutcome::Done)
            return Outcome(outcome);
    }
    return kOk;
}

int RunPower(bool get, const Assignments& assignments, const SettingsCliOptions& options, std::ostream& out,
             std::string& error) {
    TagoPowerPage page;
    // The page is read first for set as well, so a key that is not named keeps the printer's
    // current value.
    if (!page.Get()) {
        Report(page.messages, out, error);
        return kLinkFailed;
    }
    if (get) {
        NamedValues v;
        v.Add("mode", Word(kModeWords, page.mode));
        v.Add("time", page.time, false);
        out << v.Text(options.json);
        return kOk;
    }
    // The time goes through stoi and back to text, so "007" becomes "7"; CheckValue has already
    // limited it to 0 to 255.
    for (const auto& [key, value] : assignments) {
        if (key == "mode")
            page.mode = ChoiceIndex(kModeWords, value);
        else
            page.time = std::to_string(std::stoi(value));
    }
    return Outcome(page.Set());
}

bool TagoPrinter(std::string& error) {
    // Only printers identified as family 1 accept these pages.
    if (currentPrinter && currentPrinter->family == 1)
        return true;
    error = "this page belongs to TAGO-generation printers (family 1)";
    return false;
}

int RunChecked(const std::vector<std::string>& words, const SettingsCliOptions& options, std::ostream& out,
               std::string& error) {
    // The form check runs again, so callers that skip CheckTagoSettingsCommand still get it.
    if (const int status = CheckTagoSettingsCommand(words, options, error); status != kOk)
        return status;
    // init-user names no page, so there is no page whose offering needs checking.
    if (words[0] != "init-user" && !SettingsPageOffered(words[1], error))
        return kUsage;
    if (!TagoPrinter(error))
        return kUsage;
    if (words[0] == "init-user") {
        TagoPrintPage page;
        const PageOutcome outcome = page.Initialize();
        Report(page.messages, out, error);
        return Outcome(outcome);
    }
    const bool get = words[0] == "get";
    const std::string& page = words[1];
    // Only the print page has checks that depend on the printer; the others are checked by form.
    if (!get && options.checkOnly && page != "page")
        return kOk;
    // The words were already split once in the check, so the result is not tested again.
    Assignments assignments;
    if (!get)
        cli_values::SplitAssignments(words, 2, assignments, error);
    if (page == "page")
        return get ? GetPage(options, out, error) : SetPage(assignments, options, out, error);
    if (page == "tago-interface")
        return RunSerial(get, assignments, options, out, error);
    if (page == "hardware")
        return RunHardware(get, assignments, options, out, error);
    // IsPage leaves tago-power as the only remaining page.
    return RunPower(get, assignments, options, out, error);
}

} // namespace

bool IsTagoSettingsCommand(const std::vector<std::string>& words) {
    // Matches init-user, or any first word followed by one of the four page names; the verb itself
    // is checked later.
    return (!words.empty() && words[0] == "init-user") || (words.size() >= 2 && IsPage(words[1]));
}

int CheckTagoSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                             std::string& error) {
    if (!words.empty() && words[0] == "init-user") {
        if (words.size() != 1) {
            error = "settings init-user takes no values";
            return kUsage;
        }
        // Resetting every user setting needs --yes.
        if (!options.yes) {
            error = "init-user sets every user setting of the printer back to its default; add --yes to do "
                    "it; nothing was sent";
            return kUsage;
        }
        return kOk;
    }
    if (words.size() < 2 || (words[0] != "get" && words[0] != "set") || !IsPage(words[1])) {
        error = "use: settings get|set page|tago-interface|hardware|tago-power [KEY=VALUE...]";
        return kUsage;
    }
    // --unit is checked for every get and set, even on pages without lengths.
    if (options.unit != "dots" && options.unit != "inch" && options.unit != "mm") {
        error = "--unit takes dots, inch or mm";
        return kUsage;
    }
    if (words[0] == "get") {
        if (words.size() == 2)
            return kOk;
        error = "settings get takes no values";
        return kUsage;
    }
    Assignments assignments;
    if (!cli_values::SplitAssignments(words, 2, assignments, error))
        return kUsage;
    if (assignments.empty()) {
        error = "settings set " + words[1] + " needs at least one KEY=VALUE";
        return kUsage;
    }
    for (const auto& [key, value] : assignments)
        if (!CheckValue(words[1], key, value, error))
            return kUsage;
    return kOk;
}

int RunTagoSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                           std::ostream& out, std::string& error) {
    TrafficWatch watch;
    const int status = RunChecked(words, options, out, error);
    // A link failure that left no message of its own takes the traffic watch's reason, or a
    // general text when the watch saw no fault.
    if (status == kLinkFailed && error.empty())
        error = watch.Ok() ? "the printer stopped answering" : watch.Reason();
    return status;
}

} // namespace marlinq
