/*
 * Reads a profile from, and writes one to, the connected printer by running the settings pages'
 * own commands into a string stream: "get PAGE" with JSON output to read and "set PAGE key=value
 * ..." to write. The family of currentPrinter picks the page list and whether the firmware comes
 * from a query. ApplyDifferences makes three passes over the differing pages (check all, write
 * all, read all back), so a value any page refuses stops everything before anything is sent.
 * Status values from the page commands are passed through unchanged.
 */
#include "settings/profiles/ProfilePrinter.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "settings/PrinterInfo.h"
#include "settings/SettingsCli.h"
#include "settings/TagoSettingsCli.h"

#include <chrono>
#include <ctime>
#include <rapidjson/document.h>
#include <span>
#include <sstream>

namespace marlinq::profiles {

namespace {

// Page commands' results are compared with and returned as these values, so the numbers must match
// theirs.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// Page order here is the order pages are read and written; "language" appears in both lists.
const char* const kQxPages[] = {"basic", "advanced", "emulation", "power", "language", "interface"};
const char* const kTagoPages[] = {"page", "tago-interface", "hardware", "tago-power", "language"};

// Family 1 selects the Tago list; with no identified printer this is false.
bool IsTago() {
    return currentPrinter && currentPrinter->family == 1;
}

// Words the Tago command set claims go to it; all others go to the other settings commands.
int RunPageCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                   std::ostream& out, std::string& error) {
    if (IsTagoSettingsCommand(words))
        return RunTagoSettingsCommand(words, options, out, error);
    return RunSettingsCommand(words, options, out, error);
}

// The same split as RunPageCommand, for the check-only entry points.
int CheckPageCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                     std::string& error) {
    if (IsTagoSettingsCommand(words))
        return CheckTagoSettingsCommand(words, options, error);
    return CheckSettingsCommand(words, options, error);
}

// The first line "settings get PAGE --json" prints: one flat object (the pages' messages follow it).
bool PageValues(const std::string& output, ProfilePage& page, std::string& error) {
    // With no newline, find gives npos and the whole output is parsed. String values are kept,
    // integers become text (30 gives "30"), and booleans, floats, null, arrays and objects are
    // skipped.
    const std::string line = output.substr(0, output.find('\n'));
    rapidjson::Document doc;
    doc.Parse(line.data(), line.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "the " + page.name + " page gave no values";
        return false;
    }
    const rapidjson::Value& object = doc;
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
        std::string key(m->name.GetString(), m->name.GetStringLength());
        std::string value;
        if (m->value.IsString())
            value.assign(m->value.GetString(), m->value.GetStringLength());
        else if (m->value.IsInt64())
            value = std::to_string(m->value.GetInt64());
        else
            continue;
        // A secret is never written to a file.
        if (page.name == "interface" && key == "pin")
            continue;
        page.values.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

// Resets the page and runs "get NAME" with JSON output in dots, so every length is stored in dots;
// the TrafficWatch is created before the command so Silent() afterwards covers its exchanges.
int ReadPage(const std::string& name, ProfilePage& page, std::string& error) {
    SettingsCliOptions options;
    options.json = true;
    options.unit = "dots";
    std::ostringstream out;
    page = ProfilePage{name, {}};
    TrafficWatch watch;
    const int status = RunPageCommand({"get", name}, options, out, error);
    if (status != kOk) {
        error = "the " + name + " page: " + error;
        return status;
    }
    // A page may show a silent part (a Bluetooth module) as empty fields; a profile holds only values
    // the printer gave, or it would write blanks back.
    if (watch.Silent() > 0) {
        error = "the " + name + " page: the Bluetooth module did not answer";
        return kLinkFailed;
    }
    return PageValues(out.str(), page, error) ? kOk : kFailed;
}

// Only trailing CR, LF and spaces are removed; leading ones stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// UTC time as "YYYY-MM-DDTHH:MM:SSZ", twenty characters, within the 32-byte buffer.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

} // namespace

// Keeps only the pages SettingsPageOffered accepts, in list order; the reason it gives for a
// refusal is ignored.
std::vector<std::string> OfferedPages() {
    std::vector<std::string> pages;
    for (const char* page :
         IsTago() ? std::span<const char* const>(kTagoPages) : std::span<const char* const>(kQxPages)) {
        std::string ignored;
        if (SettingsPageOffered(page, ignored))
            pages.emplace_back(page);
    }
    return pages;
}

// `out` is reset first; on a failing page it keeps the record and the pages read before it, and
// that page's status is returned.
int ReadPrinter(const std::vector<std::string>& pages, const std::string& port, Profile& out,
                std::string& error) {
    if (!currentPrinter) {
        error = "no printer is identified";
        return kLinkFailed;
    }
    out = Profile{};
    out.model = kvx::Narrow(currentPrinter->modelName);
    out.family = currentPrinter->family;
    out.dpi = currentPrinter->dpi;
    out.port = port;
    out.taken = UtcNow();
    // An empty list means every offered page.
    for (const std::string& name : pages.empty() ? OfferedPages() : pages) {
        ProfilePage page;
        if (const int status = ReadPage(name, page, error); status != kOk)
            return status;
        out.pages.push_back(std::move(page));
    }
    // The firmware comes from the hardware page's "version" when that page was read; otherwise a
    // non-Tago printer answers a query, and a Tago printer without that page leaves it empty.
    if (const ProfilePage* hardware = out.Page("hardware"); hardware && hardware->Find("version"))
        out.firmware = *hardware->Find("version");
    else if (!IsTago())
        out.firmware = Trimmed(InfoQuery("^PI2\r\n"));
    return kOk;
}

namespace {

// One page's "set" command: its differing settings, and for a basic page whose only differences are
// locks, one unchanged value, since that page writes its locks only together with a value.
std::vector<std::string> SetWords(const std::string& page, const std::vector<Difference>& differences,
                                  const Profile& wanted) {
    // With only "lock.K=1" differing on basic and the profile's darkness "15", the words are set
    // basic lock.K=1 darkness=15; if darkness is missing or empty, only the locks are sent.
    std::vector<std::string> words = {"set", page};
    bool anyValue = false;
    for (const Difference& d : differences)
        if (d.page == page) {
            words.push_back(d.key + "=" + d.profile);
            anyValue = anyValue || !d.key.starts_with("lock.");
        }
    if (page == "basic" && !anyValue)
        if (const ProfilePage* p = wanted.Page("basic");
            p && p->Find("darkness") && !p->Find("darkness")->empty())
            words.push_back("darkness=" + *p->Find("darkness"));
    return words;
}

// Pages in order of first appearance, each once; the comparison with the last page skips the scan
// for a run of differences on one page.
std::vector<std::string> PagesOf(const std::vector<Difference>& differences) {
    std::vector<std::string> pages;
    for (const Difference& d : differences)
        if (pages.empty() || pages.back() != d.page) {
            bool seen = false;
            for (const std::string& p : pages)
                seen = seen || p == d.page;
            if (!seen)
                pages.push_back(d.page);
        }
    return pages;
}

} // namespace

// `result` is reset first; `written` is filled only once every page has passed its check.
int ApplyDifferences(const std::vector<Difference>& differences, const Profile& wanted, bool dryRun,
                     ApplyResult& result, std::string& error) {
    result = ApplyResult{};
    const std::vector<std::string> pages = PagesOf(differences);
    SettingsCliOptions options;
    options.unit = "dots";
    // Every page is checked before any is written: a refused value leaves the printer untouched.
    for (const std::string& page : pages) {
        const std::vector<std::string> words = SetWords(page, differences, wanted);
        // The check pass both runs the page's check and the set itself with checkOnly, and a page
        // must pass both.
        SettingsCliOptions check = options;
        check.checkOnly = true;
        std::ostringstream ignored;
        std::string reason;
        int status = CheckPageCommand(words, check, reason);
        if (status == kOk)
            status = RunPageCommand(words, check, ignored, reason);
        if (status != kOk) {
            error = "the " + page + " page: " + reason + "; nothing was sent";
            // Any refusal other than a failed link is reported as a usage error, since nothing
            // went out.
            return status == kLinkFailed ? kLinkFailed : kUsage;
        }
    }
    // A dry run returns here, with `written` holding what would be sent.
    result.written = differences;
    if (dryRun)
        return kOk;
    // Pages are written one after another; if one fails, the pages before it stay written and its
    // status is returned.
    for (const std::string& page : pages) {
        std::ostringstream messages;
        std::string reason;
        if (const int status = RunPageCommand(SetWords(page, differences, wanted), options, messages, reason);
            status != kOk) {
            error = "the " + page + " page: " + reason;
            return status;
        }
    }
    // What the printer kept, not what was sent, is what counts.
    for (const std::string& page : pages) {
        ProfilePage now;
        if (const int status = ReadPage(page, now, error); status != kOk)
            return status;
        for (const Difference& d : differences)
            if (d.page == page) {
                const std::string* kept = now.Find(d.key);
                if (!kept || *kept != d.profile)
                    result.notTaken.push_back({d.page, d.key, kept ? *kept : std::string(), d.profile});
            }
    }
    if (!result.notTaken.empty()) {
        error = "the printer did not take " + std::to_string(result.notTaken.size()) + " value(s)";
        return kFailed;
    }
    return kOk;
}

} // namespace marlinq::profiles
