#include "Arguments.h"

#include <charconv>

namespace cli {

namespace {

const std::set<std::string> kGlobalValues = {"--port", "--trace-level"};

const char* const kGlobalHelp =
    "Global options:\n"
    "  --port KIND:NAME   the printer: net:ADDRESS[:PORT], wifi:ADDRESS[:PORT],\n"
    "                     serial:COMn[:baud:data:parity:stop:flow], bt:COMn,\n"
    "                     usb:NAME (usb1, pid_XXXX, model name), lpt:LPTn\n"
    "  --trace-level N    write port trace logs at level N (0 off, 1, 2 bulk)\n"
    "  --help             this text, or a command's own with COMMAND --help\n"
    "Exit status: 0 success, 1 the printer or the command failed, 2 usage error,\n"
    "3 the connection could not be made.\n";

} // namespace

std::string Arguments::Value(const std::string& option, const std::string& fallback) const {
    const auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
}

const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands = {
        {"identify",
         "identify [--json]",
         "Connects as the desktop program does (open, probe \"^cp\", model query \"^PI0\", catalogue "
         "lookup)\n"
         "and prints the identified printer record. --json prints one JSON object.\n",
         {},
         {"--json"},
         0,
         0,
         true},
        {"query",
         "query TEXT [--min N] [--term TEXT] [--header TEXT] [--timeout MS] [--identify]",
         "Sends TEXT (C escapes such as \\r\\n and \\x1b allowed) and prints the reply as text and hex.\n"
         "--min N      finish once N bytes came (default: no minimum)\n"
         "--term TEXT  finish at this terminator (escapes allowed)\n"
         "--header TEXT  skip bytes until this header has come\n"
         "--timeout MS time-out of the exchange (default 2000, 200 on USB)\n"
         "--identify   connect and identify first (needed where a label-mode switch applies)\n"
         "Without --identify only TEXT goes on the wire.\n",
         {"--min", "--term", "--header", "--timeout"},
         {"--identify"},
         1,
         1,
         true},
        {"send",
         "send FILE [--identify]",
         "Sends the file's bytes unchanged. Without --identify nothing else goes on the wire.\n",
         {},
         {"--identify"},
         1,
         1,
         true},
        {"settings",
         "settings get|set PAGE [KEY=VALUE...] [--json] [--unit dots|inch|mm] [--yes] | settings init-user",
         "Reads (get) or writes (set) one page of the printer's stored settings; set writes only the named\n"
         "settings. PAGE is basic, advanced, emulation, power or language. --unit chooses how get shows\n"
         "lengths; --json prints one JSON object. Wrong keys or values are refused before anything is sent.\n"
         "Pages and their keys (lengths take 406, 2in or 50.8mm):\n"
         "  basic      width height tearoff offset orientation=top-to-bottom|bottom-to-top speed=N\n"
         "             darkness=0-30 mode=transfer|direct media=web|continuous|mark\n"
         "             lock.label lock.speed lock.darkness lock.media lock.tearoff lock.offset (0|1)\n"
         "  advanced   handling=tear-off|cutter|peel-off feed=feed|calibrate|length|none mirror=0|1\n"
         "  emulation  emulation=receipt|label (receipt needs --yes)\n"
         "  power      poweroff=disable|enable poweroff.time=1-90 (min) powersave=disable|enable\n"
         "             powersave.time=10-255 (s)\n"
         "  language   codepage=INDEX ics=INDEX lock=0|1 (QX printers)\n"
         "TAGO printers (lengths in --unit; offset and tearoff with a sign, such as -12):\n"
         "  page       width length gap hmargin vmargin offset tearoff density=0-20 strobe=2|3|4\n"
         "             speed=default|N gap-position=lower|upper label-length-check=disable|enable\n"
         "  tago-interface  handshake=hardware|software stop-bits=1|2 data-bits=8|7 parity=none|parity\n"
         "             parity-kind=even|odd baud=dip-switch|38400|57600\n"
         "  hardware   version=TEXT usb-serial=TEXT printer-id=TEXT init=version|usb-serial|printer-id\n"
         "  tago-power mode=disable|enable time=0-255 (s)\n"
         "settings init-user resets all user settings of a TAGO printer.\n",
         {"--unit"},
         {"--json", "--yes"},
         1,
         64,
         true},
        {"status",
         "status cp|cu|ee|cps [--json]",
         "Sends one status command (\"^cp\", \"^cu\", \"^ee\" on the serial interface only, \"CPS\") and\n"
         "prints the conditions its reply names. Exit 1 when the reply has the wrong size (the conditions\n"
         "are still shown as decoded), 3 when none came.\n",
         {},
         {"--json"},
         1,
         1,
         true},
        {"info",
         "info [reset motor|tph|cutter | usb-serial DIGITS] [--json]",
         "Shows the printer information page (model, firmware, usage counters), resets a counter or sets\n"
         "the USB serial number (13 or 16 digits, as the printer's firmware takes).\n",
         {},
         {"--json"},
         0,
         2,
         true},
        {"ports",
         "ports [--kind usb|serial|bt|lpt|net|wifi] [--json]",
         "Lists the ports a printer can be attached to: USB printers, serial, Bluetooth and parallel\n"
         "ports (all four without --kind), or printers found on the network (net, wifi).\n",
         {"--kind"},
         {"--json"},
         0,
         0,
         false},
        {"discover",
         "discover [--wired] [--wireless] [--json]",
         "Finds printers on the local IPv4 networks by UDP broadcast (about 1.5 s) and prints address,\n"
         "MAC address and protocol of each. --wired or --wireless asks one protocol (both without either).\n",
         {},
         {"--wired", "--wireless", "--json"},
         0,
         0,
         false},
        // BASIC programs, file transfer and file merge.
        {"bas",
         "bas store FILE [--name N] | list [--json] | print-list | delete NAME | delete-all --yes |\n"
         "    run NAME | stop   [--storage E:|A:]",
         "Manages the BASIC programs of a printer with the interpreter. store keeps FILE under the name\n"
         "N (default: the file's name; blanks removed, upper case, \".BAS\" added, at most 20 characters\n"
         "before it); list prints the programs of both storages (or of --storage); print-list has the\n"
         "printer print its listing; delete and run take the program name as the printer lists it; run\n"
         "stops a running program first; stop ends it. --storage defaults to E:.\n",
         {"--name", "--storage"},
         {"--json", "--yes"},
         1,
         2,
         true},
        {"transfer",
         "transfer FILE [--identify]",
         "Sends a file as the File Transfer tool does: a UTF-8 byte-order mark is dropped, UTF-16 text\n"
         "(with its mark) is converted to the system code page, anything else goes unchanged. A progress\n"
         "line shows on a terminal. send passes every byte unchanged.\n",
         {},
         {"--identify"},
         1,
         1,
         true},
        {"merge",
         "merge OUT [FILE...] [--folder DIR]",
         "Writes the plain concatenation of the files (the folder's files first, by name, without\n"
         "Thumbs.db) to OUT. No printer is involved.\n",
         {"--folder"},
         {},
         1,
         1024,
         false},
        // The communication tool and the two-byte code charts.
        {"terminal",
         "terminal [--hex] [--send FILE] [--wait MS] [--identify]",
         "A raw terminal to the printer, as the Communication Tool window. On a terminal each line typed\n"
         "goes out unchanged with CR LF (no escapes are read) and what the printer sends back is shown in\n"
         "rows of 20 bytes, as characters or with --hex as hexadecimal digits. With standard input not a\n"
         "terminal its text is sent and the reply printed. --send FILE sends a file's text (UTF-8 after\n"
         "EF, UTF-16 after FF or FE, else the system code page). --wait MS: how long to wait for a reply\n"
         "(default 2000). Without --identify nothing else goes on the wire.\n",
         {"--send", "--wait"},
         {"--hex", "--identify"},
         0,
         0,
         true},
        {"codes",
         "codes print KS5601|GB2312|BIG5|JIS [--all] [--start HH --end HH] [--qx] [--vector --width W "
         "--height H] [--font NAME]",
         "Prints a chart of a two-byte code table, one label per lead byte with every trail byte, in the\n"
         "printer's two-byte fonts. --start and --end give the lead bytes (two hex digits; the table's\n"
         "first and last by default), --all the table's full range. --qx writes QX formats; otherwise\n"
         "native label lines with a bitmap font (--font) or the vector font (--vector, sizes --width and\n"
         "--height, 35 by default).\n",
         {"--start", "--end", "--width", "--height", "--font"},
         {"--all", "--qx", "--vector"},
         2,
         2,
         true},
        {"catalogue",
         "catalogue [--json] [--family N] [--category N]",
         "Lists the device catalogue: display name, detail type, dpi, product id.\n"
         "--family N    only models that identify as family 1, 101 or 201\n"
         "--category N  only entries of this type code (1..8) or detail type\n",
         {"--family", "--category"},
         {"--json"},
         0,
         0,
         false},
    };
    return commands;
}

const CommandSpec* FindCommand(const std::string& name) {
    for (const CommandSpec& c : Commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

bool ParseInt(const std::string& text, int min, int max, int& value) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < min || v > max)
        return false;
    value = v;
    return true;
}

bool ParseArguments(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    // First pass: find the command so its options are known wherever they stand.
    const CommandSpec* spec = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (kGlobalValues.count(args[i])) {
            ++i;
            continue;
        }
        if (args[i].rfind("-", 0) != 0) {
            spec = FindCommand(args[i]);
            out.command = args[i];
            if (!spec) {
                error = "unknown command \"" + args[i] + "\"";
                return false;
            }
            break;
        }
    }
    bool seenCommand = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            continue;
        }
        if (a == "--") {
            for (++i; i < args.size(); ++i)
                out.positional.push_back(args[i]);
            break;
        }
        const bool takesValue = kGlobalValues.count(a) || (spec && spec->valueOptions.count(a));
        if (takesValue) {
            if (i + 1 >= args.size()) {
                error = a + " wants a value";
                return false;
            }
            out.values[a] = args[++i];
            continue;
        }
        if (spec && spec->flagOptions.count(a)) {
            out.flags.insert(a);
            continue;
        }
        if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a + (spec ? " for " + std::string(spec->name) : std::string());
            return false;
        }
        if (!seenCommand && spec && a == spec->name) {
            seenCommand = true;
            continue;
        }
        out.positional.push_back(a);
    }
    if (out.help)
        return true;
    if (!spec) {
        error = "no command given";
        return false;
    }
    const int n = static_cast<int>(out.positional.size());
    if (n < spec->minPositional || n > spec->maxPositional) {
        error =
            std::string("usage: marlinq-cli ") + (spec->needsPort ? "--port KIND:NAME " : "") + spec->usage;
        return false;
    }
    if (spec->needsPort && !out.values.count("--port")) {
        error = std::string(spec->name) + " needs --port KIND:NAME";
        return false;
    }
    return true;
}

std::string GeneralHelp() {
    std::string text =
        "usage: marlinq-cli [--port KIND:NAME] [--trace-level N] COMMAND [options]\n\nCommands:\n";
    for (const CommandSpec& c : Commands())
        text += std::string("  ") + c.usage + "\n";
    return text + "\n" + kGlobalHelp;
}

std::string CommandHelp(const CommandSpec& spec) {
    return std::string("usage: marlinq-cli ") + (spec.needsPort ? "--port KIND:NAME " : "") + spec.usage +
           "\n\n" + spec.description + "\n" + kGlobalHelp;
}

} // namespace cli
