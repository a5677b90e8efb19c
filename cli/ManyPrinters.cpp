// identify, settings get and profile on several printers at once. The library keeps one printer
// connection per process (the identified printer, the command buffer), so each printer gets a
// process of its own: this program started again with that one --port.
#include "ChildProcesses.h"
#include "CommandsImpl.h"
#include "PortsFile.h"
#include "Session.h"
#include "app/PortSpec.h"
#include "settings/SettingsCli.h"
#include "settings/TagoSettingsCli.h"
#include "settings/profiles/ProfileCli.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// The largest ports file read, 1 MiB.
constexpr std::size_t kMaxPortsFile = 1u << 20;
constexpr std::size_t kMaxPorts = 1024;
// Prefix of the stderr line a child writes with its model; RecordOf looks for it.
constexpr const char* kModelLine = "marlinq-cli: model ";

// A file name for a port: letters, digits, '.', '-' kept, anything else '_'.
std::string FileNameOf(const std::string& port) {
    // Turns "usb:/dev/ttyUSB0" into "usb__dev_ttyUSB0.json".
    std::string name;
    for (char c : port)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
    return name + ".json";
}

// The child's command line: the same command and options with one --port and --json.
std::vector<std::string> ChildCommand(const Arguments& args, const std::string& self, const std::string& port,
                                      std::vector<std::string> positional) {
    // The child sees the same command name but exactly one --port.
    std::vector<std::string> argv = {self, args.command, "--port", port};
    for (const auto& [option, value] : args.values)
        if (option != "--port" && option != "--ports-file" && option != "--jobs") {
            argv.push_back(option);
            argv.push_back(value);
        }
    for (const std::string& flag : args.flags)
        if (flag != "--json")
            argv.push_back(flag);
    // --json is always added, once, so the parent can parse the child's first output line whatever
    // the user asked for.
    argv.push_back("--json");
    // The positionals follow a "--" separator.
    argv.push_back("--");
    argv.insert(argv.end(), positional.begin(), positional.end());
    return argv;
}

// Refuses what the children would all refuse, once, before any printer is touched.
// Each running child costs this process two pipe descriptors and the machine one process; the
// children themselves sleep on their printers, so descriptors and the process limit bound the count,
// not the processor.
int JobsTheMachineHolds() {
    // With 1024 open files allowed, (1024 − 32) / 2 = 496 jobs; with 64 or fewer allowed, 16. A
    // process limit of 4096 would allow 2048 and leave 496. An unreadable or unlimited limit
    // leaves the bound at kMaxPorts.
    rlimit files{};
    int bound = static_cast<int>(kMaxPorts);
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        bound = std::min<rlim_t>(bound, files.rlim_cur > 64 ? (files.rlim_cur - 32) / 2 : 16);
    rlimit processes{};
    if (::getrlimit(RLIMIT_NPROC, &processes) == 0 && processes.rlim_cur != RLIM_INFINITY)
        bound = std::min<rlim_t>(bound, processes.rlim_cur > 64 ? processes.rlim_cur / 2 : 16);
    // The count is never below one, so children always run.
    return std::max(bound, 1);
}

// Only identify, settings get and profile are run across printers. The settings and profile checks
// run here in the parent, so a command every child would refuse is refused once.
int CheckCommand(const Arguments& args, std::string& error) {
    if (args.command == "identify")
        return kExitOk;
    if (args.command == "settings") {
        if (args.positional.empty() || args.positional[0] != "get") {
            error = "with several printers settings takes only get";
            return kExitUsage;
        }
        marlinq::SettingsCliOptions options;
        options.unit = args.Value("--unit", "dots");
        return marlinq::IsTagoSettingsCommand(args.positional)
                   ? marlinq::CheckTagoSettingsCommand(args.positional, options, error)
                   : marlinq::CheckSettingsCommand(args.positional, options, error);
    }
    if (args.command == "profile") {
        if (args.positional.size() == 2 && args.positional[0] == "save") {
            const std::string& dir = args.positional[1];
            struct stat st {};
            // Each child saves to this folder plus a file name built from its port, so the folder
            // must exist and end in '/'.
            if (dir.empty() || dir.back() != '/' || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                error = "with several printers profile save takes an existing folder ending in / (DIR/)";
                return kExitUsage;
            }
            return kExitOk;
        }
        marlinq::profiles::ProfileCliOptions options;
        options.dryRun = args.Has("--dry-run");
        options.convertUnits = args.Has("--convert-units");
        options.pages = args.Value("--pages");
        marlinq::profiles::ProfileCommand command(args.positional, options);
        return command.Check(error);
    }
    error = "several printers are taken by identify, settings get and profile only";
    return kExitUsage;
}

std::string Compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

struct Record {
    std::string port, model, result, error, differences, values;
    int status = 0;
};

// Builds one printer's result from a child's exit status, stderr and stdout. The model comes from
// the kModelLine line. Each later "marlinq-cli: " complaint replaces the error, so the last one
// wins, while other non-empty lines count only while no error is set. Only the first line of
// stdout is parsed as JSON.
Record RecordOf(const std::string& command, const std::string& port, const ChildResult& child) {
    Record r;
    r.port = port;
    r.status = child.status;
    // The child's stderr: its model line, and the last complaint as the reason.
    std::size_t start = 0;
    while (start < child.err.size()) {
        std::size_t end = child.err.find('\n', start);
        if (end == std::string::npos)
            end = child.err.size();
        const std::string line = child.err.substr(start, end - start);
        if (line.starts_with(kModelLine))
            r.model = line.substr(std::string(kModelLine).size());
        else if (line.starts_with("marlinq-cli: "))
            r.error = line.substr(13);
        else if (!line.empty() && r.error.empty())
            r.error = line;
        start = end + 1;
    }
    rapidjson::Document doc;
    const std::string first = child.out.substr(0, child.out.find('\n'));
    doc.Parse(first.data(), first.size());
    if (!doc.HasParseError() && doc.IsObject()) {
        const rapidjson::Value& object = doc;
        // For profile only the differences and result are taken; for the other commands the whole
        // object is kept as the values.
        if (command == "profile") {
            if (const auto d = object.FindMember("differences"); d != object.MemberEnd())
                r.differences = Compact(d->value);
            if (const auto res = object.FindMember("result");
                res != object.MemberEnd() && res->value.IsString())
                r.result = res->value.GetString();
        } else {
            r.values = Compact(doc);
        }
    }
    // Without a result from the child, one is derived from the status: 0 gives "ok" and kExitUsage
    // gives "refused".
    if (r.result.empty())
        r.result = child.status == kExitOk       ? "ok"
                   : child.status == kExitUsage  ? "refused"
                   : child.status == kExitFailed ? "failed"
                                                 : "no connection";
    // A successful child keeps no error, even if it wrote to stderr.
    if (child.status == kExitOk)
        r.error.clear();
    return r;
}

std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    return out;
}

} // namespace

// Adds to `ports` rather than replacing it, so ports given with --port are kept. Each line drops
// anything after '#' and is trimmed of spaces, tabs and CR. Blank lines are skipped.
bool ReadPortsFile(const std::string& path, std::vector<std::string>& ports, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // Read bounded before any line is split off: a file without line ends (or an endless one such as
    // /dev/zero) must not be taken into memory whole.
    std::string text(kMaxPortsFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reading one byte past the limit shows whether the file is larger than kMaxPortsFile without
    // holding more than that.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxPortsFile) {
        error = path + " is too large for a list of ports";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const std::size_t last = line.find_last_not_of(" \t\r");
        ports.push_back(line.substr(first, last - first + 1));
    }
    return true;
}

std::string SelfPath() {
    char path[4096];
    // readlink writes no terminator, so the length it returns delimits the path; on failure the
    // bare program name is used.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string("marlinq-cli");
}

bool WantsManyPrinters(const Arguments& args) {
    // Several --port values or a ports file send the command down the several-printer path.
    return args.ports.size() > 1 || args.Has("--ports-file");
}

// Reads and checks the ports, the job count and the command before any child starts. It builds one
// command line per port and runs them with at most `jobs` at once. The results are printed in the
// order the ports were given. The exit status is the worst child status, capped at 3.
int RunManyPrinters(const Arguments& args) {
    std::string error;
    std::vector<std::string> ports = args.ports;
    if (args.Has("--ports-file") && !ReadPortsFile(args.Value("--ports-file"), ports, error)) {
        Complain(error);
        return kExitUsage;
    }
    if (ports.empty() || ports.size() > kMaxPorts) {
        Complain("give 1 to " + std::to_string(kMaxPorts) + " ports");
        return kExitUsage;
    }
    for (std::size_t i = 0; i < ports.size(); ++i) {
        marlinq::PortSpec spec;
        if (!marlinq::ParsePortSpec(ports[i], spec, error)) {
            Complain(ports[i] + ": " + error);
            return kExitUsage;
        }
        // Each port may appear only once.
        if (std::count(ports.begin(), ports.end(), ports[i]) > 1) {
            Complain(ports[i] + " is given twice");
            return kExitUsage;
        }
    }
    int jobs = 4;
    if (args.Has("--jobs") && !ParseInt(args.Value("--jobs"), 1, static_cast<int>(kMaxPorts), jobs)) {
        Complain("--jobs takes 1 to " + std::to_string(kMaxPorts));
        return kExitUsage;
    }
    // An explicit --jobs is still capped by what the machine can hold.
    jobs = std::min(jobs, JobsTheMachineHolds());
    if (const int status = CheckCommand(args, error); status != kExitOk) {
        Complain(error);
        return status;
    }
    // For profile save each port gets its own file in the folder; two ports that map to the same
    // file name are refused.
    const bool save = args.command == "profile" && args.positional[0] == "save";
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> files;
    const std::string self = SelfPath();
    for (const std::string& port : ports) {
        std::vector<std::string> positional = args.positional;
        if (save) {
            positional[1] = args.positional[1] + FileNameOf(port);
            if (std::count(files.begin(), files.end(), positional[1])) {
                Complain(port + " would be saved to the same file as another port");
                return kExitUsage;
            }
            files.push_back(positional[1]);
        }
        commands.push_back(ChildCommand(args, self, port, positional));
    }
    // The environment variable makes each child report its model on stderr, which RecordOf reads.
    const std::vector<ChildResult> results = RunChildren(commands, jobs, {"MARLINQ_CLI_REPORT_MODEL=1"});
    int worst = kExitOk;
    const bool json = args.Has("--json");
    std::string out = json ? "[" : "";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const Record r = RecordOf(args.command, ports[i], results[i]);
        // A child status above 3 counts as 3, so statuses 1, 2 and 7 give a worst of 3.
        worst = std::max(worst, std::min(r.status, 3));
        if (json) {
            // JSON output is an array with one object per port, in the order the ports were given.
            // Each object holds port, model, result and status, plus differences, values and error
            // when present.
            out += std::string(i ? ",\n" : "\n") + "{\"port\":" + JsonString(r.port) +
                   ",\"model\":" + JsonString(r.model) + ",\"result\":" + JsonString(r.result) +
                   ",\"status\":" + std::to_string(r.status);
            if (!r.differences.empty())
                out += ",\"differences\":" + r.differences;
            if (!r.values.empty())
                out += ",\"values\":" + r.values;
            if (!r.error.empty())
                out += ",\"error\":" + JsonString(r.error);
            out += "}";
            continue;
        }
        out += Printable(r.port) + "  " + (r.model.empty() ? "-" : Printable(r.model)) + "  " + r.result;
        // The difference count is shown only for a successful child, and only when differences
        // parse as an array.
        if (!r.differences.empty() && r.status == kExitOk) {
            rapidjson::Document d;
            d.Parse(r.differences.c_str());
            if (d.IsArray())
                out += " (" + std::to_string(d.Size()) + (d.Size() == 1 ? " difference)" : " differences)");
        }
        if (!r.values.empty())
            out += "  " + Printable(r.values);
        if (!r.error.empty())
            out += ": " + Printable(r.error);
        out += "\n";
    }
    // JSON output closes the array opened at the start.
    std::cout << out << (json ? "\n]\n" : "");
    return worst;
}

} // namespace cli
