/*
 * Reads builder fields from the command line. Each reader looks up one option, converts and
 * range-checks its text, and writes the target only on success. On failure Fail records a message
 * and keeps only the first, so a caller can run every reader and check Ok or Error once at the
 * end. Stray is a separate check that refuses any given option outside the form's allowed set,
 * with --port and --trace-level always allowed.
 */
#include "TagoOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cli {

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char keeps bytes above 0x7F out of tolower's undefined negative range.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

const std::set<std::string>& TagoValueOptions() {
    static const std::set<std::string> options = {
        "--x",      "--y",        "--symbology", "--narrow", "--wide",    "--height", "--rotation",
        "--hri",    "--quiet",    "--data",      "--type",   "--mode",    "--rows",   "--columns",
        "--level",  "--compress", "--origin",    "--module", "--end-x",   "--end-y",  "--optional",
        "--font",   "--h",        "--v",         "--space",  "--reverse", "--bold",   "--italic",
        "--width",  "--justify",  "--direction", "--first",  "--second",  "--speed",  "--density",
        "--length", "--media",    "--unit",      "--ics",    "--table"};
    return options;
}

TagoOptions::TagoOptions(const Arguments& args, const std::set<std::string>& allowed)
    : m_args(args), m_allowed(allowed) {}

bool TagoOptions::Stray(std::string& error) const {
    for (const auto& [name, value] : m_args.values) {
        // Stops at the first option that fails, so only that one is named.
        if (name == "--port" || name == "--trace-level" || m_allowed.count(name))
            continue;
        error = name + " is no field of this form";
        return true;
    }
    return false;
}

// The first error wins; later readers still run but cannot overwrite its message.
void TagoOptions::Fail(const std::string& message) {
    if (m_error.empty())
        m_error = message;
}

void TagoOptions::Real(const std::string& name, double& value) {
    if (!m_args.Has(name))
        return;
    const std::string text = m_args.Value(name);
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // Refuses empty text, a partial parse such as "12abc", infinities, NaN, and magnitudes above
    // 1e6.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || std::fabs(v) > 1e6) {
        Fail(name + " wants a number (such as 100 or 100.5)");
        return;
    }
    value = v;
}

void TagoOptions::Real(const std::string& name, float& value) {
    // Starting from the current value means an absent option writes the same float back unchanged.
    double v = value;
    Real(name, v);
    value = static_cast<float>(v);
}

void TagoOptions::Int(const std::string& name, int& value, int min, int max) {
    if (!m_args.Has(name))
        return;
    if (!ParseInt(m_args.Value(name), min, max, value))
        Fail(name + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

void TagoOptions::Choice(const std::string& name, int& value, const std::vector<std::string>& items) {
    if (!m_args.Has(name))
        return;
    // Text is tried first, in any letter case: "QR" matches item "qr".
    const std::string text = Lower(m_args.Value(name));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Lower(items[i]) == text) {
            value = static_cast<int>(i);
            return;
        }
    // A number names the item that shows that number ("2" is "Mode 2", "3" is "3.0 ips"), never the
    // item at that place in the list: "--font 10" must not quietly become font "a".
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    int found = -1;
    // Each space-separated word of each item is compared as a number: with items "2.0 ips" and
    // "3.0 ips", "3" matches index 1 through the word "3.0"; a second matching item makes the
    // result -2, which is refused.
    if (!text.empty() && parsed.ec == std::errc() && parsed.ptr == end) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string& item = items[i];
            for (std::size_t at = 0; at < item.size();) {
                const std::size_t stop = std::min(item.find(' ', at), item.size());
                double shown = 0;
                const auto r = std::from_chars(item.data() + at, item.data() + stop, shown);
                // stop > at skips empty words left by doubled spaces.
                if (stop > at && r.ec == std::errc() && r.ptr == item.data() + stop && shown == number)
                    found = found == -1 ? static_cast<int>(i) : -2;
                at = stop + 1;
            }
        }
    }
    if (found >= 0) {
        value = found;
        return;
    }
    std::string list;
    // The error lists every item, so the user sees what was allowed.
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + item;
    Fail(name + " is one of " + list);
}

// No check at all; an empty value is accepted as given.
void TagoOptions::Text(const std::string& name, std::string& value) {
    if (m_args.Has(name))
        value = m_args.Value(name);
}

} // namespace cli
