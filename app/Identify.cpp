/*
 * Works out which printer is attached and fills currentPrinter from the device catalogue entry and
 * named model lists. IdentifyPrinter sends an identification request, converts the reply to a wide
 * string and passes it to BuildPrinterModel, which sets capabilities by detail type and list
 * membership. For family 101 a background thread then asks whether BASIC is available and writes
 * hasBasic into currentPrinter under connectionLock. In this file the record is replaced only
 * after EndBasicQuery has joined that thread, and the destructor joins it too.
 */
#include "app/Identify.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficHold.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

namespace marlinq {

namespace {

constexpr const char16_t* kTagoNoSerialTabModel = u"KR-T520";
constexpr const char16_t* kOwnSpeedModel = u"KR-M710_LABEL";

bool IsSupportedDetailType(int detailType) {
    // Detail types 11 through 14, 70 and 71: the same set that BuildPrinterModel's switch handles.
    return detailType == 13 || (detailType >= 11 && detailType <= 14) || detailType == 70 || detailType == 71;
}

// Print-area limits for family 1, taken from the first list that holds the catalogue name; a model
// on no list gets length 8000 and width 1248. The narrow lists are consulted only inside their
// matching list.
void ApplyTagoSizes(PrinterModel& p, const ModelLists& lists) {
    const kvx::XStringW& name = p.catalogueName;
    if (lists.Contains("tago300Models", name)) {
        p.maxLength = 5200;
        p.maxWidth = lists.Contains("tago300NarrowModels", name) ? 672 : 1248;
    } else if (lists.Contains("tagoWideModels", name)) {
        p.maxLength = 2600;
        p.maxWidth = 832;
    } else if (lists.Contains("tago203Models", name)) {
        p.maxLength = 8000;
        p.maxWidth = lists.Contains("tago203NarrowModels", name) ? 432 : 864;
    } else {
        p.maxLength = 8000;
        p.maxWidth = 1248;
    }
}

// A model on none of the speed lists keeps the speedList the new record started with.
void ApplyTagoSpeeds(PrinterModel& p, const ModelLists& lists) {
    const kvx::XStringW& name = p.catalogueName;
    if (lists.Contains("speedInchModels", name))
        p.speedList = u"3.0 inch/s,4.0 inch/s,5.0 inch/s";
    else if (lists.Contains("speedInch6Models", name))
        p.speedList = u"3.0 inch/s,4.0 inch/s,5.0 inch/s,6.0 inch/s";
    else if (lists.Contains("speedMetricModels", name))
        p.speedList = u"70 mm/s,85 mm/s,100 mm/s";
    else if (lists.Contains("speedSlowModels", name))
        p.speedList = u"2.0 inch/s,2.5 inch/s,3.0 inch/s,4.0 inch/s";
}

} // namespace

CPrinterIdentifier::CPrinterIdentifier()
    : CPrinterIdentifier(kvx::CKVXDeviceList::Instance(), ModelLists::Shipped()) {}

CPrinterIdentifier::CPrinterIdentifier(const kvx::CKVXDeviceList& catalogue, const ModelLists& lists)
    : m_catalogue(catalogue), m_lists(lists) {}

CPrinterIdentifier::~CPrinterIdentifier() {
    EndBasicQuery();
}

bool CPrinterIdentifier::IdentifyPrinter() {
    WaitCursorScope wait;
    CheckConnection();
    ParallelPause();
    static const std::uint8_t kRequest[] = {'^', 'P', 'I', '0', '\r', '\n'};
    static const std::uint8_t kTerminator[] = {'\r', '\n'};
    std::vector<std::uint8_t> reply(511, 0);
    // Sends the 6-byte request and reads into reply up to the two-byte terminator or the timeout;
    // a negative result is treated as an empty reply.
    const int stored = ExchangeReply(kRequest, 6, replyTimeout.load(), -1, nullptr, 0, kTerminator, 2,
                                     reply.data(), static_cast<int>(reply.size()));
    const int length = std::max(stored, 0);
    // The text ends at the first zero byte within what was stored; the buffer starts all zero.
    const auto end = std::find(reply.begin(), reply.begin() + length, std::uint8_t{0});
    const std::string_view text(reinterpret_cast<const char*>(reply.data()),
                                static_cast<std::size_t>(end - reply.begin()));
    m_identReply =
        kvx::XStringW(std::u16string_view(platform::CodePageToWide(text, platform::SystemCodePage())));
    // Trailing CR and LF are removed one at a time, so "KR-T520\r\n" becomes "KR-T520" before the
    // lookup.
    while (!m_identReply.IsEmpty() && (m_identReply.EndsWith(u"\r") || m_identReply.EndsWith(u"\n")))
        m_identReply = m_identReply.Left(m_identReply.GetLength() - 1);
    return BuildPrinterModel(m_identReply);
}

bool CPrinterIdentifier::BuildPrinterModel(const kvx::XStringW& reportedName) {
    // The resolved alias is the name the record stores and the one every list test uses.
    const kvx::XStringW name = m_lists.ResolveAlias(reportedName);
    const kvx::CKVXDeviceInfo* entry = name.IsEmpty() ? nullptr : m_catalogue.FindByName(name, 0);
    if (!entry)
        return false; // an unknown name leaves the record of the last printer in place

    // The BASIC query of an earlier identification writes into the record being replaced.
    EndBasicQuery();
    auto p = std::make_unique<PrinterModel>();
    p->modelName = name;
    p->catalogueName = name;
    // Detail type 13 becomes family 1; 11, 12 and 14 become family 101; and 70 and 71 become
    // family 201. Any other type clears currentPrinter and fails. Unlike an unknown name, it does
    // not keep the previous record.
    switch (entry->detailType) {
    case 13:
        p->family = 1;
        p->qxSettings = 0;
        p->posEmulation = 0;
        ApplyTagoSizes(*p, m_lists);
        ApplyTagoSpeeds(*p, m_lists);
        if (m_lists.Contains("powerSaveModels", name))
            p->hasPowerSave = 1;
        if (name == kTagoNoSerialTabModel)
            p->hasSerialTab = 0;
        break;
    case 11:
    case 12:
    case 14:
    case 70:
    case 71: {
        const bool mobile = entry->detailType >= 70;
        p->family = mobile ? 201 : 101;
        p->qxSettings = 1;
        p->posEmulation = 0;
        // The catalogue's speed bounds are offset before formatting: speedMin 2 and speedMax 4
        // list 3.0 to 5.0 for a mobile entry and 4.0 to 6.0 for a desktop one.
        const int shift = mobile ? 1 : 2;
        // The speed texts read the current record's model name, so it goes in place first.
        currentPrinter = std::move(p);
        currentPrinter->speedList = BuildSpeedList(entry->speedMin + shift, entry->speedMax + shift);
        // Taken back so that the single assignment after the switch installs the record for both
        // branches.
        p = std::move(currentPrinter);
        break;
    }
    default:
        currentPrinter.reset();
        return false;
    }
    currentPrinter = std::move(p);
    PrinterModel& r = *currentPrinter;
    // This model's catalogue-derived speeds are replaced by 3.0 through 8.0; BuildSpeedList
    // already sees the new record here.
    if (name == kOwnSpeedModel)
        r.speedList = BuildSpeedList(3, 8);

    r.inch = entry->inch;
    r.vendorId = entry->vendorId;
    r.productId = entry->productId;
    r.dpi = entry->dpi;
    // Flags are settled in order and later tests win. An RFID flag from the catalogue or
    // rfidForcedModels is cleared again when the model name has no 'R'. A dongle model always ends
    // with Bluetooth, even if it is on noBluetoothModels.
    r.hasRfid = entry->rfid ? 1 : 0;
    if (m_lists.Contains("rfidForcedModels", name))
        r.hasRfid = 1;
    r.hasBluetooth = 1;
    if (r.modelName.Find(u'R') < 0)
        r.hasRfid = 0;

    r.hasClock = 1;
    r.hasMp3 = 0;
    r.hasDongleType = 0;
    if (m_lists.Contains("noClockModels", name))
        r.hasClock = 0;
    if (m_lists.Contains("dongleModels", name))
        r.hasDongleType = 1;
    if (name == kOwnSpeedModel)
        r.hasMp3 = 1;
    if (m_lists.Contains("peelOffModels", name))
        r.hasPeelOff = 1;
    if (m_lists.Contains("noBluetoothModels", name))
        r.hasBluetooth = 0;
    if (r.hasDongleType)
        r.hasBluetooth = 1;

    // The answer arrives later on the query thread, so hasBasic is not final when this returns
    // true.
    if (r.family == 101)
        StartBasicQuery();
    else
        r.hasBasic = 0;
    return true;
}

kvx::XStringW CPrinterIdentifier::BuildSpeedList(int first, int last) const {
    kvx::XStringW list;
    // Builds "first.0,...,last.0"; when first is greater than last the list is empty.
    for (int speed = first; speed <= last; ++speed) {
        if (speed > first)
            list += u",";
        list.AppendFormat(u"%d.0", speed);
    }
    // One 300-dpi line starts at 2.5 inch/s where the others start at 2.
    if (currentPrinter && currentPrinter->modelName.Find(u"KR-W") >= 0) {
        kvx::XStringW adjusted;
        const auto parts = list.Split(u",", false);
        for (int i = 0; i < parts.GetCount(); ++i) {
            if (i > 0)
                adjusted += u",";
            adjusted += parts.GetAt(i) == u"2.0" ? kvx::XStringW(u"2.5") : parts.GetAt(i);
        }
        list = adjusted;
    }
    return list;
}

// Unlike BuildPrinterModel, this looks up the name as given, without alias resolution.
bool CPrinterIdentifier::IsSupportedModel(const kvx::XStringW& name) const {
    const kvx::CKVXDeviceInfo* entry = m_catalogue.FindByName(name, 0);
    return entry && IsSupportedDetailType(entry->detailType);
}

bool CPrinterIdentifier::QueryPosEmulation() {
    PrinterModel* printer = currentPrinter.get();
    if (!printer)
        return false;
    // Reset first, so a missing connection or an empty reply leaves no emulation and still reports
    // success.
    printer->posEmulation = 0;
    if (!CheckConnection())
        return true;
    ParallelPause();
    static const std::uint8_t kByteQueryP[] = {0x1B, 0x19, 0x1A, 'P'};
    std::vector<std::uint8_t> reply(256, 0);
    const int stored = ExchangeReply(kByteQueryP, 4, replyTimeout.load(), 1, nullptr, 0, nullptr, 0,
                                     reply.data(), static_cast<int>(reply.size()));
    if (stored <= 0)
        return true; // no reply (or nothing written): the printer runs no emulation
    // Only a single byte of 0 or 1 is understood. Any other reply shows message 279, returns false
    // and leaves posEmulation at 0.
    if (stored == 1 && reply[0] <= 1) {
        printer->posEmulation = reply[0] == 1 ? 1 : 0;
        return true;
    }
    CurrentPrompts().ShowMessage(279, Icon::None);
    return false;
}

void CPrinterIdentifier::StartBasicQuery() {
    // Any earlier thread is joined first; assigning to a joinable std::thread would call
    // std::terminate.
    EndBasicQuery();
    m_basicStop = false;
    // HoldTraffic runs on the calling thread before the worker starts; the worker calls
    // ClaimTrafficHold first and ReleaseTrafficHold at the end.
    HoldTraffic();
    m_basicThread = std::thread([this] { RunBasicQuery(); });
}

void CPrinterIdentifier::RunBasicQuery() {
    ClaimTrafficHold();
    {
        std::lock_guard lock(connectionLock());
        // BasicQueryBusy reports true from here to the end of the run.
        m_basicBusy = true;
    }
    int hasBasic = 0;
    if (CheckConnection()) {
        ParallelPause();
        static const std::uint8_t kRequest[] = {0x1B, '\\', 0xC5, 0x01};
        std::vector<std::uint8_t> reply(260, 0);
        const int stored = ExchangeReply(kRequest, 4, replyTimeout.load(), 1, nullptr, 0, nullptr, 0,
                                         reply.data(), static_cast<int>(reply.size()));
        // A first byte of '0' or '1' means BASIC is present; no connection, no reply or any other
        // byte gives 0.
        hasBasic = (stored >= 1 && (reply[0] == '0' || reply[0] == '1')) ? 1 : 0;
    }
    {
        std::lock_guard lock(connectionLock());
        // Written only if a record still exists.
        if (currentPrinter)
            currentPrinter->hasBasic = hasBasic;
    }
    ReleaseTrafficHold();
    {
        std::lock_guard lock(connectionLock());
        m_basicBusy = false;
    }
}

void CPrinterIdentifier::EndBasicQuery() {
    // With no thread running, this only sets the flag.
    m_basicStop = true;
    if (m_basicThread.joinable()) {
        m_basicThread.join();
        ReleaseTrafficHold();
    }
}

} // namespace marlinq
