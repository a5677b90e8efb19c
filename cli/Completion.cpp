/*
 * Builds the words shell completion offers from the command table. With no argument it gives every
 * command name and global option. "--port-kinds" and "--pages" each give a fixed list. A known
 * command gives its value options, then its flag options, then the global options, and an unknown
 * first word gives an empty string.
 */
#include "Completion.h"

#include "Arguments.h"

namespace cli {

namespace {

const char* const kGlobalOptions[] = {"--port",        "--ports-file", "--jobs",
                                      "--trace-level", "--help",       "--version"};
const char* const kPortKinds[] = {"net:", "wifi:", "serial:", "bt:", "usb:", "lpt:"};
const char* const kSettingsPages[] = {"basic",     "advanced", "emulation",      "power",    "language",
                                      "interface", "page",     "tago-interface", "hardware", "tago-power"};

} // namespace

std::string CompletionWords(const std::vector<std::string>& args) {
    std::string out;
    auto add = [&out](const std::string& word) { out += word + "\n"; };
    if (args.empty()) {
        for (const CommandSpec& command : Commands())
            add(command.name);
        for (const char* option : kGlobalOptions)
            add(option);
        return out;
    }
    if (args[0] == "--port-kinds") {
        for (const char* kind : kPortKinds)
            add(kind);
        return out;
    }
    if (args[0] == "--pages") {
        for (const char* page : kSettingsPages)
            add(page);
        return out;
    }
    // Only the first word is looked at; later words on the line do not narrow the list.
    if (const CommandSpec* command = FindCommand(args[0])) {
        for (const std::string& option : command->valueOptions)
            add(option);
        for (const std::string& option : command->flagOptions)
            add(option);
        for (const char* option : kGlobalOptions)
            add(option);
    }
    return out;
}

} // namespace cli
