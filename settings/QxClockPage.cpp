/*
 * Builds and sends the printer's clock setting. ComputerClock reads the local time. ParseClockTime
 * and ValidClockTime check a typed or picked time against the calendar for years 2000 to 2099.
 * ClockBatchText formats the time as one ^ST command in a batch. QxClockPage::Send picks the
 * computer time or the chosen one, refuses an invalid time before any traffic, and sends the batch
 * inside a LabelModeScope.
 */
#include "settings/QxClockPage.h"

#include "app/TrafficWatch.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"

#include <cstdio>
#include <ctime>

namespace marlinq {

ClockTime ComputerClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm counts years from 1900 and months from 0, hence the +1900 and +1.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool ValidClockTime(const ClockTime& t) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.year < 2000 || t.year > 2099 || t.month < 1 || t.month > 12)
        return false;
    // Under the Gregorian rule 2000 is divisible by 400, so 2000-02-29 passes and 2001-02-29
    // fails.
    const bool leap = t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0);
    const int days = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
    return t.day >= 1 && t.day <= days && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59;
}

bool ParseClockTime(std::string_view text, ClockTime& time) {
    // Exactly "YYYY-MM-DDTHH:MM:SS".
    static constexpr std::string_view kForm = "0000-00-00T00:00:00";
    if (text.size() != kForm.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // Each '0' in the form needs a digit and every other character must match exactly. So
        // "2026-3-09T07:05:03" fails on length, and "2026/03/09T07:05:03" fails on a separator.
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i])
            return false;
    }
    // number reads n digits from position at; number(5, 2) on "2026-03-09T07:05:03" gives 3.
    auto number = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const ClockTime parsed{number(0, 4),  number(5, 2),  number(8, 2),
                           number(11, 2), number(14, 2), number(17, 2)};
    if (!ValidClockTime(parsed))
        return false;
    // time is written only after validation, so a rejected text leaves it unchanged.
    time = parsed;
    return true;
}

std::string ClockBatchText(const ClockTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "^ST%02d,%02d,%04d,%02d,%02d,%02d,M", t.month, t.day, t.year, t.hour,
                  t.minute, t.second);
    SettingBatch batch;
    batch.Add(text);
    return batch.Text();
}

ClockTime QxClockPage::TimeToSend() const {
    return useComputerClock ? ComputerClock() : chosen;
}

PageOutcome QxClockPage::Send() {
    // While the box is clear, Send reports Done without touching the printer.
    if (!setClock)
        return PageOutcome::Done;
    const ClockTime time = TimeToSend();
    if (!ValidClockTime(time))
        return PageOutcome::Refused;
    TrafficWatch watch;
    {
        LabelModeScope wrap;
        SettingBatch::SendText(ClockBatchText(time));
    }
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
