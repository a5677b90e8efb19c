// One poll of one printer, run in a process of its own (the library keeps one printer connection per
// process), and the JSON line that carries its result to the exporter.
#include "MonitorReading.h"

#include "CommandsImpl.h"
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/StatusCheck.h"
#include "settings/PrinterInfo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <rapidjson/document.h>

namespace cli::monitor {

namespace {

// Indexed by condition number, in the order the metrics page's help texts use.
constexpr const char* kConditionNames[kConditionCount] = {"paper_out", "ribbon_out",   "head_open",
                                                          "paused",    "cutter_fault", "head_overheat"};

// Bits of the first and second "^cp" reply byte, as the status window names them.
constexpr unsigned kCpPaperEmpty = 0x80, kCpCoverOpen = 0x40, kCpCutterJammed = 0x20, kCpHeadOverheat = 0x10,
                   kCpRibbonEnd = 0x04, kCpPaused = 0x20;

// The error flags of the extended host status, each in the bit it has on the wire.
constexpr unsigned long kHsPaperOut = 0x1, kHsRibbonOut = 0x2, kHsHeadOpen = 0x4, kHsCutter = 0x8,
                        kHsHeadTooHot = 0x10, kHsPaused = 0x10000;

// Printer texts are bounded and kept to printable ASCII; nothing of them can break a page.
constexpr std::size_t kMaxText = 64;
// Caps the counters taken from a child's JSON; ReadConnectedPrinter itself adds at most six.
constexpr std::size_t kMaxCounters = 8;

// Drops trailing CR, LF and spaces, then leading spaces. " 1.2 \r\n" becomes "1.2", and all blanks
// become "".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Keeps at most kMaxText bytes and replaces control and non-ASCII bytes with '?'.
std::string Clean(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() >= kMaxText)
            break;
        out += (c < 0x20 || c > 0x7E) ? '?' : static_cast<char>(c);
    }
    return out;
}

// The number a reply starts with (after blanks), if any.
std::optional<double> LeadingNumber(const std::string& reply) {
    // from_chars accepts no leading blanks or '+', hence the trim first. " 23.5 C\r\n" gives 23.5;
    // "OK", "nan" and "inf" give none.
    const std::string text = Trimmed(reply);
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr == text.data() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Once any source sets a condition to 1, it stays 1. An unknown value becomes 0 when the source
// reports it off, so ^cp and the extended status together give the union.
void Merge(Reading& reading, int condition, bool on) {
    int& value = reading.conditions[static_cast<std::size_t>(condition)];
    value = (value == 1 || on) ? 1 : 0;
}

std::string ExtendedStatusQuery() {
    // Without a connection this returns "", which DecodeExtendedStatus rejects, leaving the
    // conditions as ^cp set them.
    if (!marlinq::CheckConnection())
        return {};
    marlinq::ParallelPause();
    static const std::uint8_t kQuery[] = {'~', 'H', 'Q', 'E', 'S', '\r', '\n'};
    static const std::uint8_t kEnd[] = {0x03, '\r', '\n'};
    std::uint8_t reply[512] = {};
    // Reads the reply until the end marker or a full buffer; the count is clamped to the buffer
    // size before use.
    const int stored = marlinq::ExchangeReply(kQuery, sizeof kQuery, marlinq::replyTimeout.load(), -1,
                                              nullptr, 0, kEnd, sizeof kEnd, reply, sizeof reply);
    return stored > 0 ? std::string(reinterpret_cast<const char*>(reply),
                                    static_cast<std::size_t>(std::min<int>(stored, sizeof reply)))
                      : std::string();
}

// Opens the label-mode wrap for the queries and closes it on every way out.
class WrapScope {
public:
    // Switches label mode on here and off in the destructor, so every return from
    // ReadConnectedPrinter after `wrap` switches it off.
    WrapScope() { marlinq::LabelModeWrap(true); }
    ~WrapScope() { marlinq::LabelModeWrap(false); }
    WrapScope(const WrapScope&) = delete;
    WrapScope& operator=(const WrapScope&) = delete;
};

} // namespace

const char* ConditionName(int condition) {
    return condition >= 0 && condition < kConditionCount ? kConditionNames[condition] : "";
}

// The first byte carries five conditions, the second only pause. For example, a first byte of 0xC0
// sets paper out and head open.
void DecodeCpStatus(unsigned char first, unsigned char second, Reading& reading) {
    Merge(reading, kPaperOut, first & kCpPaperEmpty);
    Merge(reading, kHeadOpen, first & kCpCoverOpen);
    Merge(reading, kCutterFault, first & kCpCutterJammed);
    Merge(reading, kHeadOverheat, first & kCpHeadOverheat);
    Merge(reading, kRibbonOut, first & kCpRibbonEnd);
    Merge(reading, kPaused, second & kCpPaused);
}

// For "ERRORS:  1 00000000 00000005", the words are "1", "00000000" and "00000005". The low word's
// 5 sets paper out and head open; the high word is not used.
bool DecodeExtendedStatus(const std::string& reply, Reading& reading) {
    // "ERRORS:  F HHHHHHHH LLLLLLLL": a flag, then the error bits in two words of eight hex digits.
    const std::size_t at = reply.find("ERRORS:");
    if (at == std::string::npos)
        return false;
    const std::size_t end = reply.find_first_of("\r\n", at);
    const std::string line =
        reply.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
    std::string words[3];
    std::size_t n = 0, pos = 0;
    while (n < 3) {
        const std::size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string::npos)
            break;
        pos = line.find(' ', start);
        words[n++] = line.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    }
    unsigned long bits = 0;
    const std::string& low = words[2];
    // The low word must be exactly eight hex digits, all consumed: "0000000G" or a missing third
    // word rejects the whole reply.
    if (n != 3 || low.size() != 8 ||
        std::from_chars(low.data(), low.data() + low.size(), bits, 16).ptr != low.data() + low.size())
        return false;
    Merge(reading, kPaperOut, bits & kHsPaperOut);
    Merge(reading, kRibbonOut, bits & kHsRibbonOut);
    Merge(reading, kHeadOpen, bits & kHsHeadOpen);
    Merge(reading, kCutterFault, bits & kHsCutter);
    Merge(reading, kHeadOverheat, bits & kHsHeadTooHot);
    Merge(reading, kPaused, bits & kHsPaused);
    return true;
}

bool ReadConnectedPrinter(Reading& reading) {
    // Dereferences the current printer, so this runs only on a connected session.
    const marlinq::PrinterModel& printer = *marlinq::currentPrinter;
    // Family and model are filled before the status check, so even a down reading carries them.
    reading.family = printer.family;
    reading.model = Clean(kvx::Narrow(printer.modelName));
    // Every family answers the connect probe's status command; without its answer nothing else counts.
    const marlinq::StatusCheckResult cp = marlinq::RunStatusCheck(marlinq::StatusCommand::Cp);
    if (cp.outcome != marlinq::StatusCheckResult::Accepted) {
        reading.status = cp.outcome == marlinq::StatusCheckResult::NoReply ? kExitNoConnection : kExitFailed;
        reading.error = cp.outcome == marlinq::StatusCheckResult::NoReply
                            ? "no answer to the status command"
                            : "the printer's answer to the status command has the wrong size";
        return false;
    }
    // Past this point the reading is up; each later query only adds values.
    reading.status = kExitOk;
    DecodeCpStatus(cp.reply[0], cp.reply[1], reading);
    // The wrap spans every query that follows, up to the function's end.
    WrapScope wrap;
    // A query the printer leaves unanswered only leaves its values out of the page.
    if (printer.family != 1)
        DecodeExtendedStatus(ExtendedStatusQuery(), reading);
    reading.firmware = Clean(Trimmed(marlinq::InfoQuery("^PI2\r\n")));
    reading.headTemperature = LeadingNumber(marlinq::InfoQuery("^PI4,0\r\n"));
    // Family 1 gets no counter queries, as it gets no extended status above.
    if (printer.family != 1) {
        static const char* const kKeys[] = {"motor",         "motor.permanent", "tph",
                                            "tph.permanent", "cutter",          "cutter.permanent"};
        static const char* const kMobileKeys[] = {"label", "label.permanent"};
        // i/2 chooses the group and i%2 the kind. For example, i=3 sends "^PI3,1,1" and stores
        // "tph.permanent"; for family 201, i=4 and 5 store "label" and "label.permanent". Missing
        // or negative answers are left out.
        for (int i = 0; i < 6; ++i) {
            const std::string query = "^PI3," + std::to_string(i / 2) + "," + std::to_string(i % 2) + "\r\n";
            const std::optional<double> value = LeadingNumber(marlinq::InfoQuery(query.c_str()));
            if (value && *value >= 0)
                reading.counters.emplace_back(printer.family == 201 && i >= 4 ? kMobileKeys[i - 4] : kKeys[i],
                                              *value);
        }
    }
    return true;
}

std::string ReadingToJson(const Reading& r) {
    // Shortest round-trip form of a double, as in the metrics page.
    auto number = [](double v) {
        char text[64];
        const auto res = std::to_chars(text, text + sizeof text, v);
        return std::string(text, res.ptr);
    };
    std::string out = "{\"status\":" + std::to_string(r.status) + ",\"error\":" + JsonString(r.error) +
                      ",\"model\":" + JsonString(r.model) + ",\"firmware\":" + JsonString(r.firmware) +
                      ",\"family\":" + std::to_string(r.family) + ",\"conditions\":{";
    bool first = true;
    // Unknown conditions (negative) are left out, so ReadingFromJson keeps its default for them.
    for (int c = 0; c < kConditionCount; ++c) {
        if (r.conditions[static_cast<std::size_t>(c)] < 0)
            continue;
        out += std::string(first ? "" : ",") + JsonString(kConditionNames[c]) + ":" +
               std::to_string(r.conditions[static_cast<std::size_t>(c)]);
        first = false;
    }
    out += "},\"counters\":{";
    for (std::size_t i = 0; i < r.counters.size(); ++i)
        out +=
            std::string(i ? "," : "") + JsonString(r.counters[i].first) + ":" + number(r.counters[i].second);
    out += "}";
    if (r.headTemperature)
        out += ",\"headTemperature\":" + number(*r.headTemperature);
    return out + "}";
}

// Only an integer "status" is required. Any other member that is missing or of the wrong type
// leaves that field of `r` as the caller passed it.
bool ReadingFromJson(const std::string& text, Reading& r) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    auto str = [&](const char* name, std::string& out) {
        const auto it = doc.FindMember(name);
        if (it != doc.MemberEnd() && it->value.IsString())
            out = Clean(std::string(it->value.GetString(), it->value.GetStringLength()));
    };
    const auto status = doc.FindMember("status");
    if (status == doc.MemberEnd() || !status->value.IsInt())
        return false;
    r.status = status->value.GetInt();
    str("error", r.error);
    str("model", r.model);
    str("firmware", r.firmware);
    if (const auto f = doc.FindMember("family"); f != doc.MemberEnd() && f->value.IsInt())
        r.family = f->value.GetInt();
    if (const auto c = doc.FindMember("conditions"); c != doc.MemberEnd() && c->value.IsObject())
        for (int i = 0; i < kConditionCount; ++i) {
            const auto v = c->value.FindMember(kConditionNames[i]);
            // Any nonzero integer counts as 1, so the page only ever shows 0 or 1.
            if (v != c->value.MemberEnd() && v->value.IsInt())
                r.conditions[static_cast<std::size_t>(i)] = v->value.GetInt() ? 1 : 0;
        }
    if (const auto c = doc.FindMember("counters"); c != doc.MemberEnd() && c->value.IsObject())
        for (auto m = c->value.MemberBegin(); m != c->value.MemberEnd() && r.counters.size() < kMaxCounters;
             ++m)
            if (m->value.IsNumber() && std::isfinite(m->value.GetDouble()))
                r.counters.emplace_back(Clean(m->name.GetString()), m->value.GetDouble());
    if (const auto t = doc.FindMember("headTemperature"); t != doc.MemberEnd() && t->value.IsNumber())
        r.headTemperature = t->value.GetDouble();
    return true;
}

} // namespace cli::monitor
