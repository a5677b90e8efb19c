/*
 * Holds the QX Basic page and moves its values between printer and screen. The constructor splits
 * the current printer's speed list into entries. ReadValues queries each value inside a
 * LabelModeScope, maps the replies onto choice indexes and converts the four lengths from dots
 * into the shown unit. Read clears everything when its TrafficWatch reports a failure. BatchText
 * builds one batch from the ticked items, converting lengths back to dots at Dpi. Write unlocks
 * every lock item, sends the batch, restores the lock boxes and sets the orientation byte, then
 * confirms that the printer still answers.
 */
#include "settings/QxBasicPage.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"

#include <cstdio>
#include <span>

namespace marlinq {

// Example: "a,,b," gives "a", "", "b"; the trailing empty part is dropped because start reaches
// the text size after the last separator. An empty text gives no parts.
std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            if (start < text.size())
                parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

QxBasicPage::QxBasicPage() {
    if (currentPrinter) {
        // The iterator constructor narrows each wide character to char one by one.
        const auto wide = currentPrinter->speedList.view();
        speeds = SplitList(std::string(wide.begin(), wide.end()), ',');
    }
}

int QxBasicPage::Dpi() const {
    // 203 dots per inch is used when there is no current printer or its dpi is not positive.
    return currentPrinter && currentPrinter->dpi > 0 ? currentPrinter->dpi : 203;
}

bool QxBasicPage::AnyTicked() const {
    for (bool a : apply)
        if (a)
            return true;
    return false;
}

void QxBasicPage::ReadOrientation() {
    if (!currentPrinter)
        return;
    if (UsesByteOrientation()) {
        const auto reply = QxByteQuery(kByteOrientation);
        // Only a byte of 0 or 1 is taken, matching kTopToBottom and kBottomToTop. Any other reply,
        // or a printer outside both branches, keeps the current orientation.
        if (!reply.empty() && reply[0] <= 1)
            orientation = reply[0];
    } else if (currentPrinter->family == 101) {
        const std::string text = QxTextQuery(kTextOrientation);
        if (text == "B")
            orientation = kTopToBottom;
        else if (text == "T")
            orientation = kBottomToTop;
    }
}

void QxBasicPage::ClearValues() {
    width = height = tearOff = printOffset = 0;
    // -1 marks every choice as none and the lock boxes are cleared, but the apply boxes stay as
    // they are.
    orientation = speed = darkness = printMode = mediaType = -1;
    lock.fill(false);
}

bool QxBasicPage::Read() {
    WaitCursorScope wait;
    TrafficWatch watch;
    // Every apply box is ticked before reading and stays ticked even when the read fails.
    apply.fill(true);
    ReadValues();
    if (watch.Ok())
        return true;
    ClearValues();
    return false;
}

void QxBasicPage::ReadValues() {
    LabelModeScope wrap;
    width = static_cast<float>(QxTextNumber(kTextLabelWidth));
    height = static_cast<float>(QxTextNumber(kTextLabelHeight));
    ReadOrientation();

    // The speed reply is matched as text, so a reply of 4 looks for the entry "4.0"; with no match
    // speed stays -1.
    const std::string wanted = std::to_string(QxTextNumber(kTextSpeed)) + ".0";
    speed = -1;
    for (std::size_t i = 0; i < speeds.size(); ++i)
        if (speeds[i] == wanted) {
            speed = static_cast<int>(i);
            break;
        }

    const int dark = QxTextNumber(kTextDarkness);
    // A darkness outside 0 to 30 keeps the previous darkness; unknown print mode or media replies
    // likewise keep their previous choice.
    if (dark >= 0 && dark <= 30)
        darkness = dark;

    const std::string mode = QxTextQuery(kTextPrintMode);
    if (mode == "T")
        printMode = kTransfer;
    else if (mode == "D")
        printMode = kDirect;

    const std::string media = QxTextQuery(kTextMediaType);
    // Both "W" and "G" show as web sensing.
    if (media == "W" || media == "G")
        mediaType = kWebSensing;
    else if (media == "C")
        mediaType = kContinuous;
    else if (media == "M")
        mediaType = kMarkSensing;

    tearOff = static_cast<float>(QxTextNumber(kTextTearOff));
    printOffset = static_cast<float>(QxTextNumber(kTextPrintOffset));

    // Lock boxes change only when the lock query gave a mask; each lock item's bit goes to the
    // lock index of that item.
    if (const auto mask = QxLockQuery())
        for (int item : kLockItems)
            lock[static_cast<std::size_t>(item)] = LockBit(*mask, item);

    // The printer answered in dots; show them in the chosen unit.
    for (float* length : {&width, &height, &tearOff, &printOffset})
        *length = ConvertForDisplay(*length, MeasureUnit::Dots, unit, Dpi());
}

std::string QxBasicPage::BatchText() const {
    // With nothing ticked the text is empty, so no batch is built.
    if (!AnyTicked())
        return {};
    SettingBatch batch;
    char text[32];
    // Without a darkness choice there is nothing to send for it.
    const bool sendDarkness = apply[Darkness] && darkness >= 0 && darkness <= 30;
    if (sendDarkness) {
        // For example, a darkness of 7 gives "~SD07".
        std::snprintf(text, sizeof text, "~SD%02d", darkness);
        batch.Add(text);
    }
    if (apply[TearOff])
        batch.Add("~TA" + std::to_string(ToDots(tearOff, unit, Dpi())));
    // "^MD0" goes in only together with ~SD, and after ~TA.
    if (sendDarkness)
        batch.Add("^MD0");
    if (apply[Width])
        batch.Add("^PW" + std::to_string(ToDots(width, unit, Dpi())));
    if (apply[Height])
        batch.Add("^LL" + std::to_string(ToDots(height, unit, Dpi())));
    // Only family 101 printers that are not IsM710Label get the text form; the byte form is set
    // separately in Write.
    if (apply[Orientation] && orientation >= 0 && currentPrinter && currentPrinter->family == 101 &&
        !IsM710Label())
        batch.Add(orientation == kTopToBottom ? "^POI" : "^PON");
    if (apply[Speed]) {
        // An entry becomes a number through ReplyNumber over its bytes; without a valid speed
        // index s stays 0 and "^PR0,0" is sent.
        int s = 0;
        if (speed >= 0 && static_cast<std::size_t>(speed) < speeds.size()) {
            const std::string& entry = speeds[static_cast<std::size_t>(speed)];
            s = ReplyNumber(std::span(reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size()));
        }
        batch.Add("^PR" + std::to_string(s) + "," + std::to_string(s));
    }
    if (apply[PrintMode] && printMode >= 0)
        batch.Add(printMode == kTransfer ? "^MTT" : "^MTD");
    if (apply[MediaType]) {
        // Indexes follow kWebSensing, kContinuous and kMarkSensing; no media choice adds nothing.
        static const char* const kMedia[] = {"^MNY", "^MNN", "^MNM"};
        if (mediaType >= 0 && mediaType <= 2)
            batch.Add(kMedia[mediaType]);
    }
    if (apply[PrintOffset])
        batch.Add("^LT" + std::to_string(ToDots(printOffset, unit, Dpi())));
    return batch.Text();
}

bool QxBasicPage::Write() {
    TrafficWatch watch;
    LabelModeScope wrap;
    // Every lock item is unlocked first, even when nothing is ticked, and locks are set back only
    // inside the ticked branch.
    for (int item : kLockItems)
        QxLockSet(false, static_cast<std::uint8_t>(item));
    if (AnyTicked()) {
        SettingBatch::SendText(BatchText());
        for (int item : kLockItems)
            QxLockSet(lock[static_cast<std::size_t>(item)], static_cast<std::uint8_t>(item));
        if (apply[Orientation] && UsesByteOrientation())
            QxByteSet(kByteOrientation, orientation == kBottomToTop ? 1 : 0);
    }
    // Asked inside the wrap, where a printer in its receipt emulation answers it.
    return watch.Ok() && ConfirmPrinterAnswers();
}

void QxBasicPage::SetUnit(int index) {
    const MeasureUnit next = UnitFromIndex(index);
    previousUnit = unit;
    // Lengths convert from the old unit to the new one before unit changes, and previousUnit keeps
    // the old unit.
    for (float* length : {&width, &height, &tearOff, &printOffset})
        *length = ConvertForDisplay(*length, previousUnit, next, Dpi());
    unit = next;
}

} // namespace marlinq
