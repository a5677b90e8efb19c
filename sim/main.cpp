// marlinq-printer-sim: an emulated thermal label printer on a TCP port or a pseudo-terminal.

#include "app/VersionInfo.h"
#include "sim/ControlSocket.h"
#include "sim/DiscoveryResponder.h"
#include "sim/ProgramOptions.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>

namespace {
// A real handler, so that a stop signal ignored by the parent (a background job of a
// non-interactive shell) still reaches sigwait.
void NoteSignal(int) {}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << marlinq::shell::VersionLine("marlinq-printer-sim") << "\n";
        return 0;
    }
    sim::ProgramOptions options;
    std::string error;
    if (!sim::ParseProgramOptions(args, options, error)) {
        std::cerr << "marlinq-printer-sim: " << error << "\n" << sim::ProgramUsage();
        return 2;
    }
    if (options.help) {
        std::cout << sim::ProgramUsage();
        return 0;
    }
    if (options.listFields) {
        for (const std::string& name : sim::FieldNames()) {
            std::cout << name << "\n";
        }
        return 0;
    }

    // Block the stop signals before any thread starts, then wait for them here.
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    sim::Printer printer(options.printer);
    if (!printer.Start(&error)) {
        std::cerr << "marlinq-printer-sim: " << error << "\n";
        return 1;
    }
    sim::DiscoveryResponder discovery;
    if (options.discovery && !discovery.Start(&error)) {
        std::cerr << "marlinq-printer-sim: " << error << "\n";
        return 1;
    }
    sim::ControlSocket control(printer);
    if (!options.controlPath.empty() && !control.Start(options.controlPath, error)) {
        std::cerr << "marlinq-printer-sim: " << error << "\n";
        printer.Stop();
        return 1;
    }
    std::cout << printer.Where() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    control.Stop();
    printer.Stop();
    std::cerr << "marlinq-printer-sim: stopped after " << printer.Connections() << " connection(s), "
              << printer.LabelCount() << " label(s)\n";
    return 0;
}
