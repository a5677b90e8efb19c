/*
 * Derives the whole-dot range each Basic-page length may take, from the current printer record. It
 * checks a typed value against that range in two steps and reports the first ticked length that
 * falls outside. It also filters the media-handling entries the Advanced page may send.
 */
#include "settings/SettingLimits.h"

#include "app/PrinterModel.h"
#include "settings/QxAdvancedPage.h"

#include <cmath>

namespace marlinq {

namespace {

// The largest label of any printer this utility serves, for a page without a printer record.
constexpr int kFallbackMaxDots = 8000;

// A size of zero or less counts as unknown and gets 8000 dots.
int KnownOr(int value) {
    return value > 0 ? value : kFallbackMaxDots;
}

} // namespace

LengthLimit BasicLengthLimit(QxBasicPage::Item item) {
    const int maxWidth = KnownOr(currentPrinter ? currentPrinter->maxWidth : 0);
    const int maxLength = KnownOr(currentPrinter ? currentPrinter->maxLength : 0);
    switch (item) {
    case QxBasicPage::Width:
        return {1, maxWidth};
    case QxBasicPage::Height:
        return {1, maxLength};
    default:
        // Tear-off and print offset may move one maximum label length either way, for example
        // -8000 to 8000 without a printer.
        return {-maxLength, maxLength};
    }
}

std::optional<LengthLimit> LengthOutsideLimit(QxBasicPage::Item item, double value, MeasureUnit unit,
                                              int dpi) {
    const LengthLimit limit = BasicLengthLimit(item);
    // Checked before the rounding to whole dots, which has no answer for absurd values.
    const double dots = DotsOf(value, unit, dpi);
    // The raw dot value must fall within half a dot of the limits: with a maximum of 8000, 8000.4
    // passes on to rounding and 8000.5 fails. NaN and infinity fail here.
    if (!std::isfinite(dots) || dots < limit.minDots - 0.5 || dots >= limit.maxDots + 0.5)
        return limit;
    const int whole = ToDots(static_cast<float>(value), unit, dpi);
    if (whole < limit.minDots || whole > limit.maxDots)
        return limit;
    return std::nullopt;
}

std::optional<LengthFault> CheckBasicLengths(const QxBasicPage& page) {
    // Checked in the order width, height, tear-off, offset; unticked items are skipped and only
    // the first fault is returned.
    const std::pair<QxBasicPage::Item, float> lengths[] = {{QxBasicPage::Width, page.width},
                                                           {QxBasicPage::Height, page.height},
                                                           {QxBasicPage::TearOff, page.tearOff},
                                                           {QxBasicPage::PrintOffset, page.printOffset}};
    for (const auto& [item, value] : lengths) {
        if (!page.apply[item])
            continue;
        if (const auto limit = LengthOutsideLimit(item, value, page.unit, page.Dpi()))
            return LengthFault{item, *limit};
    }
    return std::nullopt;
}

bool MediaHandlingOffered(int index, bool peelOffOffered) {
    if (index == QxAdvancedPage::kPeelOff)
        return peelOffOffered;
    // Only tear-off, cutter and, where offered, peel-off pass; every other index is refused.
    return index == QxAdvancedPage::kTearOff || index == QxAdvancedPage::kCutter;
}

} // namespace marlinq
