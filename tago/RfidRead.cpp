/*
 * Reads tag memory into the cell grid, asks the printer to print a read, and checks a filled grid
 * for short or malformed data. Each exchange runs inside a label-mode scope, and a TrafficWatch
 * turns link trouble into a Failed result with its reason.
 */
#include "tago/RfidRead.h"

#include "app/TrafficWatch.h"
#include "settings/QxSettingExchange.h"
#include "tago/RfidTexts.h"

#include <algorithm>
#include <cctype>

namespace marlinq::rfid {

namespace {
constexpr int kReadReplyCapacity = 256;
} // namespace

RfidResult RfidRead::Read() {
    RfidResult r;
    // Refused before any traffic, leaving the grid as it was.
    if (!AccessFitsGrid(access.start, access.count)) {
        r.status = RfidResult::Status::Refused;
        r.message = text::kBadRange;
        return r;
    }
    TrafficWatch watch;
    std::vector<std::uint8_t> reply;
    {
        // The scope closes before the reply is examined.
        LabelModeScope wrap;
        // The line ends with CR only, unlike the builders' CR LF.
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
    // A successful print returns Done with an empty message.
    RfidResult r;
    if (!sent || !watch.Ok()) {
        r.status = RfidResult::Status::Failed;
        r.linkFailed = true;
        r.linkReason = watch.Reason();
    }
    return r;
}

std::string RfidRead::ReplyProblem() const {
    // The same rule FillReadCells uses to decide on two characters per cell.
    const bool hex = access.format == DataFormat::Hex || access.bank == Bank::User;
    const int end = std::min(access.start + access.count, kCellCount);
    int got = 0;
    for (int i = std::max(access.start, 0); i < end; ++i) {
        const std::string& cell = cells[static_cast<std::size_t>(i)];
        // "-" marks where the reply ran out, so counting stops there.
        if (cell == "-")
            break;
        if (hex && (cell.size() != 2 || !std::isxdigit(static_cast<unsigned char>(cell[0])) ||
                    !std::isxdigit(static_cast<unsigned char>(cell[1]))))
            return "byte " + std::to_string(got + 1) + " is not two hex digits";
        if (!hex && (cell.size() != 1 || static_cast<unsigned char>(cell[0]) < 0x20 || cell[0] == 0x7F))
            return "byte " + std::to_string(got + 1) + " is a control character";
        ++got;
    }
    // Start 4, count 12 with five filled cells gives "the reply held 5 of 12 bytes".
    const int wanted = std::max(end - std::max(access.start, 0), 0);
    if (got < wanted)
        return "the reply held " + std::to_string(got) + " of " + std::to_string(wanted) + " bytes";
    return {};
}

} // namespace marlinq::rfid
