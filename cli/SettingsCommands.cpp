#include "CommandsImpl.h"
#include "Session.h"
#include "settings/SettingsCli.h"

#include <iostream>

namespace cli {

namespace {

marlinq::SettingsCliOptions SettingsOptions(const Arguments& args) {
    marlinq::SettingsCliOptions options;
    options.json = args.Has("--json");
    options.yes = args.Has("--yes");
    options.unit = args.Value("--unit", "dots");
    options.dongle = args.Has("--dongle");
    return options;
}

int Finish(int status, const std::string& error) {
    if (!error.empty())
        Complain(error);
    return status;
}

} // namespace

int RunSettings(const Arguments& args) {
    const marlinq::SettingsCliOptions options = SettingsOptions(args);
    std::string error;
    // Nothing goes on the wire for a command line that is wrong.
    if (const int status = marlinq::CheckSettingsCommand(args.positional, options, error); status != kExitOk)
        return Finish(status, error);
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    Session session;
    if (const int status = session.Connect(port); status != kExitOk)
        return status;
    return Finish(marlinq::RunSettingsCommand(args.positional, options, std::cout, error), error);
}

int RunInfo(const Arguments& args) {
    const marlinq::SettingsCliOptions options = SettingsOptions(args);
    std::string error;
    if (const int status = marlinq::CheckInfoCommand(args.positional, error); status != kExitOk)
        return Finish(status, error);
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    Session session;
    if (const int status = session.Connect(port); status != kExitOk)
        return status;
    return Finish(marlinq::RunInfoCommand(args.positional, options, std::cout, error), error);
}

} // namespace cli
