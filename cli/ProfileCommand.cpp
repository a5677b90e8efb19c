/*
 * Runs a profile command: the options go into ProfileCliOptions and the command line is checked
 * before any connection. Only then is a session connected and the command run, with its output on
 * standard output and any failure text on standard error.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "settings/profiles/ProfileCli.h"

#include <iostream>

namespace cli {

int RunProfile(const Arguments& args) {
    marlinq::profiles::ProfileCliOptions options;
    options.json = args.Has("--json");
    options.dryRun = args.Has("--dry-run");
    options.convertUnits = args.Has("--convert-units");
    options.pages = args.Value("--pages");
    options.port = args.Value("--port");
    marlinq::profiles::ProfileCommand command(args.positional, options);
    std::string error;
    // A wrong command line or a damaged file is refused before the port is opened.
    if (const int status = command.Check(error); status != kExitOk) {
        Complain(error);
        return status;
    }
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    const int status = command.Run(std::cout, error);
    if (status != kExitOk)
        Complain(error);
    return status;
}

} // namespace cli
