#include "CommandsImpl.h"
#include "Interrupt.h"
#include "Session.h"
#include "settings/CalibrationCli.h"

#include <iostream>

namespace cli {

int RunCalibrate(const Arguments& args) {
    marlinq::CalibrateCliOptions options;
    options.json = args.Has("--json");
    options.length = args.Value("--length", options.length);
    options.type = args.Value("--type", options.type);
    options.value = args.Value("--value");
    options.gaps = args.Value("--gaps");
    options.plot = args.Value("--plot");
    std::string error;
    // Nothing goes on the wire for a command line that is wrong.
    if (const int status = marlinq::CheckCalibrateCommand(args.positional, options, error);
        status != kExitOk) {
        Complain(error);
        return status;
    }
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    const InterruptStop interrupt; // Ctrl-C ends the wait for the scan
    const int status = marlinq::RunCalibrateCommand(args.positional, options, std::cout, error);
    if (!error.empty())
        Complain(error);
    return status;
}

} // namespace cli
