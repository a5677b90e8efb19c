/*
 * Reads, sends, resets and calibrates the RFID encoder settings held in config. Limits and
 * defaults come from the printer's device catalogue entry. Get copies the answers in only when all
 * five info items decode; Set checks the position against the catalogue range before sending.
 */
#include "tago/RfidSetting.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "device/KVXDeviceList.h"
#include "settings/QxSettingExchange.h"
#include "tago/RfidTexts.h"

#include <charconv>
#include <cstdio>

namespace marlinq::rfid {

namespace {

constexpr int kInfoReplyCapacity = 64;

// linkFailed is set from the watch whatever ok is, and the reason is copied only then.
RfidResult Outcome(bool ok, const TrafficWatch& watch, const char* done, const char* failed) {
    RfidResult r;
    r.status = ok ? RfidResult::Status::Done : RfidResult::Status::Failed;
    r.message = ok ? done : failed;
    r.linkFailed = !watch.Ok();
    if (r.linkFailed)
        r.linkReason = watch.Reason();
    return r;
}

RfidResult Refusal(std::string message, std::string detail = {}) {
    RfidResult r;
    r.status = RfidResult::Status::Refused;
    r.message = std::move(message);
    r.detail = std::move(detail);
    return r;
}

} // namespace

// Tries the model name first, then the catalogue name; returns null with no printer or no match.
const kvx::CKVXDeviceInfo* RfidSpecification() {
    if (!currentPrinter)
        return nullptr;
    const auto& catalogue = kvx::CKVXDeviceList::Instance();
    for (const kvx::XStringW* name : {&currentPrinter->modelName, &currentPrinter->catalogueName})
        if (!name->IsEmpty())
            if (const kvx::CKVXDeviceInfo* entry = catalogue.FindByName(*name, 0))
                return entry;
    return nullptr;
}

// The whole text must be an integer: "", " 12" and "12a" all fail.
bool ParsePosition(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last)
        return false;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

RfidResult RfidSetting::Get() {
    TrafficWatch watch;
    // Works on a copy so a failed Get leaves config unchanged.
    RfidConfig read = config;
    bool decoded = true;
    {
        LabelModeScope wrap;
        for (int item = 1; item <= 5; ++item) {
            const auto reply = QueryRfidText(InfoRequest(item), kInfoReplyCapacity);
            // Applying before the && keeps all five items queried after one fails to decode.
            decoded = ApplyInfoReply(item, reply, read) && decoded;
        }
    }
    // A value that did not come is not shown as if it had.
    const bool ok = watch.Ok() && decoded;
    if (ok) {
        config = read;
        setEnabled = true;
    }
    return Outcome(ok, watch, text::kGetDone, text::kGetFailed);
}

RfidResult RfidSetting::Set() {
    const kvx::CKVXDeviceInfo* spec = RfidSpecification();
    if (!spec)
        return Refusal(text::kNoSpecification);
    int position = 0;
    // A refusal carries the allowed range, for example "-10 ~ 10" for limits -10 and 10.
    if (!ParsePosition(config.position, position) || position < spec->rfidTransPosMin ||
        position > spec->rfidTransPosMax) {
        char range[40];
        std::snprintf(range, sizeof range, "%d ~ %d", spec->rfidTransPosMin, spec->rfidTransPosMax);
        return Refusal(text::kBadPosition, range);
    }
    TrafficWatch watch;
    bool sent = false;
    {
        LabelModeScope wrap;
        // One buffer carries both ">RFS" and ">RFTP"; the position goes as typed, already checked
        // above.
        sent = SendRfidText(ConfigureText(config));
    }
    return Outcome(sent && watch.Ok(), watch, text::kSetDone, text::kSetFailed);
}

RfidResult RfidSetting::Default() {
    const kvx::CKVXDeviceInfo* spec = RfidSpecification();
    if (!spec)
        return Refusal(text::kNoSpecification);
    // Only config changes; nothing reaches the printer, and the result is Done with an empty
    // message.
    config.tagType = 5;
    config.power = spec->rfidWritingPowerDef;
    config.position = std::to_string(spec->rfidTransPosDef);
    config.retries = spec->rfidRetryDef;
    config.labels = spec->rfidLabelsDef;
    return {};
}

RfidResult RfidSetting::AutoCalibrate() {
    TrafficWatch watch;
    bool sent = false;
    {
        LabelModeScope wrap;
        sent = SendRfidText(SimpleLine(">RFCP", kCrLf));
    }
    return Outcome(sent && watch.Ok(), watch, text::kCalibrationDone, text::kCalibrationFailed);
}

} // namespace marlinq::rfid
