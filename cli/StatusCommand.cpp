/*
 * Runs the status command. It maps the first positional word to one of four status queries and
 * reads the port. The serial-only query is refused before connecting. It then sends the query over
 * a Session and prints the decoded conditions, either as plain lines or as one JSON object holding
 * the command text, the reply bytes in hex, whether the reply was accepted, and the conditions.
 * The exit status follows the outcome of RunStatusCheck.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "app/CommonPort.h"
#include "app/StatusCheck.h"

#include <cstdio>
#include <iostream>
#include <span>

namespace cli {

namespace {

// The match is exact and case-sensitive; on no match `command` is left untouched and false is
// returned.
bool CommandNamed(const std::string& word, marlinq::StatusCommand& command) {
    const std::pair<const char*, marlinq::StatusCommand> names[] = {{"cp", marlinq::StatusCommand::Cp},
                                                                    {"cu", marlinq::StatusCommand::Cu},
                                                                    {"ee", marlinq::StatusCommand::Ee},
                                                                    {"cps", marlinq::StatusCommand::Cps}};
    for (const auto& [name, value] : names)
        if (word == name) {
            command = value;
            return true;
        }
    return false;
}

// Writes two uppercase hex digits per byte, bounded by both r.count and the buffer size, so a
// count larger than the buffer stops at its end; bytes 0x01 0xA0 with count 2 give "01A0".
std::string Hex(const marlinq::StatusCheckResult& r) {
    std::string out;
    char two[3];
    for (int i = 0; i < r.count && i < static_cast<int>(r.reply.size()); ++i) {
        std::snprintf(two, sizeof two, "%02X", r.reply[static_cast<std::size_t>(i)]);
        out += two;
    }
    return out;
}

} // namespace

int RunStatus(const Arguments& args) {
    marlinq::StatusCommand command{};
    // front() needs at least one positional word to be present.
    if (!CommandNamed(args.positional.front(), command)) {
        Complain("status takes cp, cu, ee or cps");
        return kExitUsage;
    }
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    // Known before connecting: nothing at all goes out.
    if (command == marlinq::StatusCommand::Ee && port.interfaceKind != marlinq::kInterfaceSerial) {
        Complain("\"^ee\" is answered on the serial interface only");
        return kExitUsage;
    }
    Session session;
    if (const int status = session.Connect(port); status != kExitOk)
        return status;
    const marlinq::StatusCheckResult r = marlinq::RunStatusCheck(command);
    // With no reply the boxes decode a zeroed area ("Status OK"): nothing of it came from the printer.
    if (r.outcome == marlinq::StatusCheckResult::NoReply)
        return kExitNoConnection;
    // The decoder is given the whole reply buffer, not only the first r.count bytes.
    const std::vector<std::string> lines =
        marlinq::DescribeStatus(command, std::span<const std::uint8_t>(r.reply));
    if (args.Has("--json")) {
        // Joins the lines as JSON strings separated by commas; the empty test keeps a comma off
        // the front.
        std::string ticked;
        for (const std::string& line : lines)
            ticked += (ticked.empty() ? "" : ",") + JsonString(line);
        std::cout << "{\"command\":" << JsonString(marlinq::StatusCommandText(command))
                  << ",\"reply\":" << JsonString(Hex(r)) << ",\"accepted\":"
                  << (r.outcome == marlinq::StatusCheckResult::Accepted ? "true" : "false")
                  << ",\"conditions\":[" << ticked << "]}\n";
    } else {
        for (const std::string& line : lines)
            std::cout << line << "\n";
    }
    // Accepted succeeds, a wrong reply fails, a non-serial interface is a usage error; NoReply has
    // already returned above, and it and any unlisted outcome reach the final return.
    switch (r.outcome) {
    case marlinq::StatusCheckResult::Accepted:
        return kExitOk;
    case marlinq::StatusCheckResult::WrongReply:
        return kExitFailed;
    case marlinq::StatusCheckResult::NotSerial:
        return kExitUsage;
    case marlinq::StatusCheckResult::NoReply:
        break;
    }
    return kExitNoConnection;
}

} // namespace cli
