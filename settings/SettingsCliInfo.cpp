/*
 * Validates and runs the "info" command, which shows the printer's identity and counters, resets
 * one counter, or writes the USB serial number. RunInfoCommand checks the words first. It then
 * runs the body under a TrafficWatch and writes into a buffer, which reaches the caller's stream
 * only if the link stayed sound and the body returned 0. A failed exchange therefore prints
 * nothing. Printers of family 1 get a shorter information page and refuse the reset and serial
 * commands. SettingsCliHelp gives the key summary for the settings pages.
 */
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "settings/PrinterInfo.h"
#include "settings/SettingTexts.h"
#include "settings/SettingsCli.h"
#include "settings/SettingsCliValues.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace marlinq {

namespace {

// The same codes as the other settings command files, plus 3 for a link that broke during the
// exchange.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// Strips only trailing CR and LF, so "QX1\r\n" shows as "QX1"; inner line breaks and leading
// spaces stay.
std::string Shown(const std::string& reply) {
    std::string text = reply;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// "TAGO && QMR-Z && QMR-C" is written for a caption, where "&&" shows one "&".
std::string WithoutDoubledAmpersands(std::string text) {
    // The next search starts at at + 1, past the kept '&', so each pair collapses to one: "&&&&"
    // loses one '&' at 0, then one at 1, and ends as "&&".
    for (std::size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1))
        text.erase(at, 1);
    return text;
}

// Empty text fails, so "usb-serial" followed by an empty word is refused.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Purely a check of form; no printer is consulted. Only an empty list, reset with one of three
// counter names, or usb-serial with one word pass. "usb-serial 1234567890123" (13 digits) passes,
// and "usb-serial 12345" gets the digits message and code 2.
int CheckInfoCommand(const std::vector<std::string>& words, std::string& error) {
    if (words.empty())
        return kOk;
    if (words[0] == "reset" && words.size() == 2 &&
        (words[1] == "motor" || words[1] == "tph" || words[1] == "cutter"))
        return kOk;
    // A usb-serial command with a bad number gets its own message; any other shape falls through
    // to the general usage text.
    if (words[0] == "usb-serial" && words.size() == 2) {
        if (AllDigits(words[1]) && (words[1].size() == 13 || words[1].size() == 16))
            return kOk;
        error = "the USB serial number is 13 or 16 digits";
        return kUsage;
    }
    error = "use: info | info reset motor|tph|cutter | info usb-serial DIGITS";
    return kUsage;
}

namespace {

int RunInfoChecked(const std::vector<std::string>& words, const SettingsCliOptions& options,
                   std::ostream& out, std::string& error);

} // namespace

int RunInfoCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                   std::ostream& out, std::string& error) {
    // Re-checking here lets RunInfoChecked read words[1] without testing the size.
    if (const int status = CheckInfoCommand(words, error); status != kOk)
        return status;
    // The watch is created before any query, so a link failure in any of them is seen.
    TrafficWatch watch;
    std::ostringstream page;
    const int status = RunInfoChecked(words, options, page, error);
    // A broken link overrides whatever status the body returned, and the buffered page is dropped.
    if (!watch.Ok()) {
        // Nothing is shown that the printer did not say.
        error = watch.Reason();
        return kLinkFailed;
    }
    if (status == kOk)
        out << page.str();
    return status;
}

namespace {

int RunInfoChecked(const std::vector<std::string>& words, const SettingsCliOptions& options,
                   std::ostream& out, std::string& error) {
    const bool tago = currentPrinter && currentPrinter->family == 1;
    if (!words.empty() && tago) {
        error = "counter resets and the USB serial number belong to QX printers";
        return kUsage;
    }
    // A reset has passed the check, so words[1] is one of the three names; anything not motor or
    // tph selects the cutter.
    if (!words.empty() && words[0] == "reset") {
        CPrinterInfoLogic page;
        page.Reset(words[1] == "motor" ? CPrinterInfoLogic::ResetMotor
                   : words[1] == "tph" ? CPrinterInfoLogic::ResetTph
                                       : CPrinterInfoLogic::ResetCutter);
        return kOk;
    }
    // Any other non-empty command passed the check as usb-serial, so words[1] holds 13 or 16
    // digits.
    if (!words.empty()) {
        CPrinterInfoLogic page;
        return page.SetUsbSerial(words[1]) ? kOk : kFailed;
    }
    // Values are gathered even when Get fails, but the caller then drops them because the status
    // is not 0.
    cli_values::NamedValues v;
    bool ok = false;
    if (tago) {
        CTagoPrinterInfoLogic page;
        ok = page.Get();
        v.Add("model", Shown(page.modelName));
        v.Add("type", Shown(page.modelType));
        v.Add("firmware", Shown(page.firmware));
        v.Add("temperature", Shown(page.temperature));
    } else {
        CPrinterInfoLogic page;
        ok = page.Get();
        v.Add("model", Shown(page.modelName));
        v.Add("firmware", Shown(page.firmware));
        static const char* const kKeys[] = {"motor",         "motor.permanent", "tph",
                                            "tph.permanent", "cutter",          "cutter.permanent"};
        static const char* const kMobileKeys[] = {"label", "label.permanent"};
        // Indexes 0 to 5 pair a running and a permanent count for motor, tph and cutter. On mobile
        // models, indexes 4 and 5 take the label names, so index 5 shows as "label.permanent".
        for (int i = 0; i < 6; ++i)
            v.Add(page.mobile && i >= 4 ? kMobileKeys[i - 4] : kKeys[i],
                  Shown(page.counters[static_cast<std::size_t>(i)]));
        if (page.mobile)
            v.Add("emulation", WithoutDoubledAmpersands(page.emulation));
    }
    out << v.Text(options.json);
    if (!ok)
        error = "the printer did not answer the information queries";
    return ok ? kOk : kLinkFailed;
}

} // namespace

std::string SettingsCliHelp() {
    return "Pages and their keys (lengths take 406, 2in or 50.8mm):\n"
           "  basic      width height tearoff offset orientation=top-to-bottom|bottom-to-top speed=N\n"
           "             darkness=0-30 mode=transfer|direct media=web|continuous|mark\n"
           "             lock.label lock.speed lock.darkness lock.media lock.tearoff lock.offset (0|1)\n"
           "  advanced   handling=tear-off|cutter|peel-off feed=feed|calibrate|length|none mirror=0|1\n"
           "  emulation  emulation=receipt|label (receipt needs --yes)\n"
           "  power      poweroff=disable|enable poweroff.time=1-90 (min) powersave=disable|enable\n"
           "             powersave.time=10-255 (s)\n"
           "  language   codepage=INDEX ics=INDEX lock=0|1 (QX printers)\n";
}

} // namespace marlinq
