// The QX tools: clock, sound clips, print quality and maintenance.
#include "CommandsImpl.h"
#include "Session.h"
#include "settings/QxToolsCli.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace cli {

namespace {

// Every tool gets the same full option set, whether it reads a field or not.
marlinq::QxToolOptions ToolOptions(const Arguments& args) {
    marlinq::QxToolOptions o;
    o.json = args.Has("--json");
    o.category = args.Value("--category");
    o.count = args.Value("--count");
    o.speed = args.Value("--speed");
    o.darkness = args.Value("--darkness");
    o.id = args.Value("--id");
    o.save = args.Value("--save");
    return o;
}

// A non-empty message is printed whatever the status, and the status is passed back unchanged.
int Finish(int status, const std::string& error) {
    if (!error.empty())
        Complain(error);
    return status;
}

// Checks the command line, connects and identifies, then runs.
template <typename Check, typename Run> int Connected(const Arguments& args, Check check, Run run) {
    std::string error;
    // A refused command line returns before any connection is tried.
    if (const int status = check(error); status != kExitOk)
        return Finish(status, error);
    Session session;
    // A failed connect returns its status without going through Finish, so nothing from `error` is
    // printed.
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // `run` fills the same `error` string that Finish then prints.
    return Finish(run(error), error);
}

} // namespace

int RunClock(const Arguments& args) {
    const auto& w = args.positional;
    return Connected(
        args, [&](std::string& e) { return marlinq::CheckClockCommand(w, e); },
        [&](std::string& e) { return marlinq::RunClockCommand(w, std::cout, e); });
}

int RunSound(const Arguments& args) {
    marlinq::QxToolOptions o = ToolOptions(args);
    // Progress is drawn only when standard error is a terminal, so redirected output gets no
    // carriage-return lines.
    if (::isatty(STDERR_FILENO))
        o.progress = [last = -1](int position, int range) mutable {
            // The 64-bit product keeps position*100 from overflowing int, and a range of 0 or less
            // counts as done: 1500 of 6000 gives 25.
            const int percent = range > 0 ? static_cast<int>(100LL * position / range) : 100;
            // The line is redrawn only when the percentage changes, so at most 101 updates are
            // written.
            if (percent == last)
                return;
            last = percent;
            std::fprintf(stderr, "\rsound clip %d%% (%d/%d)", percent, position, range);
            std::fflush(stderr);
        };
    const auto& w = args.positional;
    const int status = Connected(
        args, [&](std::string& e) { return marlinq::CheckSoundCommand(w, o, e); },
        [&](std::string& e) { return marlinq::RunSoundCommand(w, o, std::cout, e); });
    // The progress line is closed whenever progress was set up, even if the check failed and
    // nothing was drawn.
    if (o.progress)
        std::fputc('\n', stderr);
    return status;
}

int RunQuality(const Arguments& args) {
    const marlinq::QxToolOptions o = ToolOptions(args);
    const auto& w = args.positional;
    return Connected(
        args, [&](std::string& e) { return marlinq::CheckQualityCommand(w, o, e); },
        [&](std::string& e) { return marlinq::RunQualityCommand(w, o, std::cout, e); });
}

int RunMaintenance(const Arguments& args) {
    const auto& w = args.positional;
    // The same --yes decision reaches both the check and the run.
    const bool yes = args.Has("--yes");
    return Connected(
        args, [&](std::string& e) { return marlinq::CheckMaintenanceCommand(w, yes, e); },
        [&](std::string& e) { return marlinq::RunMaintenanceCommand(w, yes, e); });
}

} // namespace cli
