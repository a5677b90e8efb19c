// marlinq-cli bmpfont: the bitmap font builder from a shell.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/PrinterModel.h"
#include "app/StringTable.h"
#include "app/TrafficWatch.h"
#include "content/BitmapFont.h"
#include "content/BitmapFontBuilder.h"
#include "content/BitmapFontSend.h"
#include "content/CharMaps.h"
#include "platform/CodePage.h"
#include "platform/Image.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace cli {

namespace {

// Message text by its string-table number, passed through OneLine before it is printed or joined
// into a complaint.
std::string Text(int number) {
    return OneLine(Message(number));
}

// Prints the bmpfont usage line from the command table and returns kExitUsage, so a caller can end
// with return Usage().
int Usage() {
    Complain("usage: marlinq-cli " + std::string(FindCommand("bmpfont")->usage));
    return kExitUsage;
}

// --codepage as a row number (0-30) or the start of its name ("PC850", "VISCII").
bool ParseCodePage(const Arguments& args, int& row) {
    // Row 0 is the result when --codepage is absent.
    row = 0;
    if (!args.Has("--codepage"))
        return true;
    const std::string text = args.Value("--codepage");
    // A number is tried first against 0 to kCharMapCount-1. Text that is not a number, or one out
    // of range such as 850, falls through to the name lookup.
    if (ParseInt(text, 0, static_cast<int>(marlinq::kCharMapCount) - 1, row))
        return true;
    // A negative row means no name matched, which ends in the complaint below.
    row = marlinq::FindCodePageRow(text);
    if (row >= 0)
        return true;
    Complain("--codepage is 0-30 or a code page name such as PC850 or VISCII");
    return false;
}

// The printer name in the system code page, or a usage failure with message 357 or 321.
bool PrinterNameBytes(const std::string& name, std::string& bytes) {
    // The name is widened and checked against the system code page. A nonzero message number means
    // it was rejected, and bytes is filled only on success.
    const auto checked = marlinq::CheckBitmapFontName(kvx::Widen(name).view(), platform::SystemCodePage());
    if (checked.message != 0) {
        Complain(Text(checked.message));
        return false;
    }
    bytes = checked.bytes;
    return true;
}

// The font built as the window builds it; kExitOk or the status to end with.
int BuildFont(const Arguments& args, marlinq::BitmapFontBuilder& builder) {
    const int dpi = builder.Dpi();
    int points = 0;
    if (!ParseInt(args.Value("--size"), 1, 100000, points)) {
        Complain("--size is the font size in points");
        return kExitUsage;
    }
    // The largest size depends on the builder's dpi, so it is checked against PointLimit only
    // after the plain 1-100000 parse.
    if (points > builder.PointLimit()) {
        Complain("--size " + std::to_string(points) + " is over the largest size at " + std::to_string(dpi) +
                 " dpi (" + std::to_string(builder.PointLimit()) + " points, 255 dots high)");
        return kExitUsage;
    }
    // The code page row goes straight into the builder before ChooseFont, so the font is chosen
    // and built with it.
    if (!ParseCodePage(args, builder.codePage))
        return kExitUsage;
    if (args.Has("--kerning") || args.Has("--space")) {
        // Either one leaves the defaults; the other keeps its default value (kerning 0, the font's
        // own space width).
        builder.useDefaults = false;
        // Both values are reset before either is parsed. With only --kerning 3, kerning becomes 3
        // and spaceWidth stays 0.
        builder.kerning = 0;
        builder.spaceWidth = 0;
        if (args.Has("--kerning") && !ParseInt(args.Value("--kerning"), 0, 50, builder.kerning)) {
            Complain("--kerning is 0-50 dots");
            return kExitUsage;
        }
        if (args.Has("--space") && !ParseInt(args.Value("--space"), 1, 255, builder.spaceWidth)) {
            Complain("--space is 1-255 dots");
            return kExitUsage;
        }
    }
    marlinq::BitmapFontChoice choice;
    // positional[1] is the family name. RunBitmapFont calls this only for actions that have
    // exactly two positional arguments.
    choice.family = args.positional[1];
    choice.points = points;
    choice.bold = args.Has("--bold");
    choice.italic = args.Has("--italic");
    choice.underline = args.Has("--underline");
    choice.strikeout = args.Has("--strikeout");
    std::string error;
    // A nonzero result means the font could not be chosen. The builder's error text, if any,
    // follows message 285 in parentheses.
    if (builder.ChooseFont(choice, &error) != 0) {
        Complain(Text(285) + (error.empty() ? "" : " (" + error + ")"));
        return kExitUsage;
    }
    // A rendering failure is a failed run rather than a usage error, hence kExitFailed.
    if (!builder.BuildNow()) {
        Complain("the font's glyphs could not be rendered");
        return kExitFailed;
    }
    return kExitOk;
}

// Writes one line of results: a single JSON object with --json, otherwise a sentence headed by
// name. bytes is the PNG size for preview and the stream size for build and download.
void Report(const Arguments& args, const marlinq::BitmapFontBuilder& builder, const std::string& name,
            std::size_t bytes) {
    if (args.Has("--json")) {
        std::cout << "{\"face\":\"" << builder.FaceName() << "\",\"points\":" << builder.Choice().points
                  << ",\"height\":" << builder.PixelHeight()
                  << ",\"glyphs\":" << builder.Engine().GlyphCount()
                  << ",\"kerning\":" << builder.KerningInUse() << ",\"space\":" << builder.SpaceWidthInUse()
                  << ",\"bytes\":" << bytes << "}\n";
        return;
    }
    std::cout << name << ": " << builder.FaceName() << " " << builder.Choice().points << " Pt., "
              << builder.PixelHeight() << " dots high, " << builder.Engine().GlyphCount() << " glyphs, "
              << bytes << " bytes\n";
}

// The glyphs in a grid of 16 to a row, each cell framed so blank glyphs show too.
platform::MonoImage GlyphTable(const std::vector<marlinq::GlyphBitmap>& glyphs) {
    constexpr int kColumns = 16;
    constexpr int kPad = 2;
    int cellWidth = 1;
    int cellHeight = 1;
    for (const marlinq::GlyphBitmap& glyph : glyphs) {
        cellWidth = std::max(cellWidth, glyph.width);
        cellHeight = std::max(cellHeight, glyph.height);
    }
    // Each cell is the largest glyph plus kPad on both sides plus one grid line. Glyphs up to
    // 10x12 give cells of 15x17.
    cellWidth += 2 * kPad + 1;
    cellHeight += 2 * kPad + 1;
    // Rows round up, so 20 glyphs need 2 rows. With no glyphs, max(1, rows) still gives one row of
    // cells, so the image is never empty.
    const int rows = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
    platform::MonoImage table =
        platform::MonoImage::Blank(kColumns * cellWidth + 1, std::max(1, rows) * cellHeight + 1);
    // Every dot on a multiple of the cell width or height is set, which draws the grid lines.
    for (int y = 0; y < table.height; ++y)
        for (int x = 0; x < table.width; ++x)
            if (x % cellWidth == 0 || y % cellHeight == 0)
                table.SetDot(x, y);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const marlinq::GlyphBitmap& glyph = glyphs[i];
        // In the example above, glyph 17 lands in column 1 of row 1: left 15+1+2 = 18, top 17+1+2
        // = 20.
        const int left = static_cast<int>(i % kColumns) * cellWidth + 1 + kPad;
        const int top = static_cast<int>(i / kColumns) * cellHeight + 1 + kPad;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                if (glyph.Dot(x, y))
                    table.SetDot(left + x, top + y);
    }
    return table;
}

} // namespace

// Checks the action and its argument count, then the name, before doing any work. build and
// preview stay offline; every other action connects a Session before it sends.
int RunBitmapFont(const Arguments& args) {
    // positional[0] is read without a size check, so the command line must hold at least the
    // action.
    const std::string& action = args.positional[0];
    const std::size_t n = args.positional.size();
    const bool fits = ((action == "build" || action == "download" || action == "preview") && n == 2) ||
                      ((action == "print" || action == "chart" || action == "remove") && n == 2) ||
                      (action == "list" && n == 1);
    if (!fits || (action == "build" && !args.Has("--out")) || (action == "preview" && !args.Has("--png")))
        return Usage();
    if ((action == "build" || action == "download" || action == "preview") && !args.Has("--size"))
        return Usage();

    // build and download take the font's name from --name, defaulting to "A". print, chart and
    // remove take it from the second positional argument, and list needs none.
    std::string name;
    if (action == "build" || action == "download") {
        if (!PrinterNameBytes(args.Value("--name", "A"), name))
            return kExitUsage;
    } else if (action != "list" && !PrinterNameBytes(args.positional[1], name)) {
        return kExitUsage;
    }

    if (action == "preview") {
        // With no printer to ask, preview renders at --dpi, or 203 when it is absent.
        int dpi = 203;
        if (args.Has("--dpi") && !ParseInt(args.Value("--dpi"), 100, 1200, dpi)) {
            Complain("--dpi is 100-1200");
            return kExitUsage;
        }
        marlinq::BitmapFontBuilder builder(dpi);
        if (const int status = BuildFont(args, builder); status != kExitOk)
            return status;
        const std::vector<std::uint8_t> png = platform::EncodePng1(GlyphTable(builder.Engine().Glyphs()));
        std::ofstream out(args.Value("--png"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        // An empty encoding, or a stream that failed by the time it closed, is reported with
        // message 107 and the file name.
        if (png.empty() || !out) {
            Complain(Text(107) + " " + args.Value("--png"));
            return kExitUsage;
        }
        Report(args, builder, "preview", png.size());
        return kExitOk;
    }

    if (action == "build") {
        int dpi = 203;
        if (args.Has("--dpi") && !ParseInt(args.Value("--dpi"), 100, 1200, dpi)) {
            Complain("--dpi is 100-1200");
            return kExitUsage;
        }
        marlinq::BitmapFontBuilder builder(dpi);
        if (const int status = BuildFont(args, builder); status != kExitOk)
            return status;
        // The stream is built with the checked name bytes, and its size is what Report shows.
        const auto stream = builder.Stream(name);
        if (!marlinq::WriteBitmapFontFile(args.Value("--out"), stream)) {
            Complain(Text(107) + " " + args.Value("--out"));
            return kExitUsage;
        }
        Report(args, builder, name, stream.size());
        return kExitOk;
    }

    int row = 0;
    if (!ParseCodePage(args, row))
        return kExitUsage;
    // first is the starting character code of the chosen row. The chart's range text and the chart
    // itself both use it.
    const int first = marlinq::CodePageRowAt(row)->first;
    int height = 0;
    if (action == "chart") {
        // The printer keeps the font's height to itself: without it the chart's label would be
        // too short for its lines.
        if (!args.Has("--height") || !ParseInt(args.Value("--height"), 1, 255, height)) {
            Complain("chart needs --height, the font's height in dots (1-255), to size its label");
            return kExitUsage;
        }
        // Without --yes the chart is only described, with its range, and nothing is sent.
        if (!args.Has("--yes")) {
            Complain(Text(358) + Text(359) + name + Text(360) + " " + marlinq::ChartRangeText(first) +
                     "(--yes prints it)");
            return kExitUsage;
        }
    }
    // The connection is made only after every option has been checked, so a wrong command line
    // never reaches the printer.
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    const marlinq::BitmapFontPrinter printer = marlinq::CurrentBitmapFontPrinter();
    // The watch exists before any sending, so its Reason can explain a failed send.
    marlinq::TrafficWatch watch;
    bool sent = true;
    if (action == "download") {
        // A download renders at the current printer's dpi, or at 203 when no current printer is
        // set.
        marlinq::BitmapFontBuilder builder(marlinq::currentPrinter ? marlinq::currentPrinter->dpi : 203);
        if (const int status = BuildFont(args, builder); status != kExitOk)
            return status;
        const auto stream = builder.Stream(name);
        sent = marlinq::SendBitmapFontStream(stream, printer.family, Progress("downloading " + name)) ==
               marlinq::SendResult::Done;
        if (sent)
            Report(args, builder, name, stream.size());
    } else if (action == "list") {
        sent = marlinq::PrintBitmapFontList();
    } else if (action == "remove") {
        sent = marlinq::RemoveBitmapFont(name);
    } else if (action == "print") {
        // The --test text, or the builder's default, is converted to printer codes for the chosen
        // code page row.
        const std::string text = marlinq::TextToPrinterCodes(
            kvx::Widen(args.Value("--test", marlinq::BitmapFontBuilder::kDefaultTestString)).view(), row);
        sent = marlinq::SendBitmapFontTestPrint(printer,
                                                marlinq::BitmapFontTestPrint(printer, false, name, text, 0));
    } else {
        sent = marlinq::SendBitmapFontChart(marlinq::BitmapFontChart(printer, first, name, height));
    }
    // Every failed send ends with kExitNoConnection, whatever the action.
    if (!sent) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    // The closing message is printed only for download, after its Report line.
    if (action == "download")
        std::cout << Text(237) << "\n";
    return kExitOk;
}

} // namespace cli
