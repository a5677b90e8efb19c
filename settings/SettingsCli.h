#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace marlinq {

// The settings and information pages driven from a command line. The caller connects and identifies
// the printer between the check and the run, and closes it afterwards. Results: 0 done, 1 the printer
// or the page failed, 2 the command line is wrong (nothing was sent).
struct SettingsCliOptions {
    bool json = false;
    bool yes = false;          // answers the emulation page's question
    std::string unit = "dots"; // how "settings get basic" shows lengths: dots, inch or mm
    bool dongle = false;       // the interface page's Bluetooth values are those of a USB dongle
    // "set" runs every check against the connected printer and stops before the first byte would go
    // out, so several pages can be checked before any of them is written.
    bool checkOnly = false;
};

// "get PAGE" or "set PAGE KEY=VALUE..." with PAGE one of basic, advanced, emulation, power, language,
// interface.
// Checks what can be checked before the printer is known: the page, the keys and the form of values.
int CheckSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                         std::string& error);
int RunSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                       std::ostream& out, std::string& error);

// Whether the connected printer has the page (language, or a QX page this model offers); a message
// when it has not.
bool SettingsPageOffered(const std::string& page, std::string& error);
// The settings pages of the connected printer's model, in the order of its window's tabs.
std::vector<std::string> ModelSettingsPages();

// "" (show), "reset motor|tph|cutter" or "usb-serial DIGITS".
int CheckInfoCommand(const std::vector<std::string>& words, std::string& error);
int RunInfoCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                   std::ostream& out, std::string& error);

// The keys each page takes, for help texts.
std::string SettingsCliHelp();

} // namespace marlinq
