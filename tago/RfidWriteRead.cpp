/*
 * Implements the RFID write window's logic: opening and resetting the data grid's cells, the write
 * sequence and the password change. Write and Password send their command lines inside a
 * LabelModeScope. A TrafficWatch is created before that scope, so it covers every send made inside
 * it, and NoteLink then copies its verdict into the RfidResult. Field checks that refuse the input
 * return before anything is sent.
 */
#include "tago/RfidWriteRead.h"

#include "app/TrafficWatch.h"
#include "settings/QxSettingExchange.h"
#include "tago/RfidTexts.h"

namespace marlinq::rfid {

namespace {

// Builds a result with only the status and the message set; every other field keeps its default.
RfidResult Message(RfidResult::Status status, const char* message) {
    RfidResult r;
    r.status = status;
    r.message = message;
    return r;
}

// linkReason is written only on a link fault; on a good link it keeps its default.
void NoteLink(RfidResult& r, const TrafficWatch& watch) {
    r.linkFailed = !watch.Ok();
    if (r.linkFailed)
        r.linkReason = watch.Reason();
}

} // namespace

RfidResult DataGrid::SetData() {
    // Refused before any cell is touched, so a start and count that do not fit leave the grid as
    // it was.
    if (!AccessFitsGrid(access.start, access.count))
        return Message(RfidResult::Status::Refused, text::kBadRange);
    for (int i = 0; i < kCellCount; ++i) {
        cells[static_cast<std::size_t>(i)].clear();
        // A cell is open when start <= i < start + count; for example, start 4 and count 12 open
        // cells 4 through 15.
        enabled[static_cast<std::size_t>(i)] = i >= access.start && i < access.start + access.count;
    }
    dataSet = true;
    return {};
}

void DataGrid::ResetData() {
    for (auto& cell : cells)
        cell.clear();
    enabled.fill(false);
    // Puts back start block 4, 12 bytes and hex; the bank and the metal flag are left as they
    // were.
    access.start = 4;
    access.count = 12;
    access.format = DataFormat::Hex;
    dataSet = false;
}

int DataGrid::NextEnabled(int cell) const {
    for (int i = cell + 1; i < kCellCount; ++i)
        if (enabled[static_cast<std::size_t>(i)])
            return i;
    // Also -1 when `cell` is the last enabled cell or lies at or beyond the final index.
    return -1;
}

RfidWriteRead::RfidWriteRead(std::string defaultPassword) : m_defaultPassword(std::move(defaultPassword)) {
    // Both fields start as the stored default in dotted form, so an untouched Password() sends the
    // default as both the old and the new passwords.
    accessField = killField = DottedPassword(m_defaultPassword);
}

RfidResult RfidWriteRead::Write() {
    // With nothing ticked, this returns a default result and sends nothing, not even the print
    // line.
    if (!WriteEnabled())
        return {};
    TrafficWatch watch;
    RfidResult r = Message(RfidResult::Status::Done, text::kWriteDone);
    {
        LabelModeScope wrap;
        // A step that failed ends the write: the printer must not print a label for a tag it was
        // never told how to encode.
        if (unlock && !SendRfidText(SimpleLine(">RFUL", kCr))) {
            r = Message(RfidResult::Status::Failed, text::kUnlockFailed);
        } else if (data && !SendRfidText(WriteLine(grid.access, JoinCells(grid.cells), kCr))) {
            // After a failed data write, the grid leaves the Set Data state with every cell open;
            // the typed cells are kept.
            grid.dataSet = false;
            grid.enabled.fill(true);
            r = Message(RfidResult::Status::Failed, text::kDataFailed);
        } else if (lockCommand && !SendRfidText(LockLine(false, lock, kCr))) {
            r = Message(RfidResult::Status::Failed, text::kLockFailed);
        } else if (!grid.access.metal && !SendRfidText("P1" + std::string(kCr))) {
            // No text of its own: the window reports the link.
            r = Message(RfidResult::Status::Failed, "");
        }
    }
    // A Done result is still flagged linkFailed when the watch saw a link fault.
    NoteLink(r, watch);
    return r;
}

RfidResult CheckPasswords(const std::string& access, const std::string& kill, std::string& accessDigits,
                          std::string& killDigits) {
    // An empty result means the text is not a usable password. The access field is checked first,
    // so its fault is the one reported when both fields are bad.
    accessDigits = PasswordDigits(access);
    if (accessDigits.empty())
        return Message(RfidResult::Status::Refused, text::kBadAccess);
    killDigits = PasswordDigits(kill);
    if (killDigits.empty())
        return Message(RfidResult::Status::Refused, text::kBadKill);
    return {};
}

RfidResult RfidWriteRead::Password() {
    std::string access;
    std::string kill;
    if (RfidResult refused = CheckPasswords(accessField, killField, access, kill); !refused.Ok())
        return refused;
    TrafficWatch watch;
    bool sent = false;
    {
        LabelModeScope wrap;
        // The stored default goes in as the old password, and the line goes through the secret
        // send path.
        sent = SendSecretRfidText(PasswordLine(m_defaultPassword, access, kill, kCr));
    }
    // Done needs both a complete send and a clean watch; a send that returned true over a faulty
    // link still counts as Failed.
    RfidResult r = Message(sent && watch.Ok() ? RfidResult::Status::Done : RfidResult::Status::Failed,
                           sent && watch.Ok() ? text::kSetDone : text::kSetFailed);
    NoteLink(r, watch);
    return r;
}

} // namespace marlinq::rfid
