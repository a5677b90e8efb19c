// A raw terminal to the printer, as the communication window is: what is sent goes out as it stands,
// what comes back is printed for a shell (escaped text, a hex dump, or the window's rows).
#include "CommandsImpl.h"
#include "Session.h"
#include "app/CommunicationTool.h"
#include "app/TextEscapes.h"
#include "app/TrafficWatch.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t kLargestInput = 256u * 1024 * 1024;

enum class Form { Text, Hex, Rows, HexRows };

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

// The reply as text a terminal can show safely: printable ASCII as it is, every other byte escaped;
// a line feed also ends the shown line, so replies keep their lines.
std::string EscapedText(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (const std::uint8_t b : bytes) {
        char cell[8];
        switch (b) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (b >= 0x20 && b < 0x7F) {
                out += static_cast<char>(b);
            } else {
                std::snprintf(cell, sizeof cell, "\\x%02x", b);
                out += cell;
            }
        }
    }
    return out;
}

// The window's rows with plain line ends.
std::string Rows(const std::vector<std::uint8_t>& bytes, bool hex) {
    std::string text = marlinq::RenderReceived(bytes, hex);
    std::erase(text, '\r');
    return text;
}

// Prints what came, ending on a line break; nothing when nothing came.
void Show(const std::vector<std::uint8_t>& bytes, Form form) {
    if (bytes.empty())
        return;
    std::string text;
    switch (form) {
    case Form::Text:
        text = EscapedText(bytes);
        break;
    case Form::Hex:
        text = marlinq::HexRows(bytes.data(), bytes.size());
        break;
    case Form::Rows:
        text = Rows(bytes, false);
        break;
    case Form::HexRows:
        text = Rows(bytes, true);
        break;
    }
    if (text.back() != '\n')
        text += '\n';
    std::cout << text << std::flush;
}

// Lines typed end with CR LF, as the window's send box holds them; the terminal's UTF-8 becomes the
// system code page, as the window's typed text does.
std::u16string TypedLine(const std::string& utf8) {
    return platform::CodePageToWide(utf8 + "\r\n", platform::kCodePageUtf8);
}

bool ReadAll(std::istream& in, std::string& input) {
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        input.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (input.size() > kLargestInput)
            return false;
    }
    return true;
}

} // namespace

int RunTerminal(const Arguments& args) {
    const Form form = args.Has("--rows") ? (args.Has("--hex") ? Form::HexRows : Form::Rows)
                                         : (args.Has("--hex") ? Form::Hex : Form::Text);
    int waitMs = 2000;
    if (args.Has("--wait") && !ParseInt(args.Value("--wait"), 0, 600000, waitMs)) {
        Complain("--wait wants milliseconds from 0 to 600000");
        return kExitUsage;
    }
    const bool interactive = !args.Has("--send") && isatty(STDIN_FILENO);
    // A file or a pipe goes out byte for byte: graphics and fonts kept in them must arrive intact.
    std::string bytes;
    if (args.Has("--send")) {
        marlinq::LoadedText file;
        if (!marlinq::CommunicationTool::LoadFile(args.Value("--send"), file))
            return kExitUsage;
        if (file.bytes.empty()) {
            Complain(args.Value("--send") + " holds no text; nothing to send");
            return kExitUsage;
        }
        bytes = std::move(file.bytes);
    } else if (!interactive) {
        if (!ReadAll(std::cin, bytes)) {
            Complain("standard input is larger than any printer takes");
            return kExitUsage;
        }
        if (bytes.empty()) {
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
        if (!tool.SendRaw({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) {
            Complain("the bytes could not all be sent: " + watch.Reason());
            return kExitNoConnection;
        }
        Collect(tool, waitMs);
        Show(tool.Received(), form);
        return kExitOk;
    }

    std::cerr << "Lines go to the printer with CR LF; what it sends back follows each line. An empty line\n"
                 "only reads again. End with Ctrl+D.\n";
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty()) {
            marlinq::TrafficWatch watch;
            if (!tool.Send(TypedLine(line))) {
                Complain("the line could not be sent: " + watch.Reason());
                return kExitNoConnection;
            }
        }
        Collect(tool, waitMs);
        Show(tool.Received(), form);
        tool.Clear();
    }
    return kExitOk;
}

} // namespace cli
