// Two-byte code charts: one label per lead byte of a code table, as the chart windows print them.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/TrafficWatch.h"
#include "content/TwoByteCodePrint.h"

#include <algorithm>
#include <iostream>

namespace cli {

int RunCodes(const Arguments& args) {
    if (args.positional[0] != "print") {
        Complain("codes knows one action: print");
        return kExitUsage;
    }
    const marlinq::TwoByteCodeTable* table = marlinq::FindTwoByteCodeTable(args.positional[1]);
    if (!table) {
        Complain("unknown code table \"" + args.positional[1] + "\" (KS5601, GB2312, BIG5 or JIS)");
        return kExitUsage;
    }
    const bool qx = args.Has("--qx");
    const bool vector = args.Has("--vector");
    if (qx && (vector || args.Has("--font"))) {
        Complain("--vector and --font choose the native label language's fonts; leave them out with --qx");
        return kExitUsage;
    }
    if (args.Has("--all") && (args.Has("--start") || args.Has("--end"))) {
        Complain("--all prints every block; leave out --start and --end");
        return kExitUsage;
    }
    marlinq::TwoByteChartFields fields;
    // The table's index is its pointer's offset into TwoByteCodeTables(), so this needs
    // FindTwoByteCodeTable to return a pointer into that same array.
    fields.ChooseTable(static_cast<int>(table - marlinq::TwoByteCodeTables().data()));
    fields.qx = qx;
    fields.vectorFont = vector;
    fields.printAll = args.Has("--all");
    // Each Value call falls back to what fields already holds, so an option left out keeps the
    // value set before it.
    fields.start = args.Value("--start", fields.start);
    fields.end = args.Value("--end", fields.end);
    fields.width = args.Value("--width", fields.width);
    fields.height = args.Value("--height", fields.height);
    if (args.Has("--font")) {
        const std::string font = args.Value("--font");
        // The font name must equal one of the table's bitmap fonts exactly, since std::find
        // compares case for case. On a miss the names are joined with ", " for the message, e.g.
        // "A, B, C".
        if (std::find(table->bitmapFonts.begin(), table->bitmapFonts.end(), font) ==
            table->bitmapFonts.end()) {
            std::string names;
            for (const std::string& n : table->bitmapFonts)
                names += (names.empty() ? "" : ", ") + n;
            Complain("--font for " + std::string(table->name) + " is one of " + names);
            return kExitUsage;
        }
        fields.fontName = font;
    }

    // Everything is checked before the port opens: a refused value sends nothing.
    std::vector<std::vector<std::uint8_t>> labels;
    // PlanChart fills labels with the planned labels, and their count is reported if printing
    // stops short. Only a bad start, end or size is refused here; every other outcome goes on to
    // connect.
    switch (marlinq::PlanChart(fields, labels)) {
    case marlinq::ChartOutcome::BadStart:
    case marlinq::ChartOutcome::BadEnd:
        marlinq::PrintChart(fields); // shows message 229 or 230 and sends nothing
        return kExitUsage;
    case marlinq::ChartOutcome::BadSize:
        Complain("--width and --height want a number of 1 to 4 digits");
        return kExitUsage;
    default:
        break;
    }

    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // The watch exists before printing, so its Reason() can explain a print that stops short.
    marlinq::TrafficWatch watch;
    int printed = 0;
    const marlinq::ChartOutcome outcome = marlinq::PrintChart(fields, &printed);
    // Every outcome other than Printed is reported as a link failure with the count so far, e.g.
    // "printed 12 of 94 labels: …", and exits kExitNoConnection.
    if (outcome != marlinq::ChartOutcome::Printed) {
        Complain("printed " + std::to_string(printed) + " of " + std::to_string(labels.size()) +
                 " labels: " + watch.Reason());
        return kExitNoConnection;
    }
    std::cout << "printed " << printed << " labels of " << table->name << "\n";
    return kExitOk;
}

} // namespace cli
