// Printer profiles through marlinq-cli against the emulator program: round trips, refusals that send
// nothing, and many printers at once.
#include "Subprocess.h"
#include "settings/profiles/Profile.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <memory>
#include <rapidjson/document.h>
#include <set>
#include <string>
#include <vector>

namespace clitest {
namespace {

using marlinq::profiles::ParseProfile;
using marlinq::profiles::Profile;

// Path of the command-line program under test, joined at compile time from the build directory
// macro and a fixed relative part.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Every run in this file goes through here: the program path becomes the first argument and each
// call gets the same 120000 limit passed to Run.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 120000);
}

// Parses a saved profile; a parse failure is recorded as a non-fatal failure carrying the parser's
// message, and a default Profile is returned so the test keeps going and fails on its later checks
// instead of dereferencing nothing.
Profile Load(const std::string& path) {
    std::string error;
    auto p = ParseProfile(ReadFile(path), error);
    EXPECT_TRUE(p) << error;
    return p ? *p : Profile{};
}

// A missing page or a missing key both give "(none)", so an absent setting shows up as a plain
// string mismatch in a comparison rather than a crash.
std::string Value(const Profile& p, const std::string& page, const std::string& key) {
    const auto* pg = p.Page(page);
    const std::string* v = pg ? pg->Find(key) : nullptr;
    return v ? *v : "(none)";
}

// Another value the page takes: a number moved within its range, or the next word of a list.
std::string Other(const std::string& value, int min, int max, const std::vector<std::string>& words = {}) {
    // With a list, the word after the current one is returned, wrapping around: for {feed,
    // calibrate, length, none}, "none" gives "feed".
    if (!words.empty()) {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == value)
                return words[(i + 1) % words.size()];
        // A value that is not in the list gives the first word, which is still a valid entry.
        return words[0];
    }
    // Without a list the value must parse as an integer (std::stoi throws otherwise); it moves up
    // by 3 while that stays within max, else falls back to min: darkness 10 in 0..30 gives 13, and
    // 29 gives 0.
    const int v = std::stoi(value);
    return std::to_string(v + 3 <= max ? v + 3 : min);
}

// Builds "page.key" for each entry of the top-level "differences" array; output that is not an
// object or lacks that member yields the single marker "(no record)", which never equals a set of
// real keys.
std::set<std::string> DifferenceKeys(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    std::set<std::string> keys;
    if (!doc.IsObject() || !doc.HasMember("differences"))
        return {"(no record)"};
    for (const auto& d : doc["differences"].GetArray())
        keys.insert(std::string(d["page"].GetString()) + "." + d["key"].GetString());
    return keys;
}

TEST(CliProfile, RoundTripOnEachFamily) {
    // Each family gets two settings on different pages: a numeric one with its range and a second
    // one that is either numeric or takes a word from a list; the dotted key "poweroff.time" makes
    // the expected difference "power.poweroff.time".
    const struct {
        const char* family;
        const char* page1;
        const char* key1;
        int min1, max1;
        const char* page2;
        const char* key2;
        int min2, max2;
        std::vector<std::string> words2;
    } cases[] = {
        {"101",
         "basic",
         "darkness",
         0,
         30,
         "advanced",
         "feed",
         0,
         0,
         {"feed", "calibrate", "length", "none"}},
        {"201", "basic", "darkness", 0, 30, "power", "poweroff.time", 1, 90, {}},
        {"1", "page", "density", 0, 20, "tago-power", "time", 0, 255, {}},
    };
    for (const auto& c : cases) {
        // Tags every failure inside this iteration with the family, since the same checks run
        // three times.
        SCOPED_TRACE(std::string("family ") + c.family);
        // The TAGO model with a power page (the family's default model has none).
        SimProcess sim(std::string(c.family) == "1"
                           ? std::vector<std::string>{"--family", "1", "--model", "KR-T400"}
                           : std::vector<std::string>{"--family", c.family});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        TempDir dir;
        const std::string file = dir.Path() + "/printer.json";
        const std::string port = sim.PortArg();
        // Saving first fixes the printer's current state in the file; the header must carry the
        // family, the port exactly as given, and a model and firmware that are not empty.
        RunResult r = Cli({"--port", port, "profile", "save", file});
        ASSERT_EQ(r.status, 0) << r.err;
        const Profile saved = Load(file);
        // The family is stored as an integer, so it is turned back into text to compare with the
        // case's string.
        EXPECT_EQ(std::to_string(saved.family), c.family);
        EXPECT_EQ(saved.port, port);
        EXPECT_FALSE(saved.model.empty());
        EXPECT_FALSE(saved.firmware.empty());

        // The new values differ from the saved ones, so after the two sets below the printer
        // differs from the file in exactly these two settings.
        const std::string old1 = Value(saved, c.page1, c.key1), old2 = Value(saved, c.page2, c.key2);
        const std::string new1 = Other(old1, c.min1, c.max1), new2 = Other(old2, c.min2, c.max2, c.words2);
        ASSERT_EQ(Cli({"--port", port, "settings", "set", c.page1, std::string(c.key1) + "=" + new1}).status,
                  0);
        ASSERT_EQ(Cli({"--port", port, "settings", "set", c.page2, std::string(c.key2) + "=" + new2}).status,
                  0);

        // diff must report exactly the two changed keys; the text search also checks that a
        // difference lists the printer's value before the profile's.
        r = Cli({"--port", port, "profile", "diff", file, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::set<std::string> changed = {std::string(c.page1) + "." + c.key1,
                                               std::string(c.page2) + "." + c.key2};
        EXPECT_EQ(DifferenceKeys(r.out), changed) << r.out;
        EXPECT_NE(r.out.find("\"printer\":\"" + new1 + "\",\"profile\":\"" + old1 + "\""), std::string::npos)
            << r.out;

        // apply writes the saved values back, reports the same two keys, says "applied" and leaves
        // nothing in notTaken.
        r = Cli({"--port", port, "profile", "apply", file, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(DifferenceKeys(r.out), changed) << r.out;
        EXPECT_NE(r.out.find("\"result\":\"applied\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"notTaken\":[]"), std::string::npos) << r.out;

        // The plain-text diff prints nothing at all once the printer and the profile agree again.
        r = Cli({"--port", port, "profile", "diff", file});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "") << r.out;
    }
}

// The interface page shows the pairing mode as the printer's entry ("PIN Code"); a profile holds that
// text and must be able to write it back.
TEST(CliProfile, PairingModeAsShownIsWrittenBack) {
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    TempDir dir;
    const std::string file = dir.Path() + "/printer.json";
    const std::string port = sim.PortArg();
    ASSERT_EQ(Cli({"--port", port, "profile", "save", file}).status, 0);
    // The saved profile holds the entry text as shown, not a short form such as the "ssp" used
    // below.
    const std::string shown = Value(Load(file), "interface", "pairing");
    ASSERT_EQ(shown, "PIN Code");
    // Changing the pairing first gives apply something to write back.
    ASSERT_EQ(Cli({"--port", port, "settings", "set", "interface", "pairing=ssp"}).status, 0);
    // --pages limits the apply to the interface page; its output must name the pairing key it
    // changed.
    RunResult r = Cli({"--port", port, "profile", "apply", file, "--pages", "interface"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("interface.pairing"), std::string::npos) << r.out;
    // Reading back shows the shown text was accepted and stored.
    r = Cli({"--port", port, "settings", "get", "interface", "--json"});
    EXPECT_NE(r.out.find("\"pairing\":\"PIN Code\""), std::string::npos) << r.out;
    // A text that is no entry of this printer is refused.
    r = Cli({"--port", port, "settings", "set", "interface", "pairing=Carrier Pigeon"});
    // Status 2 is the refusal status that every refusal in these files expects; the message must
    // point to the list of pairing modes.
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("pairing modes"), std::string::npos) << r.err;
}

// A refused apply sends exactly what a plain read sends: the record of an emulator that was only read
// (or only identified) is the record of the refused one.
TEST(CliProfile, RefusalsSendNothing) {
    TempDir dir;
    // One profile from a family-201 emulator and one from family 101; each emulator lives only
    // inside its block and is stopped before the next one starts.
    std::string file201 = dir.Path() + "/m420.json", file101 = dir.Path() + "/d420.json";
    {
        SimProcess sim({"--family", "201"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        ASSERT_EQ(Cli({"--port", sim.PortArg(), "profile", "save", file201}).status, 0);
    }
    {
        SimProcess sim({"--family", "101"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        ASSERT_EQ(Cli({"--port", sim.PortArg(), "profile", "save", file101}).status, 0);
    }
    std::string text = ReadFile(file101);
    const Profile d420 = Load(file101);
    // The exact text of the width entry as the saved file writes it ("key": "value" with one
    // space), so it can be found and replaced in place.
    const std::string width = "\"width\": \"" + Value(d420, "basic", "width") + "\"";
    ASSERT_NE(text.find(width), std::string::npos);
    // The edit is made on a copy, because text must stay whole for the cut file below.
    const std::string wide = dir.Write(
        "wide.json", std::string(text).replace(text.find(width), width.size(), "\"width\": \"99999\""));
    // The first half of the file is an unfinished document, and its refusal message must mention a
    // line.
    const std::string cut = dir.Write("cut.json", text.substr(0, text.size() / 2));

    // Each case pairs a profile with the command whose traffic the refused apply must match, and
    // with a fragment its error message must contain.
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> reference; // the command whose traffic the refused apply must match
        const char* reason;
    } cases[] = {
        {"another family", file201, {"identify"}, "family"},
        {"out of range", wide, {"profile", "diff", wide}, "width"},
        {"cut file", cut, {}, "line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two fresh emulators per case: one receives the refused apply, the other only the
        // reference command, and then their recordings are compared byte for byte.
        SimProcess refused({"--family", "101"});
        SimProcess reference({"--family", "101"});
        ASSERT_TRUE(refused.Started() && reference.Started());
        const RunResult r = Cli({"--port", refused.PortArg(), "profile", "apply", c.file});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // For the cut file there is no reference command, so the refused apply must send nothing
        // at all.
        if (!c.reference.empty()) {
            std::vector<std::string> args = {"--port", reference.PortArg()};
            args.insert(args.end(), c.reference.begin(), c.reference.end());
            // Its result is ignored; only the traffic it leaves in the reference emulator matters.
            Cli(args);
        }
        const std::string sent = refused.StopAndRecord();
        EXPECT_EQ(sent, reference.StopAndRecord());
        if (c.reference.empty()) {
            EXPECT_EQ(sent, "");
        }
    }
}

TEST(CliProfile, ASaveThatFailsLeavesTheOldFile) {
    // The emulator is started with a fault option, under which the save is expected to fail.
    SimProcess sim({"--family", "101", "--fault", "offline-after:12"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    TempDir dir;
    const std::string file = dir.Write("printer.json", "old");
    const RunResult r = Cli({"--port", sim.PortArg(), "profile", "save", file});
    // Status 3 is also what the same fault option gives printer 6 in the ten-printer test.
    EXPECT_EQ(r.status, 3) << r.err;
    // The existing file keeps its content, so a failed save neither replaces nor truncates it.
    EXPECT_EQ(ReadFile(file), "old");
    // No temporary file is left behind.
    DIR* d = opendir(dir.Path().c_str());
    ASSERT_NE(d, nullptr);
    // Counts entries other than "." and ".."; exactly one means only printer.json is in the
    // folder.
    int entries = 0;
    while (const dirent* e = readdir(d))
        entries += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    closedir(d);
    EXPECT_EQ(entries, 1);
}

TEST(CliProfile, TenPrintersAtOnceAndOneFailsAlone) {
    constexpr int kPrinters = 10;
    std::vector<std::unique_ptr<SimProcess>> sims;
    for (int i = 0; i < kPrinters; ++i) {
        std::vector<std::string> extra = {"--family", "101"};
        // Only printer 6 gets the fault option, so its failure must stay confined to its own
        // record.
        if (i == 6)
            extra.insert(extra.end(), {"--fault", "offline-after:12"});
        sims.push_back(std::make_unique<SimProcess>(extra));
        // A failed start ends the test here; the emulators already created are released through
        // their unique_ptr.
        ASSERT_TRUE(sims.back()->Started()) << sims.back()->StartError();
    }
    TempDir dir;
    // The profile of the first printer, its darkness changed: every printer gets one write.
    ASSERT_EQ(Cli({"--port", sims[0]->PortArg(), "profile", "save", dir.Path() + "/p.json"}).status, 0);
    std::string text = ReadFile(dir.Path() + "/p.json");
    const Profile p = Load(dir.Path() + "/p.json");
    // Same textual substitution as the width edit in RefusalsSendNothing: the darkness entry is
    // located by its exact text in the saved file.
    const std::string darkness = "\"darkness\": \"" + Value(p, "basic", "darkness") + "\"";
    // Here text itself is edited, since it is not needed afterwards; the darkness is changed
    // through Other, so every printer differs from the file in that one setting.
    const std::string file = dir.Write(
        "wanted.json", text.replace(text.find(darkness), darkness.size(),
                                    "\"darkness\": \"" + Other(Value(p, "basic", "darkness"), 0, 30) + "\""));

    std::vector<std::string> args;
    // One --port pair per emulator, in index order; the records below are checked against this
    // order.
    for (const auto& s : sims)
        args.insert(args.end(), {"--port", s->PortArg()});
    std::vector<std::string> apply = args;
    // Ten jobs for ten ports, with JSON output so each printer's record can be checked.
    apply.insert(apply.end(), {"profile", "apply", file, "--json", "--jobs", "10"});
    RunResult r = Cli(apply);
    // The overall status is 3 because one printer failed, yet the output still holds one record
    // per port.
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    rapidjson::Document doc;
    doc.Parse(r.out.c_str());
    ASSERT_TRUE(doc.IsArray()) << r.out;
    ASSERT_EQ(doc.Size(), static_cast<unsigned>(kPrinters));
    for (int i = 0; i < kPrinters; ++i) {
        const auto& rec = doc[static_cast<unsigned>(i)];
        // Records come back in the order the ports were given, so index i matches sims[i].
        EXPECT_EQ(std::string(rec["port"].GetString()), sims[static_cast<std::size_t>(i)]->PortArg());
        // The faulted printer: not "applied", status 3 and an error message that is not empty.
        if (i == 6) {
            EXPECT_NE(std::string(rec["result"].GetString()), "applied");
            EXPECT_EQ(rec["status"].GetInt(), 3);
            ASSERT_TRUE(rec.HasMember("error"));
            EXPECT_NE(std::string(rec["error"].GetString()), "");
        } else {
            // The others applied exactly one difference, the darkness, and report the model a
            // family-101 emulator shows.
            EXPECT_EQ(std::string(rec["result"].GetString()), "applied") << i;
            EXPECT_EQ(std::string(rec["model"].GetString()), "KR-D420") << i;
            EXPECT_EQ(rec["differences"].Size(), 1u) << i;
        }
    }
    // The nine now hold the profile; the text form gives one line per printer.
    std::vector<std::string> nine;
    // Printer 6 is left out because it never received the profile.
    for (int i = 0; i < kPrinters; ++i)
        if (i != 6)
            nine.insert(nine.end(), {"--port", sims[static_cast<std::size_t>(i)]->PortArg()});
    nine.insert(nine.end(), {"profile", "diff", file});
    r = Cli(nine);
    EXPECT_EQ(r.status, 0) << r.err;
    std::size_t lines = 0;
    // Counts each occurrence of the per-printer "same" line; restarting the search at at + 1 moves
    // past the previous match, so nine matches means nine lines.
    for (std::size_t at = r.out.find("  KR-D420  same (0 differences)\n"); at != std::string::npos;
         at = r.out.find("  KR-D420  same (0 differences)\n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 9u) << r.out;
}

TEST(CliProfile, PortsFileAndItsRefusals) {
    SimProcess a({"--family", "101"}), b({"--family", "1"});
    ASSERT_TRUE(a.Started() && b.Started());
    TempDir dir;
    // The list holds a comment line, a port followed by spaces and a comment, an empty line and an
    // indented port; exactly two ports must be read, in file order.
    const std::string ports =
        dir.Write("ports.txt", "# the line\n" + a.PortArg() + "   # left\n\n  " + b.PortArg() + "\n");
    RunResult r = Cli({"--ports-file", ports, "identify", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    rapidjson::Document doc;
    doc.Parse(r.out.c_str());
    // File order decides array order: a comes first, b second.
    ASSERT_TRUE(doc.IsArray() && doc.Size() == 2) << r.out;
    EXPECT_EQ(std::string(doc[0]["model"].GetString()), "KR-D420");
    EXPECT_EQ(std::string(doc[1]["model"].GetString()), "KR-T520");
    // The family of b is reported as an integer, 1.
    EXPECT_EQ(doc[1]["values"]["family"].GetInt(), 1);

    // One folder, one file per printer.
    const std::string folder = dir.Path() + "/";
    r = Cli({"--ports-file", ports, "profile", "save", folder});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Load(folder + "net_127.0.0.1_" + std::to_string(b.Port()) + ".json").family, 1);

    // Each invocation must be refused with status 2 and an error containing the fragment: set with
    // several ports, an unknown port kind, a repeated port, --jobs 0, a file target for many
    // printers, a list that cannot be read, and /dev/zero, which must end with "too large".
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* reason;
    } refused[] = {
        {"set on many", {"--ports-file", ports, "settings", "set", "basic", "darkness=3"}, "only get"},
        {"bad port", {"--port", a.PortArg(), "--port", "fax:1", "identify"}, "fax:1"},
        {"port twice", {"--port", a.PortArg(), "--port", a.PortArg(), "identify"}, "twice"},
        {"jobs zero", {"--ports-file", ports, "--jobs", "0", "identify"}, "--jobs"},
        {"save to a file", {"--ports-file", ports, "profile", "save", dir.Path() + "/x.json"}, "DIR/"},
        {"missing list", {"--ports-file", dir.Path() + "/none", "identify"}, "cannot read"},
        {"endless list", {"--ports-file", "/dev/zero", "identify"}, "too large"},
    };
    for (const auto& c : refused) {
        r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
    }
}

} // namespace
} // namespace clitest
