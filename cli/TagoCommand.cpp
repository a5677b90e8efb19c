// `tago`: the command tester's builder lines, test prints and character-set test pages.
#include "CommandsImpl.h"
#include "Session.h"
#include "TagoOptions.h"
#include "app/TrafficWatch.h"
#include "platform/CodePage.h"
#include "tago/CharacterSetTest.h"
#include "tago/TagoLines.h"
#include "tago/TagoTestPrint.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace cli {

namespace {

namespace tago = marlinq::tago;

// Reports the message and yields the usage exit code, so callers can write `return Usage(...)`.
int Usage(const std::string& message) {
    Complain(message);
    return kExitUsage;
}

// "U+20AC (€)": the character at `at`, for a message.
std::string Character(const std::u16string& text, std::size_t at) {
    char32_t c = text[at];
    std::size_t units = 1;
    // A high surrogate is combined with the next unit into one code point: 0xD83D, 0xDE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and both units are then shown.
    if (c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size()) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[at + 1] - 0xDC00);
        units = 2;
    }
    char code[16];
    // At least four hex digits: 0x20AC shows as "U+20AC", 0x1F600 as "U+1F600".
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string(code) + " (" +
           platform::WideToCodePage(text.substr(at, units), platform::kCodePageUtf8) + ")";
}

int TagoPrint(const Arguments& args) {
    if (args.positional.size() < 2)
        return Usage("tago print wants at least one line");
    std::string error;
    // An empty allowed set makes every value option except --port and --trace-level stray;
    // --vector is refused by its own test.
    if (TagoOptions(args, {}).Stray(error) || args.Has("--vector"))
        return Usage("tago print takes only lines");
    const std::vector<std::string> lines(args.positional.begin() + 1, args.positional.end());
    // This check and every line check below run before the Session exists, so a rejected command
    // line sends nothing.
    if (!args.Has("--port"))
        return Usage("tago print needs --port KIND:NAME");
    const int codePage = platform::SystemCodePage();
    for (const std::string& line : lines) {
        if (const std::string control = tago::ControlCharacterIn(line); !control.empty())
            return Usage("a line holds a control character (" + control +
                         "); each line is closed by CR, so it would start a command of its own");
        // Decoding as UTF-8 and encoding again must give back the same bytes; a malformed sequence
        // changes in that round trip and is refused.
        const std::u16string wide = platform::CodePageToWide(line, platform::kCodePageUtf8);
        if (platform::WideToCodePage(wide, platform::kCodePageUtf8) != line)
            return Usage("a line is not UTF-8 text");
        // npos means every character of the line has a form in the code page; otherwise it is the
        // index of the first one that has none.
        const std::size_t bad = platform::FirstNotInCodePage(wide, codePage);
        if (bad == std::u16string::npos)
            continue;
        const std::string shown = Character(wide, bad);
        // With --lossy only the first unmappable character of each line is warned about, and
        // printing goes on.
        if (!args.Has("--lossy"))
            return Usage("the character " + shown + " has no form in the printer's code page (CP" +
                         std::to_string(codePage) + "); it would print as \"?\" (--lossy accepts that)");
        Complain("warning: the character " + shown + " has no form in code page CP" +
                 std::to_string(codePage) + " and prints as \"?\"");
    }
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    marlinq::TrafficWatch watch;
    // Failure is either the send returning false or the watch reporting trouble; watch.Reason()
    // gives the message in both cases.
    if (!tago::SendTestPrint(lines) || !watch.Ok()) {
        Complain("the test label did not reach the printer: " + watch.Reason());
        return kExitNoConnection;
    }
    std::cout << "printed 1 label of " << lines.size() << " line" << (lines.size() == 1 ? "" : "s") << "\n";
    return kExitOk;
}

int TagoCharset(const Arguments& args) {
    // Maps each test word to its test; the search below is an exact, case-sensitive match.
    static const std::vector<std::pair<std::string, tago::CharsetTest>> kTests = {
        {"under80", tago::CharsetTest::Under80},
        {"over80", tago::CharsetTest::Over80},
        {"international", tago::CharsetTest::International},
        {"all", tago::CharsetTest::AllCodeTables}};
    if (args.positional.size() != 2)
        return Usage("tago charset wants one test: under80, over80, international or all");
    const auto test = std::find_if(kTests.begin(), kTests.end(),
                                   [&](const auto& t) { return t.first == args.positional[1]; });
    if (test == kTests.end())
        return Usage("unknown test \"" + args.positional[1] + "\" (under80, over80, international or all)");
    // The allowed set lists the charset form's fields; any other value option is stray.
    TagoOptions o(args, {"--ics", "--table", "--x", "--y", "--font", "--h", "--v"});
    std::string error;
    if (o.Stray(error))
        return Usage(error);
    if (args.Has("--lossy"))
        return Usage("--lossy goes with tago print only");
    tago::CharsetFields f;
    f.ChooseVector(args.Has("--vector"));
    // These values index kInternationalSets and kCodeTables, hence the range of 0 to size minus
    // one.
    o.Int("--ics", f.international, 0, static_cast<int>(tago::kInternationalSets.size()) - 1);
    o.Int("--table", f.codeTable, 0, static_cast<int>(tago::kCodeTables.size()) - 1);
    o.Real("--x", f.x);
    o.Real("--y", f.y);
    // Index 3 of kCharsetFonts is the default, and Choice changes it only when --font is given
    // with a valid item.
    int font = 3;
    o.Choice("--font", font,
             std::vector<std::string>(tago::kCharsetFonts.begin(), tago::kCharsetFonts.end()));
    f.font = tago::kCharsetFonts[static_cast<std::size_t>(font)];
    o.Int("--h", f.h);
    o.Int("--v", f.v);
    if (!o.Ok())
        return Usage(o.Error());
    // Checked after reading, so a bad value elsewhere is reported first through o.Error().
    if (f.vectorFont && args.Has("--font"))
        return Usage("--font chooses a bitmap font; leave it out with --vector");
    if (!args.Has("--port"))
        return Usage("tago charset needs --port KIND:NAME");
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    marlinq::TrafficWatch watch;
    if (!tago::RunCharsetTest(test->second, f) || !watch.Ok()) {
        Complain("the test did not reach the printer: " + watch.Reason());
        return kExitNoConnection;
    }
    // The all-tables test prints one label per code table; every other test prints one.
    const int labels =
        test->second == tago::CharsetTest::AllCodeTables ? static_cast<int>(tago::kCodeTables.size()) : 1;
    std::cout << "printed " << labels << " label" << (labels == 1 ? "" : "s") << "\n";
    return kExitOk;
}

} // namespace

int RunTago(const Arguments& args) {
    // positional[0] must exist; the subcommand word is matched exactly.
    const std::string& action = args.positional[0];
    if (action == "line")
        return TagoLine(args);
    if (action == "print")
        return TagoPrint(args);
    if (action == "charset")
        return TagoCharset(args);
    return Usage("tago knows line, print and charset");
}

} // namespace cli
