/*
 * Runs the "rfid" subcommand, which covers config get, set or default, plus write, read and
 * password. RunRfid checks the whole command line first, filling ConfigChanges, an RfidWriteRead,
 * an RfidRead or the password fields. Only then does it open a Session, refuse models without an
 * RFID encoder, and run the chosen command. Finish turns every RfidResult into output and an exit
 * status. The tag password kept in the stored settings file serves as the writer's password and as
 * the default old password.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "StoredSettingsFile.h"
#include "app/PrinterModel.h"
#include "app/TextEscapes.h"
#include "device/KVXDeviceInfo.h"
#include "tago/RfidCommands.h"
#include "tago/RfidRead.h"
#include "tago/RfidSetting.h"
#include "tago/RfidTexts.h"
#include "tago/RfidWriteRead.h"
#include "tago/TagPassword.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace cli {

namespace {

namespace rfid = marlinq::rfid;

int Usage(const std::string& message) {
    Complain(message);
    return kExitUsage;
}

// The window's message on the right stream, and the exit status that goes with the outcome.
int Finish(const rfid::RfidResult& r) {
    // message and detail are joined with no separator. The checks run in order: success goes to
    // stdout; a refusal is a usage error even if the link also failed; a failed link exits as no
    // connection, with its reason; anything else is kExitFailed.
    const std::string text = r.message + r.detail;
    if (r.Ok()) {
        if (!text.empty())
            std::cout << text << "\n";
        return kExitOk;
    }
    if (!text.empty())
        Complain(text);
    if (r.status == rfid::RfidResult::Status::Refused)
        return kExitUsage;
    if (r.linkFailed) {
        if (!r.linkReason.empty())
            Complain(r.linkReason);
        return kExitNoConnection;
    }
    return kExitFailed;
}

bool IntOption(const Arguments& args, const std::string& name, int min, int max, std::optional<int>& value,
               std::string& error) {
    // When the option is absent, value stays empty and the call succeeds, so callers can tell "not
    // given" from "given". error is written only on failure.
    if (!args.Has(name))
        return true;
    int n = 0;
    if (!ParseInt(args.Value(name), min, max, n)) {
        error = name + " must be " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    value = n;
    return true;
}

// ---- config ----

struct ConfigChanges {
    // Each field stays empty unless its option was given, and RunConfig overwrites only the fields
    // that are set.
    std::optional<int> type, retry, labels, power, position;
};

bool ParseConfig(const Arguments& args, ConfigChanges& c, std::string& error) {
    if (args.Has("--type")) {
        const std::string t = args.Value("--type");
        if (t != "gen2" && t != "iso") {
            error = "--type must be gen2 or iso";
            return false;
        }
        // "gen2" is stored as tag type 5 and "iso" as 2. PrintConfig maps 5 back to gen2 and every
        // other value to iso.
        c.type = t == "gen2" ? 5 : 2;
    }
    // The && chain stops at the first bad option, so only that option's error is reported.
    return IntOption(args, "--retry", 0, 10, c.retry, error) &&
           IntOption(args, "--labels", 0, 5, c.labels, error) &&
           IntOption(args, "--power", 0, 30, c.power, error) &&
           IntOption(args, "--position", -1000000, 1000000, c.position, error);
}

void PrintConfig(const rfid::RfidConfig& c, bool json) {
    const std::string type = c.tagType == 5 ? "gen2" : "iso";
    if (json) {
        // position is a string in RfidConfig, so JSON gives it as a quoted string while the other
        // fields are numbers.
        std::cout << "{\"type\":\"" << type << "\",\"power\":" << c.power
                  << ",\"position\":" << JsonString(c.position) << ",\"retries\":" << c.retries
                  << ",\"labels\":" << c.labels << "}\n";
        return;
    }
    std::cout << "type: " << type << "\npower: " << c.power << "\nposition: " << c.position
              << "\nretries: " << c.retries << "\nlabels: " << c.labels << "\n";
}

int RunConfig(const Arguments& args, const std::string& verb, const ConfigChanges& changes) {
    rfid::RfidSetting setting;
    if (verb == "default") {
        // As the window's button: the model's defaults are shown; only --write sends them.
        if (const auto r = setting.Default(); !r.Ok())
            return Finish(r);
        if (!args.Has("--write")) {
            PrintConfig(setting.config, args.Has("--json"));
            return kExitOk;
        }
        return Finish(setting.Set());
    }
    if (verb == "set" && changes.position) {
        // An impossible position is refused before the printer is asked anything.
        rfid::RfidSetting probe;
        // The probe carries only the asked position. Its Set is called only when there is no
        // specification entry or the position falls outside rfidTransPosMin..rfidTransPosMax, and
        // its result becomes the exit status.
        probe.config.position = std::to_string(*changes.position);
        const auto* spec = rfid::RfidSpecification();
        if (!spec || *changes.position < spec->rfidTransPosMin || *changes.position > spec->rfidTransPosMax)
            return Finish(probe.Set()); // refuses with the range (or the missing catalogue entry)
    }
    // The printer's current settings are read first, so fields the command line leaves out are
    // sent back unchanged. For example, "set --power 20" keeps the printer's type, retries, labels
    // and position.
    if (const auto r = setting.Get(); !r.Ok())
        return Finish(r);
    if (verb == "get") {
        PrintConfig(setting.config, args.Has("--json"));
        return kExitOk;
    }
    rfid::RfidConfig& c = setting.config;
    c.tagType = changes.type.value_or(c.tagType);
    c.retries = changes.retry.value_or(c.retries);
    c.labels = changes.labels.value_or(c.labels);
    c.power = changes.power.value_or(c.power);
    if (changes.position)
        c.position = std::to_string(*changes.position);
    return Finish(setting.Set());
}

// ---- write ----

bool ParseLock(const std::string& list, rfid::LockBits& bits, std::string& error) {
    // Each comma-separated item names one lock box. For example, "epc.mask" and "epc.mask.left"
    // set the left mask bit of the epc area, and "epc.mask.right" sets the right one. An empty
    // item, as in "epc.mask,,tid.action", matches no name and fails. A repeated item sets the same
    // bit again.
    static const char* const kAreas[] = {"kill", "access", "epc", "tid", "user"};
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        bool found = false;
        for (int area = 0; area < rfid::kLockAreas && !found; ++area)
            for (const bool action : {false, true})
                for (const bool left : {true, false}) {
                    const std::string name = std::string(kAreas[area]) + (action ? ".action" : ".mask");
                    const bool named =
                        left ? item == name || item == name + ".left" : item == name + ".right";
                    if (named) {
                        bits[static_cast<std::size_t>(rfid::LockBitIndex(area, action, left))] = true;
                        found = true;
                    }
                }
        if (!found) {
            error = "unknown lock box \"" + item + "\" (AREA.mask, AREA.action, AREA.mask.right, ...)";
            return false;
        }
    }
    return true;
}

bool HexBytes(const std::string& hex, std::vector<std::string>& cells) {
    // Each byte is kept as its two-digit text, case as given. An empty or odd-length string fails,
    // and so does any pair that is not hex.
    if (hex.empty() || hex.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        cells.push_back(pair);
    }
    return true;
}

// `--ascii` is a flag (read takes it alone), so write finds its text among the plain arguments.
bool PlanWrite(const Arguments& args, rfid::RfidWriteRead& tool, std::string& error) {
    const std::vector<std::string>& p = args.positional;
    // p[0] is the word "write", so the text given with --ascii is p[1] and write otherwise takes
    // nothing more.
    if (p.size() != (args.Has("--ascii") ? 2u : 1u)) {
        error = args.Has("--ascii") ? "--ascii wants one text" : "rfid write takes no arguments";
        return false;
    }
    tool.unlock = args.Has("--unlock");
    if (args.Has("--lock")) {
        tool.lockCommand = true;
        if (!ParseLock(args.Value("--lock"), tool.lock, error))
            return false;
    }
    if (args.Has("--data") && args.Has("--ascii")) {
        error = "give --data or --ascii, not both";
        return false;
    }
    rfid::TagAccess& a = tool.grid.access;
    // The EPC bank is used unless --user is given.
    a.bank = args.Has("--user") ? rfid::Bank::User : rfid::Bank::Epc;
    std::vector<std::string> cells;
    if (args.Has("--data")) {
        if (!HexBytes(args.Value("--data"), cells)) {
            error = "--data wants two hex digits per byte";
            return false;
        }
    } else if (args.Has("--ascii")) {
        if (a.bank == rfid::Bank::User) {
            error = "the user bank takes hex data only";
            return false;
        }
        a.format = rfid::DataFormat::Ascii;
        for (const char c : p[1]) {
            // The text travels inside apostrophes on one command line, one byte per character.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\'') {
                error = "--ascii takes printable characters without apostrophes";
                return false;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                error = "--ascii takes ASCII characters only (one byte each); give other bytes with --data";
                return false;
            }
            cells.emplace_back(1, c);
        }
        if (cells.empty()) {
            error = "--ascii wants a text";
            return false;
        }
    }
    // data is true only when some cells were given. The WriteEnabled check then turns away a
    // command that has no data, no --unlock and no --lock.
    tool.data = !cells.empty();
    if (!tool.WriteEnabled()) {
        error = "nothing to write: give --unlock, --data, --ascii or --lock";
        return false;
    }
    std::optional<int> start, count;
    if (!IntOption(args, "--start", 0, 16, start, error) || !IntOption(args, "--count", 1, 64, count, error))
        return false;
    // The start defaults to 4. Without data, the count defaults to 2; with data, the count is
    // always the number of bytes given.
    a.start = start.value_or(4);
    // The count the printer is told is the number of bytes that follow it.
    const int given = static_cast<int>(cells.size());
    // For example, --data 0011AABB gives 4 bytes, so --count 4 is accepted and --count 3 is
    // refused.
    if (count && tool.data && *count != given) {
        error = "--count " + std::to_string(*count) + " does not match the data's " + std::to_string(given) +
                " bytes";
        return false;
    }
    a.count = tool.data ? given : count.value_or(2);
    // The last byte written is start + count - 1, which must fall inside the grid of
    // rfid::kCellCount cells. The message gives how many bytes fit from that start.
    if (tool.data && a.start + a.count > rfid::kCellCount) {
        error = "the data runs past the tag's " + std::to_string(rfid::kCellCount) + " bytes: from --start " +
                std::to_string(a.start) + " at most " + std::to_string(rfid::kCellCount - a.start) +
                " bytes fit";
        return false;
    }
    if (tool.data) {
        // The cells are filled only after SetData succeeds; if it fails, its message becomes the
        // usage error. The bound test keeps every index inside the grid.
        if (const auto r = tool.grid.SetData(); !r.Ok()) {
            error = r.message;
            return false;
        }
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (a.start + static_cast<int>(i) < rfid::kCellCount)
                tool.grid.cells[static_cast<std::size_t>(a.start) + i] = cells[i];
    }
    return true;
}

// ---- read ----

bool PlanRead(const Arguments& args, rfid::RfidRead& tool, std::string& error) {
    rfid::TagAccess& a = tool.access;
    a.metal = args.Has("--metal");
    a.bank = args.Has("--user") ? rfid::Bank::User : rfid::Bank::Epc;
    a.format = args.Has("--ascii") ? rfid::DataFormat::Ascii : rfid::DataFormat::Hex;
    std::optional<int> start, count;
    // Reads default to start 4 and count 12, and the count must be at least 2. AccessFitsGrid then
    // refuses a range that leaves the grid.
    if (!IntOption(args, "--start", 0, 16, start, error) || !IntOption(args, "--count", 2, 64, count, error))
        return false;
    a.start = start.value_or(4);
    a.count = count.value_or(12);
    if (!rfid::AccessFitsGrid(a.start, a.count)) {
        error = marlinq::rfid::text::kBadRange;
        return false;
    }
    return true;
}

void PrintRead(const rfid::RfidRead& tool, bool json) {
    std::string data;
    // Cells shown as "-" add nothing, and the loop never reads past rfid::kCellCount.
    for (int i = tool.access.start; i < tool.access.start + tool.access.count && i < rfid::kCellCount; ++i)
        if (tool.cells[static_cast<std::size_t>(i)] != "-")
            data += tool.cells[static_cast<std::size_t>(i)];
    // The tag's bytes come from the printer unchecked: control bytes must not reach the terminal raw.
    data = marlinq::EscapeBytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    if (!json) {
        std::cout << data << "\n";
        return;
    }
    // The user bank is always reported as hex, even when --ascii was given.
    const bool hex = tool.access.format == rfid::DataFormat::Hex || tool.access.bank == rfid::Bank::User;
    std::cout << "{\"bank\":\"" << (tool.access.bank == rfid::Bank::User ? "user" : "epc")
              << "\",\"format\":\"" << (hex ? "hex" : "ascii") << "\",\"start\":" << tool.access.start
              << ",\"count\":" << tool.access.count << ",\"data\":" << JsonString(data) << "}\n";
}

// ---- password ----

std::string FirstLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    // getline drops the newline, and this loop also drops the '\r' of a CRLF line. At end of input
    // the result is empty.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

// "-" reads the next line of standard input, so the password need not stand in the process list;
// anything else is the password itself, which `ps` shows to every user.
std::string PasswordArgument(const std::string& given, const char* what) {
    if (given == "-")
        return FirstLine(std::cin);
    Complain(std::string("warning: the ") + what +
             " password on the command line shows in the process list; give - and write it to "
             "standard input");
    return given;
}

} // namespace

int RunRfid(const Arguments& args) {
    const std::vector<std::string>& p = args.positional;
    // p[0] is the word after "rfid"; the caller must have made sure it exists.
    const std::string& what = p[0];
    std::string error;
    ConfigChanges changes;
    // The old pair of every password command is the one the desktop program keeps.
    const std::string storedPassword = rfid::ReadDefaultTagPassword(StoredSettingsFile());
    rfid::RfidWriteRead writer(storedPassword);
    rfid::RfidRead reader;
    std::string access, kill, oldPassword;
    // Everything the command line can get wrong is found before the printer is touched.
    if (what == "config") {
        if (p.size() != 2 || (p[1] != "get" && p[1] != "set" && p[1] != "default"))
            return Usage("rfid config wants get, set or default");
        if (!ParseConfig(args, changes, error))
            return Usage(error);
        const bool changing =
            changes.type || changes.retry || changes.labels || changes.power || changes.position;
        if (changing && p[1] != "set")
            return Usage("only config set takes values");
        if (args.Has("--write") && p[1] != "default")
            return Usage("only config default takes --write");
    } else if (what == "write") {
        if (!PlanWrite(args, writer, error))
            return Usage(error);
    } else if (what == "read") {
        // The || stops on a wrong argument count, which leaves error empty and chooses the "takes
        // no arguments" message.
        if (p.size() != 1 || !PlanRead(args, reader, error))
            return Usage(error.empty() ? "rfid read takes no arguments" : error);
    } else if (what == "password") {
        if (p.size() != 3)
            return Usage("rfid password wants ACCESS and KILL");
        if (args.Has("--old") && args.Has("--old-file"))
            return Usage("give --old or --old-file, not both");
        // Standard input is read in the order the words stand: ACCESS, KILL, then --old.
        const std::string accessGiven = PasswordArgument(p[1], "access");
        const std::string killGiven = PasswordArgument(p[2], "kill");
        std::string oldGiven = storedPassword;
        if (args.Has("--old")) {
            oldGiven = PasswordArgument(args.Value("--old"), "old");
        } else if (args.Has("--old-file")) {
            std::ifstream file(args.Value("--old-file"));
            if (!file)
                return Usage("cannot read " + args.Value("--old-file"));
            oldGiven = FirstLine(file);
        }
        // An empty result stands for an old password that is not eight hex digits.
        oldPassword = rfid::PasswordDigits(oldGiven);
        if (oldPassword.empty())
            return Usage("the old password must be eight hex digits");
        // CheckPasswords fills access and kill. A failure goes through Finish, so a refusal exits
        // as a usage error.
        const auto checked = rfid::CheckPasswords(accessGiven, killGiven, access, kill);
        if (!checked.Ok())
            return Finish(checked);
    } else {
        return Usage("rfid wants config, write, read or password");
    }

    // The Session is made only after every check has passed, and its destructor closes the port on
    // every return that follows.
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // As the window's enable rules: a model without an encoder gets no RFID command at all.
    if (!marlinq::currentPrinter || !marlinq::currentPrinter->hasRfid) {
        Complain((marlinq::currentPrinter ? kvx::Narrow(marlinq::currentPrinter->modelName)
                                          : std::string("this printer")) +
                 " has no RFID encoder; nothing was sent");
        return kExitFailed;
    }

    if (what == "config")
        return RunConfig(args, p[1], changes);
    if (what == "write")
        return Finish(writer.Write());
    if (what == "read") {
        // --print sends the read through the printer's own print path, and the tag data is not
        // shown.
        if (args.Has("--print"))
            return Finish(reader.Print());
        const auto r = reader.Read();
        if (!r.Ok())
            return Finish(r);
        // A successful exchange is still rejected when the reply does not hold the tag's data.
        if (const std::string problem = reader.ReplyProblem(); !problem.empty()) {
            Complain("the printer's reply is not the tag's data: " + problem);
            return kExitFailed;
        }
        PrintRead(reader, args.Has("--json"));
        return kExitOk;
    }
    // The password change uses a fresh tool built from the checked old password, not the writer
    // made from the stored one.
    rfid::RfidWriteRead tool(oldPassword);
    tool.accessField = access;
    tool.killField = kill;
    return Finish(tool.Password());
}

} // namespace cli
