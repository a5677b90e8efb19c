/*
 * Holds the TAGO print-and-page settings and moves each one between the printer and its text or
 * index field. kFields gives, for each Field, the message name, the caption, the read query and
 * the write head. Get calls Read for every field in enum order, then converts the lengths, which
 * are read in dots, into the shown unit. Set writes one field at a time: lengths go through
 * CheckTypedLength and a "^MBU", "SA" or "TA" line, density through "^MBU1", and the other fields
 * through a read-modify-write of memory switch 3 or 4. Every read and write leaves its message in
 * `messages`.
 */
#include "settings/TagoPrintPage.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/XString.h"
#include "settings/TagoMemorySwitch.h"

#include <algorithm>
#include <cstdio>

namespace marlinq {

namespace {

struct FieldInfo {
    const char* name;      // in the page's messages
    const char* caption;   // without the unit part
    const char* readQuery; // "^PI" query, or null
    const char* writeHead; // "^MBU" command head, or null
};

// Indexed by Field, so the rows must stay in the same order as the enum.
constexpr FieldInfo kFields[] = {
    {"paper width", "Paper Width", "^PI5,0\r\n", "^MBU0,"},
    {"paper length", "Paper Length", "^PI5,1\r\n", "^MBU2,"},
    {"gap length", "Gap Length", "^PI5,2\r\n", "^MBU5,"},
    {"paper horizontal margin", "Paper Horizontal Margin", "^PI5,3\r\n", "^MBU3,"},
    {"paper vertical margin", "Paper Vertical Margin", "^PI5,4\r\n", "^MBU4,"},
    {"print density", "Print Density", "^PI4,1\r\n", "^MBU1,"},
    {"strobe", "Print Strobe", nullptr, nullptr},
    {"speed", "Print Speed", nullptr, nullptr},
    {"offset", "Print Offset", "^SA\r\n", nullptr},
    {"Tear-Off/Cutting position", "Tear-off/Cutting", "^PI4,2\r\n", nullptr},
    {"gap detect position", "Gap Detect Position", nullptr, nullptr},
};

// Offset and TearOff count as lengths: they are typed, range-checked and converted like the
// others, while their signs are held apart. The seven entries match kLengthFields.
constexpr TagoPrintPage::Field kLengthOrder[] = {
    TagoPrintPage::Width,
    TagoPrintPage::Length,
    TagoPrintPage::Gap,
    TagoPrintPage::HorizontalMargin,
    TagoPrintPage::VerticalMargin,
    TagoPrintPage::Offset,
    TagoPrintPage::TearOff,
};

std::string FormatIn(double value, MeasureUnit unit) {
    char out[48];
    std::snprintf(out, sizeof out, "%.*f", UnitDecimals(unit), value);
    return out;
}

// True only when every byte of the command reached the port.
bool Sent(const std::string& command) {
    const int n = static_cast<int>(command.size());
    return SendBytes(reinterpret_cast<const std::uint8_t*>(command.data()), n) == n;
}

// Splits the printer's comma list after "Default", dropping empty and repeated entries; "2,3,,3,4"
// gives Default, 2, 3, 4. The loop ends once start passes the end, and a trailing comma yields an
// empty entry that is skipped.
std::vector<std::string> SpeedChoices(const PrinterModel* printer) {
    std::vector<std::string> out = {"Default"};
    if (!printer)
        return out;
    const std::string list = kvx::Narrow(printer->speedList);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string entry = list.substr(start, end - start);
        if (!entry.empty() && std::find(out.begin() + 1, out.end(), entry) == out.end())
            out.push_back(entry);
        start = end + 1;
    }
    return out;
}

} // namespace

TagoPrintPage::TagoPrintPage() : speeds(SpeedChoices(currentPrinter.get())) {
    if (currentPrinter) {
        // Without an identified printer, dpi stays 203 and both maxima stay 0, so width, length
        // and horizontal margin accept only 0.
        dpi = currentPrinter->dpi > 0 ? currentPrinter->dpi : 203;
        maxWidth = currentPrinter->maxWidth;
        maxLength = currentPrinter->maxLength;
    }
}

bool TagoPrintPage::IsLength(Field field) {
    return std::find(std::begin(kLengthOrder), std::end(kLengthOrder), field) != std::end(kLengthOrder);
}

TagoPrintPage::Field TagoPrintPage::LengthField(int index) {
    // An index outside 0 to 6 is clamped to the first or the last length field.
    return kLengthOrder[std::clamp(index, 0, kLengthFields - 1)];
}

std::string TagoPrintPage::Caption(Field field) const {
    if (!IsLength(field))
        return kFields[field].caption;
    // "Paper Width" becomes "Paper Width(" followed by the unit word and "):".
    return std::string(kFields[field].caption) + "(" + UnitWord(unit) + "):";
}

std::string TagoPrintPage::Name(Field field) const {
    return kFields[field].name;
}

// Every bound is in dots; fields that are not lengths get 0.
int TagoPrintPage::Bound(Field field) const {
    switch (field) {
    case Width:
    case HorizontalMargin:
        return maxWidth;
    case Length:
        return maxLength;
    case Gap:
        return 9999;
    case VerticalMargin:
        return 2432;
    case Offset:
    case TearOff:
        return 100;
    default:
        return 0;
    }
}

void TagoPrintPage::Say(std::string message, bool failure) {
    messages.push_back({0, std::move(message), failure});
}

bool TagoPrintPage::Read(Field field) {
    bool ok = false;
    if (field == Strobe || field == GapPosition || field == Speed) {
        // Speed is read from switch 3; strobe and gap position both come from switch 4, which is
        // read once for each of them.
        const auto value = ReadTagoSwitch(field == Speed ? kSpeedSwitch : kStrobeGapSwitch);
        if (value && field == Strobe)
            strobe = StrobeIndexOf(*value);
        if (value && field == GapPosition)
            gapPosition = GapPositionOf(*value);
        if (value && field == Speed) {
            const int index = SpeedIndexOf(*value);
            // A speed index beyond the printer's list is shown as unknown (-1), which Set then
            // refuses.
            speed = index < static_cast<int>(speeds.size()) ? index : -1;
        }
        ok = value.has_value();
    } else if (field == Offset || field == TearOff) {
        // The printer sometimes lets the first of these queries pass unanswered.
        for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
            // An unanswered query is asked again, up to three times in all; a reply in the wrong
            // form ends the attempts at once.
            const auto reply = TagoInfoValue(kFields[field].readQuery);
            if (!reply)
                continue;
            const auto value = ParseSignedThreeDigits(*reply);
            if (!value)
                break;
            text[field] = std::to_string(value->magnitude);
            (field == Offset ? offsetNegative : tearOffNegative) = value->negative;
            ok = true;
        }
    } else {
        const auto reply = TagoInfoValue(kFields[field].readQuery);
        if (reply && field == Density) {
            const double value = TypedLengthValue(*reply);
            // Density must read as a number from 0 to 20, and only its whole part is kept.
            ok = value >= 0 && value <= 20;
            density = ok ? static_cast<int>(value) : -1;
        } else if (reply) {
            // Other lengths keep the reply text as given, in dots, when it reads as a non-negative
            // number.
            ok = TypedLengthValue(*reply) >= 0;
            text[field] = ok ? *reply : std::string();
        }
    }
    // enabled marks exactly the fields whose value came from the printer on this read.
    enabled[field] = ok;
    if (!ok) {
        Say(field == TearOff ? "Getting tear-off/cutting position is failed"
                             : "Getting " + Name(field) + " is failed",
            true);
    }
    return ok;
}

bool TagoPrintPage::Get() {
    WaitCursorScope wait;
    messages.clear();
    bool all = true, skipped = false;
    for (int f = 0; f < kFieldCount; ++f) {
        // Once the link is found lost, or an operation around this one has failed, the connection
        // sends nothing more: those values were never asked, which is not the same as a failed read.
        if (TrafficWatch::Failing() || !CCommonPort::Instance().isOpen) {
            enabled[f] = false;
            skipped = true;
            all = false;
            continue;
        }
        // Read is called before the && so that each field is still asked after an earlier read has
        // failed.
        all = Read(static_cast<Field>(f)) && all;
    }
    if (skipped)
        Say(kTagoValuesNotAsked, true);
    // Read values are in dots; show them in the chosen unit.
    for (Field f : kLengthOrder)
        if (enabled[f] && unit != MeasureUnit::Dots)
            text[f] = FormatIn(ConvertForDisplay(static_cast<float>(TypedLengthValue(text[f])),
                                                 MeasureUnit::Dots, unit, dpi),
                               unit);
    return all;
}

void TagoPrintPage::ChangeUnit(MeasureUnit to) {
    for (Field f : kLengthOrder) {
        // Texts that do not read as lengths stay as typed. The others convert from the current
        // unit, which changes only after the loop.
        const double value = TypedLengthValue(text[f]);
        if (value >= 0)
            text[f] = FormatIn(ConvertForDisplay(static_cast<float>(value), unit, to, dpi), to);
    }
    unit = to;
}

PageOutcome TagoPrintPage::Written(Field field, bool ok) {
    const std::string name = field == TearOff ? "Tear-Off/Cutting position" : Name(field);
    Say("Setting " + name + (ok ? " is successful" : " is failed"), !ok);
    return ok ? PageOutcome::Done : PageOutcome::LinkFailed;
}

PageOutcome TagoPrintPage::WriteLength(Field field) {
    const LengthCheck check = CheckTypedLength(text[field], unit, dpi, Bound(field));
    if (!check.dots) {
        Say(check.rangeMessage, true);
        // A refused length gets both the range message and the "Setting ... is failed" message.
        Written(field, false);
        return PageOutcome::Refused;
    }
    if (field == Offset || field == TearOff) {
        // The sign comes from the last read or from the caller; 12 dots with offsetNegative set
        // give "SA-12\r\n".
        const SignedDots value{*check.dots, field == Offset ? offsetNegative : tearOffNegative};
        return Written(field, Sent(SignedSettingCommand(field == Offset ? "SA" : "TA", value)));
    }
    // A width of 812 dots gives "^MBU0,812\r".
    return Written(field, Sent(kFields[field].writeHead + std::to_string(*check.dots) + "\r"));
}

PageOutcome TagoPrintPage::Set(Field field) {
    WaitCursorScope wait;
    messages.clear();
    if (IsLength(field))
        return WriteLength(field);
    // Only values the page can encode are sent, and a field with no case here is refused. Speed
    // also stops at 6 because a 7 in those bits reads as the default.
    const bool known = field == Density  ? density >= 0 && density <= 20
                       : field == Strobe ? strobe >= 0 && strobe <= 2
                       : field == Speed  ? speed >= 0 && speed < static_cast<int>(speeds.size()) && speed <= 6
                       : field == GapPosition ? gapPosition == 0 || gapPosition == 1
                                              : false;
    if (!known) {
        Written(field, false);
        return PageOutcome::Refused;
    }
    bool ok = false;
    if (field == Density) {
        ok = Sent("^MBU1," + std::to_string(density) + "\r");
    } else if (field == Strobe) {
        // UpdateTagoSwitch keeps the other bits of switch 4, so strobe and gap position do not
        // overwrite each other.
        ok = UpdateTagoSwitch(kStrobeGapSwitch, kStrobeMask, StrobeBits(strobe));
    } else if (field == GapPosition) {
        ok = UpdateTagoSwitch(kStrobeGapSwitch, kGapPositionMask, GapPositionBits(gapPosition));
    } else if (field == Speed) {
        // The index is shifted into bits 5 to 7, so index 3 gives 0x60.
        ok = UpdateTagoSwitch(kSpeedSwitch, kSpeedMask, static_cast<std::uint8_t>(speed << 5));
    }
    return Written(field, ok);
}

PageOutcome TagoPrintPage::SetLabelLengthCheck(bool enable) {
    messages.clear();
    // No message is added for this write; the outcome alone reports the result.
    return Sent(enable ? "^MBL1\r" : "^MBL0\r") ? PageOutcome::Done : PageOutcome::LinkFailed;
}

PageOutcome TagoPrintPage::Initialize() {
    messages.clear();
    const bool ok = Sent(std::string("^MBU\x0F,99\r"));
    Say(ok ? "Initialize all user setting data is successful" : "Initialize all user setting data is failed",
        !ok);
    return ok ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
