#pragma once

#include "sim/Printer.h"

#include <string>
#include <vector>

namespace sim {

struct ProgramOptions {
    PrinterOptions printer;
    bool help = false;
    bool listFields = false;
    bool discovery = false;  // answer the network discovery probes
    std::string controlPath; // the Unix socket that changes the running printer ("--control")
};

// Reads the command line of marlinq-printer-sim (arguments without the program name).
// False with a message for an unknown option or a bad value.
bool ParseProgramOptions(const std::vector<std::string>& args, ProgramOptions& options, std::string& error);

std::string ProgramUsage();

} // namespace sim
