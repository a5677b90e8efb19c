// The command tester's "Multi Send" from a shell: a command file sent a number of times.
#include "CommandsImpl.h"
#include "Session.h"
#include "tago/TagoTester.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace cli {

// Only the send verb is known here, and the file path is then read from the second positional
// argument.
int RunTester(const Arguments& args) {
    if (args.positional[0] != "send") {
        Complain("tester knows only 'send FILE'");
        return kExitUsage;
    }
    // Without --repeat the file goes out once. The range check also accepts a count of 0.
    int repeat = 1;
    if (args.Has("--repeat") &&
        !ParseInt(args.Value("--repeat"), 0, marlinq::tago::TagoTester::kMaxRepeat, repeat)) {
        Complain("--repeat wants a count from 0 to 10000");
        return kExitUsage;
    }
    const std::string& path = args.positional[1];
    marlinq::LoadedText file;
    if (!marlinq::tago::TagoTester::LoadFile(path, file))
        return kExitUsage; // the file message is shown already
    // An empty file is refused before any connection is made.
    if (file.bytes.empty()) {
        Complain(path + " holds no text; nothing to send");
        return kExitUsage;
    }

    Session session;
    // Any status other than kExitOk from Connect becomes the command's exit code unchanged.
    if (const int status = session.Connect(args); status != kExitOk)
        return status;

    // Progress is drawn only when stderr is a terminal. The carriage return rewrites one line in
    // place, so stderr that goes to a pipe or file gets no progress lines at all.
    const bool terminal = ::isatty(STDERR_FILENO);
    const marlinq::tago::MultiSendOutcome outcome = marlinq::tago::TagoTester::MultiSendBytes(
        file.bytes, repeat, [terminal, repeat](const std::string& shown) {
            if (!terminal || shown.empty())
                return;
            std::fprintf(stderr, "\rsent %s of %d", shown.c_str(), repeat);
            std::fflush(stderr);
        });
    // This newline ends the rewritten progress line, so the next message starts on a line of its
    // own.
    if (terminal && outcome.sent > 0)
        std::fputc('\n', stderr);
    // The message tells how far the run got, for example "stopped after 3 of 10 passes: ...", and
    // the exit code reports a lost connection.
    if (!outcome.ok) {
        Complain("stopped after " + std::to_string(outcome.sent) + " of " + std::to_string(repeat) +
                 " passes: " + outcome.reason);
        return kExitNoConnection;
    }
    const std::size_t bytes = file.bytes.size();
    // JSON looks like {"sent":5,"bytes":120}. The text form uses a singular for one pass, as in
    // "sent 1 time (120 bytes each)".
    if (args.Has("--json"))
        std::cout << "{\"sent\":" << outcome.sent << ",\"bytes\":" << bytes << "}\n";
    else
        std::cout << "sent " << outcome.sent << " time" << (outcome.sent == 1 ? "" : "s") << " (" << bytes
                  << " bytes each)\n";
    return kExitOk;
}

} // namespace cli
