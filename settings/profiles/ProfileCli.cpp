/*
 * Parses and runs "profile save|diff|apply FILE". Check validates the words and options and, for
 * diff and apply, loads the file and picks the pages into m_profile and m_pages. Run depends on
 * that state and on Check having passed, then hands save to Save and the other two to DiffOrApply.
 * Those read the printer, compare it with the profile, apply when asked, and print either one JSON
 * object line or plain text. Each path returns the shared status numbers, and the message goes in
 * error.
 */
#include "settings/profiles/ProfileCli.h"

#include "app/PrinterModel.h"
#include "app/TextEscapes.h"
#include "foundation/KVXJson.h"
#include "settings/profiles/ProfileCompare.h"
#include "settings/profiles/ProfileFile.h"
#include "settings/profiles/ProfilePrinter.h"

#include <ostream>

namespace marlinq::profiles {

namespace {

enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// Printer and file texts never reach the terminal raw.
std::string Shown(const std::string& text) {
    return EscapeBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Quote(const std::string& text) {
    return kvx::CKVXJson::Quote(text);
}

// Builds a JSON array of objects with every field quoted; an empty list gives "[]".
std::string DifferencesJson(const std::vector<Difference>& differences) {
    std::string out = "[";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const Difference& d = differences[i];
        out += std::string(i ? "," : "") + "{\"page\":" + Quote(d.page) + ",\"key\":" + Quote(d.key) +
               ",\"printer\":" + Quote(d.printer) + ",\"profile\":" + Quote(d.profile) + "}";
    }
    return out + "]";
}

void DifferencesText(const std::vector<Difference>& differences, std::ostream& out) {
    for (const Difference& d : differences)
        out << d.page << "." << Shown(d.key) << ": printer \"" << Shown(d.printer) << "\", profile \""
            << Shown(d.profile) << "\"\n";
}

// Empty when no printer is identified, so the JSON "model" field is then an empty string.
std::string Model() {
    return currentPrinter ? kvx::Narrow(currentPrinter->modelName) : std::string();
}

} // namespace

ProfileCommand::ProfileCommand(std::vector<std::string> words, ProfileCliOptions options)
    : m_words(std::move(words)), m_options(std::move(options)) {}

int ProfileCommand::Check(std::string& error) {
    // Exactly two words: the action and the file.
    if (m_words.size() != 2 || (m_words[0] != "save" && m_words[0] != "diff" && m_words[0] != "apply")) {
        error = "use: profile save FILE | profile diff FILE | profile apply FILE";
        return kUsage;
    }
    if (m_words[0] != "apply" && (m_options.dryRun || m_options.convertUnits)) {
        error = "--dry-run and --convert-units belong to profile apply";
        return kUsage;
    }
    const std::vector<std::string> named = SplitNames(m_options.pages);
    if (m_words[0] == "save") {
        if (!named.empty()) {
            error = "profile save reads every page; --pages belongs to diff and apply";
            return kUsage;
        }
        // An empty name, or one ending in '/', is refused because a file is required.
        if (m_words[1].empty() || m_words[1].back() == '/') {
            error = "profile save needs a file name (a folder is taken with several printers)";
            return kUsage;
        }
        return kOk;
    }
    // The file is loaded and checked here, before any connection, so a damaged or mismatched file
    // stops the command before anything is sent.
    std::optional<Profile> profile = LoadProfileFile(m_words[1], error);
    if (!profile) {
        error = Shown(error);
        return kUsage;
    }
    m_profile = std::move(*profile);
    if (!SelectPages(m_profile, named, m_pages, error)) {
        error = Shown(error);
        return kUsage;
    }
    return kOk;
}

int ProfileCommand::Run(std::ostream& out, std::string& error) {
    return m_words[0] == "save" ? Save(out, error) : DiffOrApply(out, error);
}

int ProfileCommand::Save(std::ostream& out, std::string& error) {
    Profile profile;
    // The file is replaced only once every page has been read.
    int status = ReadPrinter({}, m_options.port, profile, error);
    if (status == kOk && !SaveProfileFile(m_words[1], profile, error))
        status = kFailed;
    // JSON output is written whether or not the save worked, and "error" is added only on failure;
    // text mode prints only on success and leaves the message in error for the caller.
    if (m_options.json)
        out << "{\"port\":" << Quote(m_options.port) << ",\"model\":" << Quote(Model())
            << ",\"result\":" << Quote(status == kOk ? "saved" : "failed")
            << ",\"file\":" << Quote(m_words[1]) << ",\"pages\":" << profile.pages.size()
            << (status == kOk ? "" : ",\"error\":" + Quote(error)) << "}\n";
    else if (status == kOk)
        out << "saved " << profile.pages.size() << " pages of " << Shown(profile.model) << " to "
            << m_words[1] << "\n";
    return status;
}

int ProfileCommand::DiffOrApply(std::ostream& out, std::string& error) {
    const bool apply = m_words[0] == "apply";
    std::vector<Difference> differences;
    ApplyResult result;
    const char* outcome = "failed";
    int status = kOk;
    // Works on a copy so that unit scaling in FitProfile never changes m_profile.
    Profile wanted = m_profile;
    Profile printer;
    // Dereferences currentPrinter, so Run needs an identified printer.
    if (!FitProfile(wanted, currentPrinter->family, currentPrinter->dpi, m_options.convertUnits, error)) {
        status = kUsage;
        outcome = "refused";
    } else if (status = ReadPrinter(m_pages, m_options.port, printer, error); status == kOk) {
        differences = Compare(printer, wanted, m_pages);
        if (!apply) {
            outcome = differences.empty() ? "same" : "different";
        } else {
            status = ApplyDifferences(differences, wanted, m_options.dryRun, result, error);
            // With status 0, a dry run reports "checked" even when nothing differs; only a real
            // apply tells "unchanged" from "applied".
            outcome = status == kUsage      ? "refused"
                      : status != kOk       ? "failed"
                      : m_options.dryRun    ? "checked"
                      : differences.empty() ? "unchanged"
                                            : "applied";
        }
    }
    if (m_options.json) {
        out << "{\"port\":" << Quote(m_options.port) << ",\"model\":" << Quote(Model())
            << ",\"result\":" << Quote(outcome) << ",\"differences\":" << DifferencesJson(differences);
        // "notTaken" appears only for apply, and is "[]" for diff's shape-free counterpart.
        if (apply)
            out << ",\"notTaken\":" << DifferencesJson(result.notTaken);
        if (status != kOk)
            out << ",\"error\":" << Quote(error);
        out << "}\n";
        return status;
    }
    // A failed diff prints nothing, because its differences are empty. An apply that failed for
    // real prints no list. A dry run always prints its list.
    if (!apply || m_options.dryRun || status == kOk)
        DifferencesText(differences, out);
    if (apply && !result.notTaken.empty()) {
        out << "not taken:\n";
        DifferencesText(result.notTaken, out);
    }
    if (apply && status == kOk)
        out << (m_options.dryRun ? "checked " : "wrote ") << differences.size() << " setting(s)\n";
    return status;
}

} // namespace marlinq::profiles
