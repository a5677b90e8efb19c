// A raw terminal to the printer, as the communication window is: text goes out as it stands, what
// comes back is shown in the window's rows of hexadecimal digits or characters.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/CommunicationTool.h"
#include "app/TrafficWatch.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <iostream>
#include <iterator>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t kLargestInput = 256u * 1024 * 1024;

// Reads until the printer has been quiet for a moment after its first byte, or the wait is over.
void Collect(marlinq::CommunicationTool& tool, int waitMs) {
    const std::uint64_t start = platform::TickMs();
    std::uint64_t lastArrival = 0;
    while (true) {
        const std::uint64_t now = platform::TickMs();
        if (tool.Read() > 0) {
            lastArrival = platform::TickMs();
            continue;
        }
        if (lastArrival != 0 && now - lastArrival >= 300)
            return;
        if (now - start >= static_cast<std::uint64_t>(waitMs))
            return;
        platform::SleepMs(50);
    }
}

// The rendering with plain line ends for a terminal, printed from where the last print stopped: each
// byte's text depends only on its place, so the earlier part never changes.
void ShowNew(const marlinq::CommunicationTool& tool, bool hex, std::size_t& shown) {
    std::string text = tool.Rendering(hex);
    std::string out;
    for (std::size_t i = shown; i < text.size(); ++i)
        if (text[i] != '\r')
            out += text[i];
    shown = text.size();
    std::cout << out << std::flush;
}

// Lines typed end with CR LF, as the window's send box holds them.
std::u16string WithCrLf(const std::string& utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            text += '\r';
        text += utf8[i];
    }
    return platform::CodePageToWide(text, platform::kCodePageUtf8);
}

int Finish(const marlinq::CommunicationTool& tool, bool hex) {
    std::size_t shown = 0;
    ShowNew(tool, hex, shown);
    const std::string text = tool.Rendering(hex);
    if (!text.empty() && text.back() != '\n')
        std::cout << "\n";
    return kExitOk;
}

} // namespace

int RunTerminal(const Arguments& args) {
    const bool hex = args.Has("--hex");
    int waitMs = 2000;
    if (args.Has("--wait") && !ParseInt(args.Value("--wait"), 0, 600000, waitMs)) {
        Complain("--wait wants milliseconds from 0 to 600000");
        return kExitUsage;
    }
    const bool interactive = !args.Has("--send") && isatty(STDIN_FILENO);
    std::u16string text;
    if (args.Has("--send")) {
        if (!marlinq::CommunicationTool::LoadFile(args.Value("--send"), text))
            return kExitUsage;
        if (text.empty()) {
            Complain(args.Value("--send") + " holds no text; nothing to send");
            return kExitUsage;
        }
    } else if (!interactive) {
        std::string input;
        char buffer[65536];
        while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
            input.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
            if (input.size() > kLargestInput) {
                Complain("standard input is larger than any printer takes");
                return kExitUsage;
            }
        }
        text = WithCrLf(input);
        if (text.empty()) {
            Complain("standard input is empty; nothing to send");
            return kExitUsage;
        }
    }

    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    Session session;
    const int status = args.Has("--identify") ? session.Connect(port) : session.OpenRaw(port);
    if (status != kExitOk)
        return status;

    marlinq::CommunicationTool tool;
    if (!interactive) {
        marlinq::TrafficWatch watch;
        if (!tool.Send(text)) {
            Complain("the text could not be sent: " + watch.Reason());
            return kExitNoConnection;
        }
        Collect(tool, waitMs);
        return Finish(tool, hex);
    }

    std::cerr << "Lines go to the printer with CR LF; what it sends back follows each line. An empty line\n"
                 "only reads again. End with Ctrl+D.\n";
    std::size_t shown = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty()) {
            marlinq::TrafficWatch watch;
            if (!tool.Send(WithCrLf(line + "\n"))) {
                Complain("the line could not be sent: " + watch.Reason());
                return kExitNoConnection;
            }
        }
        Collect(tool, waitMs);
        ShowNew(tool, hex, shown);
        if (shown > 0)
            std::cout << "\n" << std::flush;
        shown = 0;
        tool.Clear();
    }
    return kExitOk;
}

} // namespace cli
