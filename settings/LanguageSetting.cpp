/*
 * Reads and writes the printer's default code page and international character set as two one-byte
 * memory switches, each exchange inside a LabelModeScope wrap. Get clears both indexes and runs
 * GetValues under a TrafficWatch, clearing them again when the watch reports a failure. Set
 * refuses empty or oversized indexes before SetValues sends anything. The qx flag, fixed in the
 * constructor, picks the lead byte '*' or '^', decides whether the lock is read and restored, and
 * decides whether the character set byte is merged with what the printer already holds.
 */
#include "settings/LanguageSetting.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingTexts.h"

#include <array>
#include <cstring>

namespace marlinq {

namespace {

constexpr int kReplyCapacity = 64;

// The first reply byte of a query, 0 when nothing came; `all` receives what came.
int FirstReplyByte(const std::uint8_t* request, int length, std::vector<std::uint8_t>* all = nullptr) {
    std::array<std::uint8_t, kReplyCapacity> reply{};
    // Replies longer than the buffer are cut to 64 bytes. A missing reply and a first byte of 0
    // both give 0, so callers rely on the TrafficWatch, not on this value, to notice silence.
    const int stored = QueryPrinter(request, length, 1, reply.data(), kReplyCapacity);
    if (all && stored > 0)
        all->assign(reply.begin(), reply.begin() + std::min(stored, kReplyCapacity));
    return stored > 0 ? reply[0] : 0;
}

void Send(const std::uint8_t* data, int length) {
    SendBytes(data, length);
}

int InRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

} // namespace

LanguageSetting::LanguageSetting()
    : qx(!currentPrinter || currentPrinter->qxSettings == 1), codePages(SettingChoices(306)),
      icsList(SettingChoices(307)) {
    if (!qx) {
        // TAGO printers know neither of the last two code pages, and have a "Default" of their own.
        const std::string def = SettingText(342);
        for (int i = 0; i < 2 && !codePages.empty(); ++i)
            codePages.pop_back();
        // Inserting at the front shifts every other entry down by one, so a reply byte of 0
        // selects the inserted text.
        codePages.insert(codePages.begin(), def);
        icsList.insert(icsList.begin(), def);
    }
}

char LanguageSetting::InterfaceDigit() {
    switch (CCommonPort::Instance().interfaceKind) {
    case kInterfaceSerial:
    case kInterfaceBluetooth:
        return '1';
    case kInterfaceUsb:
        return '3';
    default:
        return '2';
    }
}

bool LanguageSetting::Get() {
    // Cleared first so that a failed read leaves both choices empty instead of showing an earlier
    // read.
    codePageIndex = icsIndex = -1;
    lock = false;
    WaitCursorScope wait;
    TrafficWatch watch;
    GetValues();
    if (watch.Ok())
        return true;
    // GetValues may already have stored indexes from bytes read before the failure; they are
    // discarded here.
    codePageIndex = icsIndex = -1;
    lock = false;
    return false;
}

void LanguageSetting::GetValues() {
    LabelModeScope wrap;
    std::uint8_t request[7] = {static_cast<std::uint8_t>(qx ? '*' : '^'),  'M', 'B', 'R', '1', ',',
                               static_cast<std::uint8_t>(InterfaceDigit())};
    const int codePage = FirstReplyByte(request, 7);
    // The same request asks for switch 3 once its fifth byte, the switch number, changes from '1'
    // to '3'.
    request[4] = '3';
    int ics = FirstReplyByte(request, 7);
    if (currentPrinter && currentPrinter->family == 1)
        ics &= 0x1F; // the upper bits hold other switches
    if (qx) {
        const std::uint8_t lockQuery[4] = {0x1B, 0x1C, 0x2F, 0x00};
        std::vector<std::uint8_t> reply;
        FirstReplyByte(lockQuery, 4, &reply);
        // The lock counts as on only when the reply has at least three bytes and bit 0x08 of the
        // third is set; a shorter reply leaves it off.
        lock = reply.size() > 2 && (reply[2] & 0x08) != 0;
    }
    // An index the choice does not have selects nothing.
    codePageIndex = InRange(codePage, codePages.size());
    icsIndex = InRange(ics, icsList.size());
}

PageOutcome LanguageSetting::Set() {
    // Each index travels as a single byte, so anything above 0xFF is refused along with empty
    // choices.
    if (codePageIndex < 0 || icsIndex < 0 || codePageIndex > 0xFF || icsIndex > 0xFF)
        return PageOutcome::Refused;
    WaitCursorScope wait;
    TrafficWatch watch;
    return SetValues(watch) ? PageOutcome::Done : PageOutcome::LinkFailed;
}

bool LanguageSetting::SetValues(const TrafficWatch& watch) {
    LabelModeScope wrap;
    const std::uint8_t lead = qx ? '*' : '^';
    int oldIcs = 0;
    if (qx) {
        // The language lock is released before the writes and set back to the page's lock value
        // after them.
        QxLockSet(false, kLockLanguage);
    } else {
        const std::uint8_t query[9] = {
            '^', 'M', 'B', 'R', '3', ',', static_cast<std::uint8_t>(InterfaceDigit()), '\r', '\n'};
        // Without qx, the current switch 3 is read first, this time with CR LF ending the query,
        // so that its upper bits can be kept.
        oldIcs = FirstReplyByte(query, 9);
    }
    const std::uint8_t setCodePage[7] = {
        lead, 'M', 'B', 'S', '1', ',', static_cast<std::uint8_t>(codePageIndex)};
    Send(setCodePage, 7);
    // Each switch write is followed by its own apply command before the next switch is written.
    const std::uint8_t apply1[6] = {lead, 'M', 'B', 'A', 0x01, '\r'};
    Send(apply1, 6);
    int ics = icsIndex;
    if (!qx)
        ics |= oldIcs & 0xE0; // keep the printer's upper three bits
    const std::uint8_t setIcs[7] = {lead, 'M', 'B', 'S', '3', ',', static_cast<std::uint8_t>(ics)};
    Send(setIcs, 7);
    const std::uint8_t apply3[6] = {lead, 'M', 'B', 'A', 0x03, '\r'};
    Send(apply3, 6);
    if (qx)
        QxLockSet(lock, kLockLanguage);
    // Asked inside the wrap, where a printer in its receipt emulation answers it.
    return watch.Ok() && ConfirmPrinterAnswers();
}

} // namespace marlinq
