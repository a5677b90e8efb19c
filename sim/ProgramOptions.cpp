/*
 * Turns the simulator's command-line arguments into a ProgramOptions, with a usage text to match.
 * Each argument is checked in one pass, and long options accept their value either inline after
 * "=" or as the next argument. Options that change printer fields are only collected during that
 * pass. After the loop the family's defaults are built with DefaultState and the collected fields
 * are applied on top with SetField, in the order they were given. So "--family" can appear
 * anywhere, and a later "--set" of the same field wins over an earlier one.
 */
#include "sim/ProgramOptions.h"

#include <map>

namespace sim {

namespace {

// Splits at the last colon, so "::1:9100" gives address "::1" and port 9100. An empty address, an
// empty port, a non-digit or more than five digits fails. For example, "host:123456" has size
// minus colon equal to 7, so it is refused before stoi and cannot overflow; five digits up to
// 99999 are then checked against 65535.
bool SplitListen(const std::string& text, std::string& address, int& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size() || text.size() - colon > 6) {
        return false;
    }
    const std::string digits = text.substr(colon + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    port = std::stoi(digits);
    address = text.substr(0, colon);
    return port <= 65535;
}

} // namespace

// Each line states a behaviour of the running program; keep it in step with the options parsed
// below and the faults ParseFault accepts.
std::string ProgramUsage() {
    return "usage: marlinq-printer-sim [--listen ADDRESS:PORT | --pty [PATH]] [--family 1|101|201]\n"
           "                           [--model NAME] [--dpi N] [--firmware TEXT] [--firmware-date MMDDYY]\n"
           "                           [--receipt-emulation on|off] [--basic on|off] [--rfid on|off]\n"
           "                           [--set FIELD=VALUE]... [--fault SPEC]...\n"
           "                           [--record FILE] [--record-commands FILE] [--record-labels FILE]\n"
           "                           [--render-labels DIR] [--discovery] [--control PATH]\n"
           "\n"
           "Emulates one thermal label printer on a TCP port (default 127.0.0.1:9100, port 0 picks a free\n"
           "one) or on a pseudo-terminal. The first line on stdout says where it listens. SIGINT or SIGTERM\n"
           "end it. --discovery also answers both network discovery probes (UDP ports 48781 and 3337).\n"
           "--render-labels draws every printed label into DIR as label-0001.png, ...; what the drawing\n"
           "does not understand is noted as a warning in the --record-labels line of that label.\n"
           "With paper out, head open or paused (--set paper-out=1, head-open=1, pause=1) labels are held\n"
           "and print when the condition clears.\n"
           "--control PATH makes a Unix socket (mode 0600) taking one request per line, one answer line "
           "each:\n"
           "  status           ok ready=0 paper-out=1 head-open=0 pause=0 ribbon-out=0 held=1 labels=0 ...\n"
           "  set FIELD=VALUE  ok | error MESSAGE   (any --set field: set paper-out=0 prints what was held)\n"
           "  fault SPEC       ok | error MESSAGE   (adds a fault; fault clear removes them all)\n"
           "  help\n"
           "\n"
           "Faults: no-reply, delay:MS, cut, garbage, close-on-accept, reset-mid-reply, offline-after:N,\n"
           "        reset-after:BYTES, slow-reader[:BYTES_PER_SECOND], xoff-after:BYTES:MS,\n"
           "        bad-calibration, listing-without-drive, only:COMMAND\n"
           "Fields for --set: see --list-fields. --version prints the version and build commit.\n";
}

bool ParseProgramOptions(const std::vector<std::string>& args, ProgramOptions& options, std::string& error) {
    // The family picks the defaults; everything else is applied on top of them.
    int family = 101;
    std::vector<std::pair<std::string, std::string>> fields;
    // Starts from a fresh ProgramOptions so nothing from an earlier parse carries over; the port
    // defaults to 9100 unless "--listen" replaces it.
    options = ProgramOptions{};
    options.printer.port = 9100;
    // Options that only set a printer field by another name: "--dpi 300" is queued exactly like
    // "--set dpi=300".
    static const std::map<std::string, std::string> kFieldOptions = {
        {"--model", "model"},
        {"--dpi", "dpi"},
        {"--firmware", "firmware"},
        {"--firmware-date", "firmware-date"},
        {"--receipt-emulation", "receipt-emulation"},
        {"--basic", "basic"},
        {"--rfid", "rfid"},
        {"--model-type", "model-type"}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Only arguments starting with "--" are split at the first "=", so "--set=dpi=300" gives
        // option "--set" with value "dpi=300"; "-h" never carries a value.
        if (arg.rfind("--", 0) == 0) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // Yields the option's value, preferring an inline one; otherwise it consumes the next
        // argument, advancing i so the loop skips it. A missing value sets the error and returns
        // false.
        const auto next = [&](std::string& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Help and field listing only set flags; parsing continues, so a bad option later on still
        // makes the call fail.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list-fields") {
            options.listFields = true;
        } else if (arg == "--discovery") {
            options.discovery = true;
        } else if (arg == "--listen") {
            if (!next(v)) {
                return false;
            }
            if (!SplitListen(v, options.printer.listenAddress, options.printer.port)) {
                error = "--listen wants ADDRESS:PORT, got \"" + v + "\"";
                return false;
            }
        } else if (arg == "--pty") {
            options.printer.usePty = true;
            // The link path is optional: the next argument is taken only when it does not start
            // with "--". "--pty=" leaves an empty link, which means no link is made.
            if (inlineValue) {
                options.printer.ptyLink = value;
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                options.printer.ptyLink = args[++i];
            }
        } else if (arg == "--family") {
            if (!next(v)) {
                return false;
            }
            // Only these three exact strings are accepted, so stoi below always gets a valid
            // number.
            if (v != "1" && v != "101" && v != "201") {
                error = "--family must be 1, 101 or 201, got \"" + v + "\"";
                return false;
            }
            family = std::stoi(v);
        } else if (kFieldOptions.count(arg) != 0) {
            if (!next(v)) {
                return false;
            }
            fields.emplace_back(kFieldOptions.at(arg), v);
        } else if (arg == "--set") {
            if (!next(v)) {
                return false;
            }
            const auto eq = v.find('=');
            // A key is required but the value may be empty: "a=" is queued with an empty value,
            // while "=x" and "abc" are refused.
            if (eq == std::string::npos || eq == 0) {
                error = "--set wants FIELD=VALUE, got \"" + v + "\"";
                return false;
            }
            fields.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--fault") {
            // The spec goes to ParseFault, which fills the fault list; its failure ends parsing
            // with the error it wrote.
            if (!next(v) || !ParseFault(v, options.printer.faults, error)) {
                return false;
            }
        } else if (arg == "--record") {
            if (!next(options.printer.recordPath)) {
                return false;
            }
        } else if (arg == "--record-commands") {
            if (!next(options.printer.recordCommandsPath)) {
                return false;
            }
        } else if (arg == "--record-labels") {
            if (!next(options.printer.recordLabelsPath)) {
                return false;
            }
        } else if (arg == "--control") {
            if (!next(options.controlPath)) {
                return false;
            }
        } else if (arg == "--render-labels") {
            if (!next(options.printer.renderLabelsDir)) {
                return false;
            }
        } else {
            // Quotes the argument as written, including any "=value" part.
            error = "unknown option \"" + args[i] + "\"";
            return false;
        }
    }
    // Fields are applied only after all arguments are read, so the family chosen anywhere on the
    // line sets the defaults they change. The first field SetField rejects stops the parse with
    // its message.
    options.printer.state = DefaultState(family);
    for (const auto& [key, val] : fields) {
        if (!SetField(options.printer.state, key, val, error)) {
            return false;
        }
    }
    return true;
}

} // namespace sim
