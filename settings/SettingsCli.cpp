/*
 * Checks a "settings get" or "settings set" command line before any printer is known. It tests the
 * page name and the --unit option, and for "set" the KEY=VALUE form and each value's shape for
 * that page. The Basic page goes through CheckBasic, the other pages through CheckOther, and
 * interface keys through cli_interface. Nothing is sent; a failure leaves the reason in error and
 * returns kUsage.
 */
#include "settings/SettingsCli.h"

#include "app/PrinterModel.h"
#include "settings/LanguageSetting.h"
#include "settings/MeasureUnit.h"
#include "settings/QxAdvancedPage.h"
#include "settings/QxBasicPage.h"
#include "settings/QxEmulationPage.h"
#include "settings/QxPowerPage.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingsCliInterface.h"
#include "settings/SettingsCliValues.h"

#include <cstdio>
#include <ostream>

namespace marlinq {

using cli_values::Assignments;
using cli_values::ChoiceIndex;
using cli_values::NamedValues;
using cli_values::ParseFlag;
using cli_values::ParseIntIn;

namespace {

// No link-failure status, because these checks never touch the printer.
enum Status { kOk = 0, kFailed = 1, kUsage = 2 };

struct LengthKey {
    const char* key;
    QxBasicPage::Item item;
};
// The four Basic-page lengths, by command-line key.
const LengthKey kLengthKeys[] = {{"width", QxBasicPage::Width},
                                 {"height", QxBasicPage::Height},
                                 {"tearoff", QxBasicPage::TearOff},
                                 {"offset", QxBasicPage::PrintOffset}};

// The page words accepted after get or set; the error text at the unknown-page branch lists the
// same six.
const char* const kPages[] = {"basic", "advanced", "emulation", "power", "language", "interface"};

bool KnownPage(const std::string& page) {
    for (const char* p : kPages)
        if (page == p)
            return true;
    return false;
}

// The form of one assignment of the basic page (the printer's speed list is checked once it is known).
bool CheckBasic(const std::string& key, const std::string& value, std::string& error) {
    // A length needs only a readable form here, such as 406, 2in or 50.8mm; its range depends on
    // the printer.
    for (const LengthKey& k : kLengthKeys)
        if (key == k.key) {
            if (!ParseTypedLength(value)) {
                error = key + ": \"" + value + "\" is no length (406, 2in, 50.8mm)";
                return false;
            }
            return true;
        }
    // Lock keys come from kLockKeys and take a 0/1 flag.
    for (const cli_values::LockKey& k : cli_values::kLockKeys)
        if (key == k.key) {
            bool flag = false;
            if (!ParseFlag(value, flag)) {
                error = key + " takes 0 or 1";
                return false;
            }
            return true;
        }
    int v = 0;
    if (key == "darkness") {
        if (!ParseIntIn(value, 0, 30, v)) {
            error = "darkness takes 0 to 30";
            return false;
        }
        return true;
    }
    if (key == "speed") {
        // The printer's own list is checked once it is known.
        if (!ParseIntIn(value, 0, 99, v) && !(value.size() > 2 && value.ends_with(".0")) &&
            !(value.size() > 2 && value.ends_with(".5"))) {
            error = "speed takes an entry of the printer's speed list (inch/s, such as 4 or 4.0)";
            return false;
        }
        return true;
    }
    // Keys with a fixed word list; an unknown value gets the whole list in the error.
    const std::pair<const char*, const std::vector<const char*>*> choices[] = {
        {"orientation", &cli_values::kOrientationWords},
        {"mode", &cli_values::kPrintModeWords},
        {"media", &cli_values::kMediaWords}};
    for (const auto& [name, words] : choices)
        if (key == name) {
            if (ChoiceIndex(*words, value) < 0) {
                error = key + " takes one of:";
                for (const char* w : *words)
                    error += std::string(" ") + w;
                return false;
            }
            return true;
        }
    error = "the basic page has no setting \"" + key + "\"";
    return false;
}

bool CheckOther(const std::string& page, const std::string& key, const std::string& value,
                const SettingsCliOptions& options, std::string& error) {
    int v = 0;
    bool flag = false;
    // Shared by the non-Basic pages: accepts a listed word, otherwise writes the allowed words
    // into error.
    auto choice = [&](const std::vector<const char*>& words) {
        if (ChoiceIndex(words, value) >= 0)
            return true;
        error = key + " takes one of:";
        for (const char* w : words)
            error += std::string(" ") + w;
        return false;
    };
    if (page == "advanced") {
        if (key == "handling")
            return choice(cli_values::kHandlingWords);
        if (key == "feed")
            return choice(cli_values::kFeedWords);
        if (key == "mirror") {
            if (ParseFlag(value, flag))
                return true;
            error = "mirror takes 0 or 1";
            return false;
        }
    } else if (page == "emulation") {
        if (key == "emulation") {
            if (!choice(cli_values::kEmulationWords))
                return false;
            // Receipt emulation ends settings access, so it passes only with --yes, and the word
            // must be valid first.
            if (ChoiceIndex(cli_values::kEmulationWords, value) == QxEmulationPage::kReceipt &&
                !options.yes) {
                error = "switching to the receipt emulation ends this utility's access to the printer's "
                        "settings; add --yes to do it";
                return false;
            }
            return true;
        }
    } else if (page == "power") {
        if (key == "poweroff" || key == "powersave")
            return choice(cli_values::kEnableWords);
        if (key == "poweroff.time") {
            // Limits come from QxPowerPage's constants; the error texts state the numbers.
            if (ParseIntIn(value, QxPowerPage::kMinOffMinutes, QxPowerPage::kMaxOffMinutes, v))
                return true;
            error = "poweroff.time takes 1 to 90 minutes";
            return false;
        }
        if (key == "powersave.time") {
            if (ParseIntIn(value, QxPowerPage::kMinSaveSeconds, QxPowerPage::kMaxSaveSeconds, v))
                return true;
            error = "powersave.time takes 10 to 255 seconds";
            return false;
        }
    } else if (page == "interface") {
        // Interface keys and values are checked entirely by cli_interface, including any use of
        // the options.
        return cli_interface::CheckSetting(key, value, options, error);
    } else if (page == "language") {
        // Only the 0 to 255 range is checked; whether the index names an entry depends on the
        // printer.
        if (key == "codepage" || key == "ics") {
            if (ParseIntIn(value, 0, 255, v))
                return true;
            error = key + " takes the entry's index (see settings get language)";
            return false;
        }
        if (key == "lock") {
            if (ParseFlag(value, flag))
                return true;
            error = "lock takes 0 or 1";
            return false;
        }
    }
    // Reached by any key its page does not know, for example "advanced foo=1".
    error = "the " + page + " page has no setting \"" + key + "\"";
    return false;
}

} // namespace

int CheckSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                         std::string& error) {
    // At least the verb and a page word are needed.
    if (words.size() < 2 || (words[0] != "get" && words[0] != "set")) {
        error = "use: settings get PAGE | settings set PAGE KEY=VALUE...";
        return kUsage;
    }
    const std::string& page = words[1];
    if (!KnownPage(page)) {
        error = "no page \"" + page + "\" (basic, advanced, emulation, power, language, interface)";
        return kUsage;
    }
    // Checked for "get" as well as "set".
    if (options.unit != "dots" && options.unit != "inch" && options.unit != "mm") {
        error = "--unit takes dots, inch or mm";
        return kUsage;
    }
    if (words[0] == "get") {
        if (words.size() > 2) {
            error = "settings get takes no values";
            return kUsage;
        }
        return kOk;
    }
    Assignments assignments;
    // Assignments start after the verb and the page word.
    if (!cli_values::SplitAssignments(words, 2, assignments, error))
        return kUsage;
    if (assignments.empty()) {
        error = "settings set " + page + " needs at least one KEY=VALUE";
        return kUsage;
    }
    bool anyValue = false, anyLock = false;
    // Stops at the first bad assignment, leaving that check's error.
    for (const auto& [key, value] : assignments) {
        const bool ok =
            page == "basic" ? CheckBasic(key, value, error) : CheckOther(page, key, value, options, error);
        if (!ok)
            return kUsage;
        (key.starts_with("lock.") ? anyLock : anyValue) = true;
    }
    if (page == "basic" && anyLock && !anyValue) {
        // The page sets its locks only together with at least one value; alone it would just unlock.
        error = "lock.* settings go together with at least one value of the basic page";
        return kUsage;
    }
    return kOk;
}

} // namespace marlinq
