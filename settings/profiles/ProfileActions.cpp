/*
 * Carries out the two profile actions for the connected printer: saving its settings to a file,
 * and preparing an apply. PrepareApply loads the file, fits it to the identified printer's family
 * and dpi without scaling, reads the printer, and compares the result. It writes nothing to the
 * printer; DifferencesText turns the resulting list into readable lines. Both actions return the
 * same status numbers as the command line.
 */
#include "settings/profiles/ProfileActions.h"

#include "app/PrinterModel.h"
#include "app/TextEscapes.h"
#include "settings/profiles/ProfileFile.h"

namespace marlinq::profiles {

namespace {

// The same numbering as the profile command line, so a caller can treat both alike.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

std::string Shown(const std::string& text) {
    return EscapeBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

} // namespace

int SaveConnectedPrinter(const std::string& path, const std::string& port, std::string& error) {
    Profile profile;
    if (const int status = ReadPrinter({}, port, profile, error); status != kOk)
        return status;
    return SaveProfileFile(path, profile, error) ? kOk : kFailed;
}

// Each step that fails returns at once, so prepared.differences is filled only when every step
// succeeds.
int PrepareApply(const std::string& path, PreparedApply& prepared, std::string& error) {
    std::optional<Profile> profile = LoadProfileFile(path, error);
    if (!profile) {
        // The load message can quote bytes from the file, so it is escaped before it is shown.
        error = Shown(error);
        return kUsage;
    }
    // Family and dpi come from the identified printer, so the file is checked only once a printer
    // is identified.
    if (!currentPrinter) {
        error = "no printer is identified";
        return kLinkFailed;
    }
    prepared.wanted = std::move(*profile);
    // Scaling is off here, so a profile taken at another dpi is refused rather than converted.
    if (!FitProfile(prepared.wanted, currentPrinter->family, currentPrinter->dpi, false, error))
        return kUsage;
    std::vector<std::string> pages;
    // No named pages, so every page in the profile except "hardware" is compared.
    if (!SelectPages(prepared.wanted, {}, pages, error))
        return kUsage;
    Profile printer;
    if (const int status = ReadPrinter(pages, "", printer, error); status != kOk)
        return status;
    prepared.differences = Compare(printer, prepared.wanted, pages);
    return kOk;
}

std::string DifferencesText(const std::vector<Difference>& differences) {
    std::string text;
    for (const Difference& d : differences)
        text += d.page + "." + Shown(d.key) + ": " + Shown(d.printer) + " \xE2\x86\x92 " + Shown(d.profile) +
                "\n";
    return text;
}

} // namespace marlinq::profiles
