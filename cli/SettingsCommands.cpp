/*
 * Runs the settings and info commands. Each reads the shared flags into SettingsCliOptions and
 * checks the positional words before any connection is made. Only then does it open a Session and
 * run the command, writing to standard output. Check and run functions report through an error
 * string, and Finish passes the exit status through after reporting that string if it is set.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "settings/SettingsCli.h"
#include "settings/TagoSettingsCli.h"

#include <iostream>

namespace cli {

namespace {

marlinq::SettingsCliOptions SettingsOptions(const Arguments& args) {
    marlinq::SettingsCliOptions options;
    options.json = args.Has("--json");
    options.yes = args.Has("--yes");
    // With no --unit given, values are taken as dots.
    options.unit = args.Value("--unit", "dots");
    options.dongle = args.Has("--dongle");
    return options;
}

// An empty error means there is nothing to report; the status is returned unchanged either way, so
// a failure with no message still exits with its own code.
int Finish(int status, const std::string& error) {
    if (!error.empty())
        Complain(error);
    return status;
}

} // namespace

int RunSettings(const Arguments& args) {
    const marlinq::SettingsCliOptions options = SettingsOptions(args);
    std::string error;
    // One decision picks both the checker and the runner, so a line the Tago checker accepted is
    // always run by the Tago runner.
    const bool tago = marlinq::IsTagoSettingsCommand(args.positional);
    // Nothing goes on the wire for a command line that is wrong.
    const int checked = tago ? marlinq::CheckTagoSettingsCommand(args.positional, options, error)
                             : marlinq::CheckSettingsCommand(args.positional, options, error);
    if (checked != kExitOk)
        return Finish(checked, error);
    Session session;
    // Connection failures return their status directly; the error string plays no part here.
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    if (tago)
        return Finish(marlinq::RunTagoSettingsCommand(args.positional, options, std::cout, error), error);
    return Finish(marlinq::RunSettingsCommand(args.positional, options, std::cout, error), error);
}

int RunInfo(const Arguments& args) {
    const marlinq::SettingsCliOptions options = SettingsOptions(args);
    std::string error;
    // The info check looks only at positional words; the options are needed only for running.
    if (const int status = marlinq::CheckInfoCommand(args.positional, error); status != kExitOk)
        return Finish(status, error);
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    return Finish(marlinq::RunInfoCommand(args.positional, options, std::cout, error), error);
}

} // namespace cli
