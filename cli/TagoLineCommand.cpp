// `tago line`: the line a builder of the command tester makes, from fields on the command line.
#include "Session.h"
#include "TagoOptions.h"
#include "settings/TagoLabelDialogs.h"
#include "tago/TagoLines.h"

#include <iostream>
#include <iterator>

namespace cli {

namespace {

namespace tago = marlinq::tago;

// Copies any array of item texts into the list Choice takes.
template <typename Array> std::vector<std::string> List(const Array& items) {
    return std::vector<std::string>(std::begin(items), std::end(items));
}

// Choice stores the index, so off is 0 and on is 1 in the fields.
const std::vector<std::string> kOffOn = {"off", "on"};
const std::vector<std::string> kUnits = {"inch", "mm", "dots"};

std::string Barcode1D(TagoOptions& o) {
    tago::Barcode1DFields f;
    o.Real("--x", f.x);
    o.Real("--y", f.y);
    o.Choice("--symbology", f.symbology, List(tago::Barcode1DFields::kSymbologies));
    o.Int("--narrow", f.narrow);
    o.Int("--wide", f.wide);
    o.Int("--height", f.height);
    o.Choice("--rotation", f.rotation, List(tago::kRotations));
    o.Choice("--hri", f.hri, kOffOn);
    // Giving --quiet at all turns the quiet zone on; a bad value still sets the flag, but Int
    // records the error and TagoLine refuses the line.
    f.quietZone = o.Has("--quiet");
    o.Int("--quiet", f.quiet);
    o.Text("--data", f.data);
    return f.Line();
}

std::string Barcode2D(TagoOptions& o) {
    tago::Barcode2DFields f;
    int type = 0;
    // The type is read first because the mode and level lists depend on it; its index is then
    // compared with Barcode2DFields::MaxiCode and QrCode.
    o.Choice("--type", type, {"maxicode", "pdf417", "qr"});
    f.ChooseType(type);
    o.Real("--x", f.x);
    o.Real("--y", f.y);
    // Only MaxiCode given --mode takes the MaxiCode mode list through ChooseMode; in every other
    // case --mode is matched against the QR models straight into f.mode.
    if (type == tago::Barcode2DFields::MaxiCode && o.Has("--mode")) {
        int mode = 0;
        o.Choice("--mode", mode, List(tago::Barcode2DFields::kMaxiModes));
        f.ChooseMode(mode);
    } else {
        o.Choice("--mode", f.mode, List(tago::Barcode2DFields::kQrModels));
    }
    o.Int("--rows", f.rows);
    o.Int("--columns", f.columns);
    // QR takes its own level names; the other types take "0" to "8", where the index equals the
    // digit.
    if (type == tago::Barcode2DFields::QrCode)
        o.Choice("--level", f.level, List(tago::Barcode2DFields::kQrLevels));
    else
        o.Choice("--level", f.level, {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
    o.Choice("--compress", f.compression, {"text", "numeric", "binary"});
    o.Choice("--hri", f.hri, kOffOn);
    o.Choice("--origin", f.origin, {"upper-left", "center"});
    o.Int("--module", f.moduleWidth);
    o.Int("--height", f.barHeight);
    o.Choice("--rotation", f.rotation, List(tago::kRotations));
    o.Text("--data", f.data);
    return f.Line();
}

std::string BlockDraw(TagoOptions& o) {
    tago::BlockDrawFields f;
    int type = 0;
    o.Choice("--type", type, List(tago::BlockDrawFields::kTypes));
    f.ChooseType(type);
    o.Real("--x", f.startX);
    o.Real("--y", f.startY);
    o.Real("--end-x", f.endX);
    o.Real("--end-y", f.endY);
    o.Int("--optional", f.optional);
    return f.Line();
}

std::string VectorText(TagoOptions& o) {
    tago::VectorTextFields f;
    int bold = 0, reverse = 0, italic = 0;
    o.Real("--x", f.x);
    o.Real("--y", f.y);
    o.Int("--width", f.width);
    o.Int("--height", f.height);
    o.Int("--space", f.fontSpace);
    o.Choice("--bold", bold, {"none", "bold"});
    o.Choice("--reverse", reverse, {"none", "reverse"});
    o.Choice("--italic", italic, {"none", "italic"});
    o.Choice("--rotation", f.rotation, List(tago::kRotations));
    o.Choice("--justify", f.justification, {"right", "center", "left"});
    o.Choice("--direction", f.direction, {"left-to-right", "right-to-left"});
    o.Text("--data", f.data);
    // The flags come from two-item lists, so index 1 means set.
    f.bold = bold == 1;
    f.reverse = reverse == 1;
    f.italic = italic == 1;
    return f.Line();
}

std::string PrintingSetting(const std::string& kind, TagoOptions& o) {
    marlinq::TagoPrintingSetting s;
    // Only the flag of the chosen form is set; the others are still read but not applied.
    s.speedApply = kind == "ss";
    s.densityApply = kind == "sd";
    s.directionApply = kind == "so";
    o.Choice("--speed", s.speed, List(marlinq::TagoPrintingSetting::kSpeeds));
    int density = s.Density();
    o.Int("--density", density, 0, 20);
    // The slider runs opposite to density: density 5 becomes slider position 15, density 0 becomes
    // 20.
    s.sliderPosition = 20 - density;
    o.Choice("--direction", s.direction, {"top", "bottom"});
    // Only the first of the built lines is printed.
    return s.Lines().front();
}

std::string LabelSetting(const std::string& kind, TagoOptions& o) {
    marlinq::TagoLabelSetting s;
    s.widthApply = kind == "sw";
    s.lengthApply = kind == "sl";
    s.marginApply = kind == "sm";
    // The unit is read before the sizes, so --width and the others are taken in the chosen unit.
    o.Choice("--unit", s.unit, kUnits);
    if (s.unit != marlinq::TagoLabelSetting::Inch) {
        // The defaults are inch values; shown in another unit they keep their size.
        const int unit = s.unit;
        // Resetting to inch and then converting scales the inch defaults into the chosen unit;
        // converting after reading the user's numbers would scale those as well.
        s.unit = marlinq::TagoLabelSetting::Inch;
        s.ChangeUnit(unit);
    }
    o.Real("--width", s.width);
    o.Real("--length", s.length);
    o.Choice("--media", s.media, {"gap", "continuous", "blackmark"});
    o.Real("--x", s.marginX);
    o.Real("--y", s.marginY);
    return s.Lines().front();
}

// A form's kind word and the value options that are fields of it.
struct Form {
    const char* kind;
    std::set<std::string> options;
};

// Built once on first use; each set is what Stray lets through for that form, and any option
// missing here is refused before a reader sees it.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"b1",
         {"--x", "--y", "--symbology", "--narrow", "--wide", "--height", "--rotation", "--hri", "--quiet",
          "--data"}},
        {"b2",
         {"--type", "--x", "--y", "--mode", "--rows", "--columns", "--level", "--compress", "--hri",
          "--origin", "--module", "--height", "--rotation", "--data"}},
        {"bd", {"--type", "--x", "--y", "--end-x", "--end-y", "--optional"}},
        {"t",
         {"--x", "--y", "--font", "--h", "--v", "--space", "--rotation", "--reverse", "--bold", "--data"}},
        {"v",
         {"--x", "--y", "--width", "--height", "--space", "--bold", "--reverse", "--italic", "--rotation",
          "--justify", "--direction", "--data"}},
        {"p", {"--first", "--second"}},
        {"ss", {"--speed"}},
        {"sd", {"--density"}},
        {"so", {"--direction"}},
        {"sw", {"--width", "--unit"}},
        {"sl", {"--length", "--media", "--unit"}},
        {"sm", {"--x", "--y", "--unit"}},
    };
    return forms;
}

} // namespace

int TagoLine(const Arguments& args) {
    if (args.positional.size() != 2) {
        Complain("tago line wants one form: b1, b2, bd, t, v, p, ss, sd, so, sw, sl or sm");
        return kExitUsage;
    }
    const std::string kind = args.positional[1];
    const Form* form = nullptr;
    // The kinds differ, so at most one form matches even without a break.
    for (const Form& f : Forms())
        if (kind == f.kind)
            form = &f;
    if (!form) {
        Complain("unknown form \"" + kind + "\" (b1, b2, bd, t, v, p, ss, sd, so, sw, sl or sm)");
        return kExitUsage;
    }
    TagoOptions o(args, form->options);
    std::string error;
    if (o.Stray(error) || args.Has("--vector") || args.Has("--lossy")) {
        // An empty error means Stray passed, so the refusal came from --vector or --lossy.
        Complain(error.empty() ? (args.Has("--vector") ? "--vector is no field of this form"
                                                       : "--lossy goes with tago print only")
                               : error);
        return kExitUsage;
    }
    // Checked before any line is built, so no line carrying an embedded command is ever printed.
    if (args.Has("--data")) {
        if (const std::string control = tago::ControlCharacterIn(args.Value("--data")); !control.empty()) {
            Complain("--data holds a control character (" + control +
                     "); inside a command line it would start a command of its own");
            return kExitUsage;
        }
    }
    std::string line;
    if (kind == "b1") {
        line = Barcode1D(o);
    } else if (kind == "b2") {
        line = Barcode2D(o);
    } else if (kind == "bd") {
        line = BlockDraw(o);
    } else if (kind == "t") {
        tago::BitmapTextFields f;
        o.Real("--x", f.x);
        o.Real("--y", f.y);
        // Index 3 of kFonts is the default font.
        int font = 3;
        o.Choice("--font", font, List(tago::BitmapTextFields::kFonts));
        f.font = tago::BitmapTextFields::kFonts[static_cast<std::size_t>(font)];
        o.Int("--h", f.hMulti);
        o.Int("--v", f.vMulti);
        o.Int("--space", f.spaceR);
        o.Choice("--rotation", f.rotation, List(tago::kRotations));
        int reverse = 0, bold = 0;
        o.Choice("--reverse", reverse, {"N", "R"});
        o.Choice("--bold", bold, {"N", "B"});
        // The two-item lists map index 1 to 'R' and 'B'; every other value gives 'N'.
        f.reverse = reverse == 1 ? 'R' : 'N';
        f.bold = bold == 1 ? 'B' : 'N';
        o.Text("--data", f.data);
        // Only when every field read well, so a parse error is reported by the general check below
        // rather than as a position message.
        if (o.Ok() && !f.PositionsInRange()) {
            Complain("Please enter an integer between 0 and " +
                     std::to_string(tago::BitmapTextFields::kPositionMax) + ".");
            return kExitUsage;
        }
        line = f.Line();
    } else if (kind == "v") {
        line = VectorText(o);
    } else if (kind == "p") {
        tago::CopiesFields f;
        o.Int("--first", f.first);
        o.Int("--second", f.second);
        line = f.Line();
    } else if (kind == "ss" || kind == "sd" || kind == "so") {
        line = PrintingSetting(kind, o);
    } else {
        line = LabelSetting(kind, o);
    }
    // Readers fail softly and keep the first error, so a line built from partly read fields is
    // discarded here, not printed.
    if (!o.Ok()) {
        Complain(o.Error());
        return kExitUsage;
    }
    std::cout << line << "\n";
    return kExitOk;
}

} // namespace cli
