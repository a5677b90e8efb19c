#include "tago/RfidRead.h"

#include "app/TrafficWatch.h"
#include "settings/QxSettingExchange.h"
#include "tago/RfidTexts.h"

namespace marlinq::rfid {

namespace {
constexpr int kReadReplyCapacity = 256;
} // namespace

RfidResult RfidRead::Read() {
    RfidResult r;
    if (!AccessFitsGrid(access.start, access.count)) {
        r.status = RfidResult::Status::Refused;
        r.message = text::kBadRange;
        return r;
    }
    TrafficWatch watch;
    std::vector<std::uint8_t> reply;
    {
        LabelModeScope wrap;
        reply = QueryRfidText(ReadLine(access, 'S', kCr), kReadReplyCapacity);
    }
    if (reply.empty() || !watch.Ok()) {
        r.status = RfidResult::Status::Failed;
        r.message = text::kReadFailed;
        r.linkFailed = true;
        r.linkReason = watch.Reason();
        return r;
    }
    FillReadCells(reply, access, cells);
    r.message = text::kReadDone;
    return r;
}

RfidResult RfidRead::Print() {
    // The printer prints what it reads; the command has no user-bank or metal form.
    TagAccess printed = access;
    printed.bank = Bank::Epc;
    printed.metal = false;
    TrafficWatch watch;
    bool sent = false;
    {
        LabelModeScope wrap;
        sent = SendRfidText(ReadLine(printed, 'P', kCr));
    }
    RfidResult r;
    if (!sent || !watch.Ok()) {
        r.status = RfidResult::Status::Failed;
        r.linkFailed = true;
        r.linkReason = watch.Reason();
    }
    return r;
}

} // namespace marlinq::rfid
