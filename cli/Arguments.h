#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of every command.
enum ExitStatus : int {
    kExitOk = 0,
    kExitFailed = 1, // the printer or the command failed
    kExitUsage = 2,  // the command line is wrong
    kExitNoConnection = 3,
};

// The command line split into the command, its options and its plain arguments.
struct Arguments {
    std::string command;
    std::map<std::string, std::string> values; // options with a value: "--port" -> "net:..."
    std::set<std::string> flags;               // options without one: "--json"
    std::vector<std::string> positional;
    std::vector<std::string> ports; // every --port given, in order (values keeps the last)
    bool help = false;

    bool Has(const std::string& option) const { return flags.count(option) || values.count(option); }
    std::string Value(const std::string& option, const std::string& fallback = {}) const;
};

struct CommandSpec {
    const char* name;
    const char* usage;       // one line after "marlinq-cli --port KIND:NAME "
    const char* description; // the rest of the help text
    std::set<std::string> valueOptions;
    std::set<std::string> flagOptions;
    int minPositional;
    int maxPositional;
    bool needsPort;
};

const std::vector<CommandSpec>& Commands();
const CommandSpec* FindCommand(const std::string& name);

// False with a message for a command line that does not fit; global options may stand anywhere.
bool ParseArguments(const std::vector<std::string>& args, Arguments& out, std::string& error);

// A decimal integer within [min, max]; false otherwise.
bool ParseInt(const std::string& text, int min, int max, int& value);

std::string GeneralHelp();
std::string CommandHelp(const CommandSpec& spec);

} // namespace cli
