#include "settings/MeasureUnit.h"

#include <charconv>
#include <cmath>

namespace marlinq {

MeasureUnit UnitFromIndex(int index) {
    // The cast relies on the enum values Dots 0, Inch 1 and Mm 2 matching the choice order.
    return index >= 0 && index <= 2 ? static_cast<MeasureUnit>(index) : MeasureUnit::Dots;
}

const char* UnitWord(MeasureUnit unit) {
    switch (unit) {
    case MeasureUnit::Inch:
        return "inch";
    case MeasureUnit::Mm:
        return "mm";
    case MeasureUnit::Dots:
        break;
    }
    return "dots";
}

double RoundHalfUp(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Halves go up: 2.25 to one decimal is floor(22.5 + 0.5) / 10 = 2.3, and -2.5 to a whole
    // number becomes -2.
    return std::floor(value * scale + 0.5) / scale;
}

int UnitDecimals(MeasureUnit unit) {
    switch (unit) {
    case MeasureUnit::Inch:
        return 2;
    case MeasureUnit::Mm:
        return 1;
    case MeasureUnit::Dots:
        break;
    }
    return 0;
}

namespace {

double Convert(double value, MeasureUnit from, MeasureUnit to, int dpi) {
    if (dpi <= 0)
        dpi = 203;
    // Example: 50.8 mm at 203 dpi is 50.8 / (25.4 / 203) = 406 dots. When from equals to, the
    // value comes back unrounded and unchanged.
    const double mmPerDot = 25.4 / dpi;
    if (from == to)
        return value;
    switch (from) {
    case MeasureUnit::Dots:
        return to == MeasureUnit::Inch ? value / dpi : value * mmPerDot;
    case MeasureUnit::Inch:
        return to == MeasureUnit::Dots ? value * dpi : value * 25.4;
    case MeasureUnit::Mm:
        return to == MeasureUnit::Dots ? value / mmPerDot : value / 25.4;
    }
    return value;
}

} // namespace

double DotsOf(double value, MeasureUnit from, int dpi) {
    return Convert(value, from, MeasureUnit::Dots, dpi);
}

float ConvertForDisplay(float value, MeasureUnit from, MeasureUnit to, int dpi) {
    return static_cast<float>(RoundHalfUp(Convert(value, from, to, dpi), UnitDecimals(to)));
}

int ToDots(float value, MeasureUnit from, int dpi) {
    const double dots = RoundHalfUp(Convert(value, from, MeasureUnit::Dots, dpi), 0);
    // The test is written negated so that NaN also fails it, because every comparison with NaN is
    // false.
    if (!(dots > -1e9 && dots < 1e9))
        return 0; // NaN or absurd input: nothing sensible to send
    return static_cast<int>(dots);
}

std::string RelabelCaption(std::string_view caption, MeasureUnit from, MeasureUnit to) {
    const std::string oldPart = std::string(" (") + UnitWord(from) + "):";
    const std::string newPart = std::string(" (") + UnitWord(to) + "):";
    std::string text(caption);
    // rfind takes the last " (unit):" part, so an earlier parenthesis elsewhere in the caption is
    // left alone.
    const std::size_t at = text.rfind(oldPart);
    if (at != std::string::npos)
        return text.replace(at, oldPart.size(), newPart);
    return text + newPart;
}

std::optional<TypedLength> ParseTypedLength(std::string_view text) {
    struct Suffix {
        std::string_view word;
        MeasureUnit unit;
    };
    static constexpr Suffix kSuffixes[] = {{"inch", MeasureUnit::Inch},
                                           {"in", MeasureUnit::Inch},
                                           {"mm", MeasureUnit::Mm},
                                           {"dots", MeasureUnit::Dots},
                                           {"dot", MeasureUnit::Dots}};
    TypedLength result;
    for (const Suffix& s : kSuffixes) {
        // Only the first matching suffix in the table is stripped, and only when at least one
        // character precedes it. A bare "mm" keeps its letters and then fails the character check
        // below.
        if (text.size() > s.word.size() && text.ends_with(s.word)) {
            text.remove_suffix(s.word.size());
            result.unit = s.unit;
            break;
        }
    }
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'))
            return std::nullopt;
    // from_chars does not accept a leading '+', so it is dropped here. Stray signs or dots
    // elsewhere, as in "1-2", leave characters unparsed and give none.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // "406.0" passes as 406 dots, while "2.5" or "2.5dots" is refused; inch and mm values may keep
    // fractions.
    if (result.unit == MeasureUnit::Dots && value != std::floor(value))
        return std::nullopt; // dots are whole
    result.value = static_cast<float>(value);
    return result;
}

} // namespace marlinq
