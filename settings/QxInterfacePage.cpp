/*
 * Holds the state of the QX Interface page and runs its three actions: Get reads the checked
 * serial and Bluetooth groups, Default fills in default values, and Set validates every value
 * before it writes anything. All printer traffic runs inside a TrafficWatch and a LabelModeScope.
 * The serial group uses text query 11 and SettingBatch. The built-in module uses its lettered
 * queries and link commands, and the dongle uses its numbered items. The role and pairing of
 * family-201 and KR-M710 label printers go through byte codes instead. The module and dongle reads
 * share m_silentInARow and m_moduleAnswered: after two unanswered queries in a row the remaining
 * queries are skipped, and Get uses m_moduleAnswered to decide whether to probe the printer.
 */
#include "settings/QxInterfacePage.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"
#include "settings/PrinterInfo.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"
#include "settings/SettingTexts.h"

#include <array>

namespace marlinq {

namespace {

// Size of the reply buffer for module and dongle queries. QueryText clamps the stored count to
// this size.
constexpr int kReplyCapacity = 256;

// A text reply of the module or the dongle (at least two bytes), without its line end; empty when
// nothing came.
std::string QueryText(const std::uint8_t* request, int length) {
    std::array<std::uint8_t, kReplyCapacity> reply{};
    const int stored = QueryPrinter(request, length, 2, reply.data(), kReplyCapacity);
    if (stored <= 0)
        return {};
    // The count is clamped to the buffer before it is read, and ReplyText stops at the first NUL.
    std::string text =
        ReplyText(std::span(reply.data(), static_cast<std::size_t>(std::min(stored, kReplyCapacity))));
    // Strips every trailing CR and LF, so "ABC\r\n" becomes "ABC".
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

int Family() {
    // With no current printer, the page behaves as family 101.
    return currentPrinter ? currentPrinter->family : 101;
}

bool ModelHas(const char16_t* part) {
    // Substring match, so "KR-X5" matches any model name that contains it.
    return currentPrinter && currentPrinter->modelName.view().find(part) != std::u16string_view::npos;
}

// Passed by pointer because BluetoothFlagsFor calls it only for the models that need a firmware
// check.
bool FirmwareTwo() {
    return FirmwareAtLeast(2.0);
}

std::vector<std::string> PairingEntries101() {
    // Choice list 330 with its first entry replaced by text 300. An empty list stays empty.
    std::vector<std::string> entries = SettingChoices(330);
    if (!entries.empty())
        entries[0] = SettingText(300);
    return entries;
}

// Through the cleared command buffer, as every other write of the page.
int SendThroughBuffer(std::span<const std::uint8_t> bytes) {
    // Clearing first keeps the bytes of an earlier write out of this one. The result of
    // SendCommandBuffer is returned so that a caller can test it.
    kvx::commandBuffer.Clear();
    kvx::commandBuffer.Append(bytes.data(), bytes.size());
    return SendCommandBuffer();
}

} // namespace

// Starts with the family-101 list. Get rebuilds the list for family 101, and
// GetModuleRoleAndPairing may shorten or replace it.
QxInterfacePage::QxInterfacePage() : pairingEntries(PairingEntries101()) {}

int QxInterfacePage::PinLimit() const {
    // With no current printer the limit is 4, the short PIN.
    return currentPrinter ? PinLengthLimit(currentPrinter->modelName.view(), currentPrinter->family) : 4;
}

void QxInterfacePage::SelectPairing(int index) {
    pairing = index;
    // Only index 0 enables the PIN. The value -1 and every other index disable it.
    pinEnabled = index == 0;
}

std::string QxInterfacePage::ModuleText(char item) {
    // A module that let two questions in a row go unanswered is silent: asking it the rest would only
    // add two seconds each, and its fields stay empty either way.
    if (m_silentInARow >= 2)
        return {};
    const auto command = BtQuery(item);
    std::string text;
    {
        TrafficWatch::OptionalAnswers optional;
        text = QueryText(command.data(), static_cast<int>(command.size()));
    }
    // An empty reply adds one to the silence count and any reply resets it to 0. m_moduleAnswered
    // stays true once any query since the reset in Get has answered.
    m_silentInARow = text.empty() ? m_silentInARow + 1 : 0;
    m_moduleAnswered = m_moduleAnswered || !text.empty();
    // The counters use the raw reply. The "7B" and letter prefix is removed only afterwards, and
    // only when it is present.
    return StripBtPrefix(text, item);
}

bool QxInterfacePage::Get() {
    // With nothing checked there is nothing to read, which counts as success.
    if (!serialChecked && !bluetoothChecked)
        return true;
    WaitCursorScope wait;
    TrafficWatch watch;
    // Reset on each Get, so a module that was silent during an earlier read does not skip the
    // queries of this one.
    m_silentInARow = 0;
    m_moduleAnswered = false;
    {
        LabelModeScope wrap;
        controlsEnabled = true;
        if (serialChecked)
            GetSerial();
        if (bluetoothChecked) {
            // Rebuilt because an earlier read may have cut the list to two entries or replaced it
            // with the family-201 pair.
            if (Family() == 101)
                pairingEntries = PairingEntries101();
            if (dongle)
                GetDongle();
            else
                GetModule();
        }
        // Only the module was asked and it said nothing: whether the printer itself is still there
        // decides between empty fields and a lost link.
        const bool printerAsked = serialChecked || (!dongle && (Family() == 201 || IsM710Label()));
        if (watch.Ok() && !printerAsked && !m_moduleAnswered && watch.Silent() > 0 &&
            !ConfirmPrinterAnswers())
            return false;
    }
    return watch.Ok();
}

void QxInterfacePage::GetSerial() {
    // Any field that matches none of its choices keeps the value it had before this read.
    DecodeSerialReply(QxTextQuery(kTextSerialPort), serial);
}

void QxInterfacePage::GetDongle() {
    // Counts silence the same way ModuleText does, but dongle replies carry no prefix to strip.
    auto text = [this](DongleItem item) {
        if (m_silentInARow >= 2)
            return std::string();
        const auto command = DongleQuery(item);
        TrafficWatch::OptionalAnswers optional;
        std::string reply = QueryText(command.data(), static_cast<int>(command.size()));
        m_silentInARow = reply.empty() ? m_silentInARow + 1 : 0;
        m_moduleAnswered = m_moduleAnswered || !reply.empty();
        return reply;
    };
    name = text(kDongleName);
    const std::string enc = text(kDongleEncryption);
    // A reply beginning with "0" gives 0, any other reply gives 1, and no reply gives -1.
    encryption = enc.empty() ? -1 : enc[0] == '0' ? 0 : 1;
    pin = text(kDonglePin);
    const std::string mode = text(kDongleMode);
    // A reply beginning with '1' gives 1 and '2' gives 2; any other reply gives 0. For example,
    // "2" selects index 2 ("Mode 3").
    connectionMode = mode.empty() ? -1 : mode[0] == '1' ? 1 : mode[0] == '2' ? 2 : 0;
    // The dongle has no role or pairing query, so a known mode selects the first entry of both. An
    // unknown mode clears only the role and leaves pairing unchanged.
    if (connectionMode >= 0)
        pairing = role = 0;
    else
        role = -1;
    pairingEnabled = roleEnabled = false;
}

void QxInterfacePage::GetModule() {
    if (Family() == 101)
        flags = BluetoothFlagsFor(currentPrinter ? currentPrinter->catalogueName.view() : u"", &FirmwareTwo);
    // The order matters because two silent queries in a row blank every later field, MAC included.
    name = ModuleText('d');
    const std::string enc = ModuleText('s');
    encryption = enc.empty() ? -1 : enc[0] == '0' ? 0 : 1;
    pin = ModuleText('k');
    const std::string mode = ModuleText('c');
    // The module numbers its modes one higher than the dongle: '2' gives 1, '3' gives 2, and
    // anything else gives 0.
    connectionMode = mode.empty() ? -1 : mode[0] == '2' ? 1 : mode[0] == '3' ? 2 : 0;
    GetModuleRoleAndPairing();
    mac = ModuleText('m');
}

void QxInterfacePage::GetModuleRoleAndPairing() {
    const int family = Family();
    if (family == 101) {
        if (flags.pairingSupported) {
            pairingEnabled = true;
            // Modules with only two pairing modes keep just the first two entries.
            if (flags.pairingTwoModes && pairingEntries.size() > 2)
                pairingEntries.resize(2);
            const std::string p = ModuleText('S');
            // The digit becomes the index, and only 1 to 3 within the list are accepted, with 0
            // otherwise. For example, a two-mode module replying "2" fails the check 2 < size 2,
            // so the page selects 0.
            const int index = p.empty() ? 0 : p[0] - '0';
            // An empty reply that is the first silence still selects entry 0. Only a module
            // already silent twice leaves the pairing unselected.
            if (p.empty() && m_silentInARow >= 2)
                pairing = -1; // a silent module chose nothing
            else
                SelectPairing(index >= 1 && index <= 3 &&
                                      static_cast<std::size_t>(index) < pairingEntries.size()
                                  ? index
                                  : 0);
        } else {
            pairingEnabled = false;
            // Without pairing support, the first entry is selected when the connection mode is
            // known, and nothing otherwise.
            pairing = connectionMode >= 0 ? 0 : -1;
        }
    }
    // These printers report role and pairing through byte codes, and their pairing list is
    // replaced with two entries.
    if (family == 201 || IsM710Label()) {
        const auto r = QxByteQuery(kByteBluetoothRole);
        // Byte 1 means BLE. Any other byte, or no reply, gives Classic.
        role = !r.empty() && r[0] == 1 ? 1 : 0;
        roleEnabled = true;
        pairingEntries = {SettingText(300), SettingText(301)};
        pairingEnabled = true;
        const auto p = QxByteQuery(kByteBluetoothPairing);
        if (p.empty())
            pairing = -1;
        else
            SelectPairing(p[0] == 1 ? 1 : 0);
    } else if (family == 101) {
        if (flags.roleSupported) {
            const std::string r = ModuleText('L');
            if (r.empty()) {
                role = -1;
                roleEnabled = false;
            } else {
                role = r[0] == '1' ? 1 : 0;
                // Only '1' gives BLE, but '0', '1' or '2' enable the control. For example, '2'
                // shows Classic with the control enabled.
                roleEnabled = r[0] == '0' || r[0] == '1' || r[0] == '2';
            }
        } else {
            roleEnabled = false;
            // Without role support, the role is Classic when the connection mode is known and
            // unselected otherwise.
            role = connectionMode >= 0 ? 0 : -1;
        }
    }
}

bool QxInterfacePage::Default() {
    if (!serialChecked && !bluetoothChecked)
        return true;
    TrafficWatch watch;
    controlsEnabled = true;
    {
        LabelModeScope wrap;
        if (serialChecked)
            serial = DefaultSerialChoices();
        if (bluetoothChecked) {
            // The model name from "^PI0", with its line end stripped, becomes the device name. No
            // reply leaves the name empty.
            std::string model = InfoQuery("^PI0\r\n");
            while (!model.empty() && (model.back() == '\r' || model.back() == '\n'))
                model.pop_back();
            name = model;
            // Encryption on, the factory PIN, mode index 1 ("Mode 2"), and the first pairing
            // entry, which enables the PIN. The role is left as it was.
            encryption = 1;
            pin = kDefaultBluetoothPin;
            connectionMode = 1;
            SelectPairing(0);
        }
    }
    // The MAC is cleared even when only the serial group is checked.
    mac.clear();
    return watch.Ok();
}

PageOutcome QxInterfacePage::Set() {
    if (!serialChecked && !bluetoothChecked)
        return PageOutcome::Done;
    // Everything is checked before the first byte goes out, so a refusal leaves the printer as it was.
    const std::string serialLine = serialChecked ? SerialSetLine(serial) : std::string();
    bool valid = !serialChecked || !serialLine.empty();
    if (bluetoothChecked) {
        // For example, a five-character PIN on a model whose limit is 4 fails this check.
        const bool pinFits = pin.size() <= static_cast<std::size_t>(PinLimit());
        // A dongle name must be 1 to 255 bytes, since its length travels in one byte, and the PIN
        // only needs to be non-empty. The module applies the character checks and the PIN limit.
        valid = valid && encryption >= 0 && connectionMode >= 0 &&
                (dongle ? !name.empty() && name.size() <= 255 && !pin.empty()
                        : ValidDeviceName(name) && ValidPin(pin) && pinFits);
    }
    if (!valid) {
        CurrentPrompts().ShowMessage(225, Icon::Warning);
        return PageOutcome::Refused;
    }
    WaitCursorScope wait;
    TrafficWatch watch;
    bool answers = true;
    {
        LabelModeScope wrap;
        if (serialChecked)
            SettingBatch::SendText(serialLine);
        if (bluetoothChecked) {
            if (dongle)
                SetDongle();
            else
                SetModule();
        }
        // A dongle value has no terminator: a status probe right behind it would be read as part of
        // it. The probe goes inside the wrap, where a printer in its receipt emulation takes it as a
        // label command and answers instead of printing it.
        const bool probe = !(bluetoothChecked && dongle);
        // A lost link means no answer. A failed write asks PrinterStillAnswers, to tell a refusal
        // from a lost printer. A good write is confirmed only when the probe is allowed.
        if (watch.Lost())
            answers = false;
        else if (!watch.Ok())
            answers = PrinterStillAnswers();
        else if (probe)
            answers = ConfirmPrinterAnswers();
    }
    // The link result is tested before the write result, so a lost printer never shows message
    // 225.
    if (!answers || watch.Lost())
        return PageOutcome::LinkFailed;
    if (!watch.Ok()) {
        // The printer is there and did not take the settings: the page's own message, not the port's.
        CurrentPrompts().ShowMessage(225, Icon::Warning);
        return PageOutcome::WriteFailed;
    }
    CurrentPrompts().ShowMessage(222, Icon::Information);
    CurrentPrompts().ShowMessage(223, Icon::Information);
    return PageOutcome::Done;
}

bool QxInterfacePage::SetDongle() {
    SendThroughBuffer(DongleSet(kDongleName, name));
    // Encryption and mode are sent as decimal text, so mode 2 becomes "2". Only the result of the
    // last write is returned.
    SendThroughBuffer(DongleSet(kDongleEncryption, std::to_string(encryption)));
    SendThroughBuffer(DongleSet(kDonglePin, pin));
    return SendThroughBuffer(DongleSet(kDongleMode, std::to_string(connectionMode))) > 0;
}

bool QxInterfacePage::SetModule() {
    const int family = Family();
    const bool x5 = ModelHas(u"KR-X5");
    // Name and PIN are plain ASCII (checked above), the same in every ANSI code page.
    SendThroughBuffer(BtSetLink(encryption, connectionMode, pin, name, family == 101 && flags.roleSupported));
    if (family == 101 && flags.pairingSupported) {
        // KR-X5 models wait kPairingWaitX5 after the link write before sending the pairing
        // command.
        if (x5)
            platform::SleepMs(kPairingWaitX5);
        // An unselected pairing (-1) is sent as 0.
        const auto command = BtSetPairing(pairing < 0 ? 0 : pairing);
        SendBytes(command.data(), static_cast<int>(command.size()));
    }
    // All families except 201 and KR-M710 end here. The role goes out only for family 101 with
    // role support, after its wait, and a failed role send returns false.
    if (family != 201 && !IsM710Label()) {
        if (family == 101 && flags.roleSupported) {
            platform::SleepMs(x5 ? kRoleWaitX5 : kRoleWait);
            const auto command = BtSetRole(role);
            if (SendBytes(command.data(), static_cast<int>(command.size())) <= 0)
                return false;
            if (x5)
                platform::SleepMs(kAfterRoleX5);
        }
        return true;
    }
    // Only 1 is sent as 1. Every other value, including -1, is sent as 0.
    QxByteSet(kByteBluetoothRole, static_cast<std::uint8_t>(role == 1 ? 1 : 0));
    QxByteSet(kByteBluetoothPairing, static_cast<std::uint8_t>(pairing == 1 ? 1 : 0));
    return true;
}

} // namespace marlinq
