/*
 * Turns the chart window's fields into one label per lead byte and sends them. PlanChart checks
 * the fields and builds the labels without sending anything. PrintChart shows messages for bad
 * block values, then sends the labels inside the label-mode wrap and counts how many went out.
 */
#include "content/TwoByteCodePrint.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"

namespace marlinq {

namespace {

// An index outside the table list falls back to the first table.
const TwoByteCodeTable& TableAt(int index) {
    const auto tables = TwoByteCodeTables();
    const std::size_t i = index >= 0 && static_cast<std::size_t>(index) < tables.size() ? index : 0;
    return tables[i];
}

} // namespace

std::string BlockText(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // 0xA1 gives "A1".
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

void TwoByteChartFields::ChooseTable(int index) {
    const TwoByteCodeTable& t = TableAt(index);
    // The raw index is stored, while a bad one fills the other fields from the first table.
    table = index;
    start = BlockText(t.leadFirst);
    // `start` takes the first lead byte, but `end` takes boxLast rather than leadLast.
    end = BlockText(t.boxLast);
    fontName = t.bitmapFonts[t.selectedFont];
}

ChartOutcome PlanChart(const TwoByteChartFields& fields, std::vector<std::vector<std::uint8_t>>& labels) {
    labels.clear();
    const TwoByteCodeTable& table = TableAt(fields.table);
    std::uint8_t first = 0, last = 0;
    if (!ParseBlockValue(fields.start, first))
        return ChartOutcome::BadStart;
    if (!ParseBlockValue(fields.end, last))
        return ChartOutcome::BadEnd;
    // Width and height are checked only when a QX or vector label uses them.
    const bool sizesUsed = fields.qx || fields.vectorFont;
    if (sizesUsed && (!IsFontSizeText(fields.width) || !IsFontSizeText(fields.height)))
        return ChartOutcome::BadSize;
    // Print-all replaces the typed range with the table's lead range, after the typed values have
    // passed their checks.
    if (fields.printAll) {
        first = table.leadFirst;
        last = table.leadLast;
    }
    // An int counter lets last = 0xFF end the loop instead of wrapping. "A1" to "A3" gives three
    // labels; a start above the end gives none.
    for (int lead = first; lead <= last; ++lead) {
        const auto byte = static_cast<std::uint8_t>(lead);
        if (fields.qx) {
            const std::string text = QxChartLabel(table, byte, fields.width, fields.height);
            labels.emplace_back(text.begin(), text.end());
        } else {
            labels.push_back(
                TagoChartLabel(table, byte, fields.vectorFont, fields.fontName, fields.width, fields.height));
        }
    }
    return ChartOutcome::Printed;
}

ChartOutcome PrintChart(const TwoByteChartFields& fields, int* printed) {
    if (printed)
        *printed = 0;
    std::vector<std::vector<std::uint8_t>> labels;
    const ChartOutcome planned = PlanChart(fields, labels);
    // The values are checked before the label-mode wrap opens, so a refused value never leaves a
    // receipt printer switched to labels.
    if (planned == ChartOutcome::BadStart)
        CurrentPrompts().ShowMessage(229, Icon::Warning);
    if (planned == ChartOutcome::BadEnd)
        CurrentPrompts().ShowMessage(230, Icon::Warning);
    // BadSize also returns here, without a message.
    if (planned != ChartOutcome::Printed)
        return planned;

    WaitCursorScope wait;
    TrafficWatch watch;
    LabelModeWrap(true);
    int count = 0;
    for (const auto& label : labels) {
        const int n = static_cast<int>(label.size());
        // Stops at the first short write, so `count` holds only the labels sent in full.
        if (SendBytes(label.data(), n) != n)
            break;
        ++count;
    }
    // The wrap is closed even after a failed write.
    LabelModeWrap(false);
    if (printed)
        *printed = count;
    // Printed only when the watch reports no failure and every label went out.
    return watch.Ok() && count == static_cast<int>(labels.size()) ? ChartOutcome::Printed
                                                                  : ChartOutcome::LinkFailed;
}

} // namespace marlinq
