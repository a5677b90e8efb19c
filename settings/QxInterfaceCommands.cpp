/*
 * Builds and decodes the commands behind the QX interface settings. DecodeSerialReply maps a
 * serial-port reply onto choice indexes, keeping the previous choice for any field it cannot read.
 * SerialSetLine turns complete choices back into one ^SC line. The Bt and Dongle functions put
 * fixed byte prefixes before an item or value, and StripBtPrefix drops a leading "7B" plus item
 * from a reply. The remaining functions pick the Bluetooth flags and PIN length per model and
 * decide which device names and PINs are accepted.
 */
#include "settings/QxInterfaceCommands.h"

#include "settings/QxBasicPage.h"

namespace marlinq {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// string_view comparison is by content, so a table entry matches equal text; -1 means no entry
// matched.
template <std::size_t N> int IndexOf(const std::array<const char*, N>& list, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == list[i])
            return static_cast<int>(i);
    return -1;
}

// Skipping -1 lets an unreadable field leave the old choice in place.
void Keep(int& choice, int decoded) {
    if (decoded >= 0)
        choice = decoded;
}

} // namespace

void DecodeSerialReply(std::string_view reply, SerialChoices& choices) {
    // Anything before the first digit is skipped, so "xx9600,8,N,1,X\r\n" splits into 9600, 8, N,
    // 1 and X.
    const std::size_t start = reply.find_first_of("0123456789");
    if (start == std::string_view::npos)
        return;
    std::string_view rest = reply.substr(start);
    // The line end and anything after it belong to no field.
    rest = rest.substr(0, rest.find_first_of("\r\n", 0));
    const std::vector<std::string> f = SplitList(rest, ',');
    auto field = [&](std::size_t i) { return i < f.size() ? std::string_view(f[i]) : std::string_view(); };
    Keep(choices.baud, IndexOf(kBaudRates, field(0)));
    Keep(choices.dataLength, IndexOf(kDataLengths, field(1)));
    const std::string_view parity = field(2);
    Keep(choices.parity, parity == "N" ? 0 : parity == "E" ? 1 : parity == "O" ? 2 : -1);
    Keep(choices.stopBits, IndexOf(kStopBits, field(3)));
    const std::string_view protocol = field(4);
    // "X" means software flow control, while "D" and "R" both count as hardware.
    Keep(choices.protocol, protocol == "X"                      ? kProtocolSoftware
                           : protocol == "D" || protocol == "R" ? kProtocolHardware
                                                                : -1);
}

std::string SerialSetLine(const SerialChoices& c) {
    // Empty when Complete() is false or any index is past its table; dataLength and stopBits allow
    // only 0 and 1.
    if (!c.Complete() || c.baud >= static_cast<int>(kBaudRates.size()) || c.dataLength > 1 || c.parity > 2 ||
        c.stopBits > 1 || c.protocol > 1)
        return {};
    static const char* const kParity[] = {"N", "E", "O"};
    // The hardware protocol is always written as "D", so a decoded "R" goes back as "D".
    return std::string("^XA^SC") + kBaudRates[static_cast<std::size_t>(c.baud)] + "," +
           kDataLengths[static_cast<std::size_t>(c.dataLength)] + "," + kParity[c.parity] + "," +
           kStopBits[static_cast<std::size_t>(c.stopBits)] + "," +
           (c.protocol == kProtocolSoftware ? "X," : "D,") + "N^JUS^XZ\r\n";
}

SerialChoices DefaultSerialChoices() {
    return {6, 0, 0, 0, kProtocolHardware};
}

std::array<std::uint8_t, 4> BtQuery(char item) {
    return {0x1F, 0x1F, 0x69, static_cast<std::uint8_t>(item)};
}

std::vector<std::uint8_t> BtSetLink(int encryption, int connectionMode, std::string_view pin,
                                    std::string_view name, bool trailingZero) {
    // Encryption becomes an ASCII digit counted from '0' and connection mode one counted from '1',
    // so mode 0 is sent as '1'. The PIN and the name each end with 0x0D.
    std::vector<std::uint8_t> bytes = {0x1F, 0x1F, 0x70, static_cast<std::uint8_t>('0' + encryption),
                                       static_cast<std::uint8_t>('1' + connectionMode)};
    bytes.insert(bytes.end(), pin.begin(), pin.end());
    bytes.push_back(0x0D);
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0x0D);
    if (trailingZero)
        bytes.push_back('0');
    return bytes;
}

std::array<std::uint8_t, 5> BtSetPairing(int pairing) {
    return {0x1F, 0x1F, 0x78, static_cast<std::uint8_t>('0' + pairing), 0x0D};
}

std::array<std::uint8_t, 4> BtSetRole(int role) {
    // Any role other than 1 is sent as '0'.
    return {0x1F, 0x1F, 0x6C, static_cast<std::uint8_t>(role == 1 ? '1' : '0')};
}

std::string StripBtPrefix(std::string_view reply, char item) {
    if (reply.size() >= 3 && reply[0] == '7' && reply[1] == 'B' && reply[2] == item)
        reply.remove_prefix(3);
    return std::string(reply);
}

std::array<std::uint8_t, 4> DongleQuery(DongleItem item) {
    return {0x1B, 0x1C, 0x4F, item};
}

std::vector<std::uint8_t> DongleSet(DongleItem item, std::string_view value) {
    std::vector<std::uint8_t> bytes = {0x1B, 0x1C, 0x4A, item};
    if (item == kDongleName) {
        // Only the name carries a length byte, so it is cut to 255 characters to fit it; other
        // values go without a length.
        value = value.substr(0, 255);
        bytes.push_back(static_cast<std::uint8_t>(value.size()));
    }
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

BluetoothFlags BluetoothFlagsFor(std::u16string_view catalogueName, bool (*firmwareAtLeast2)()) {
    // Names containing KR-G, KR-H or KR-J get all three flags only with the newer firmware, and a
    // null callback counts as older. Any other model gets true, true, false.
    const bool older = catalogueName.find(u"KR-G") != std::u16string_view::npos ||
                       catalogueName.find(u"KR-H") != std::u16string_view::npos ||
                       catalogueName.find(u"KR-J") != std::u16string_view::npos;
    if (!older)
        return {true, true, false};
    const bool newFirmware = firmwareAtLeast2 && firmwareAtLeast2();
    return {newFirmware, newFirmware, newFirmware};
}

int PinLengthLimit(std::u16string_view modelName, int family) {
    // 16 for names containing KR-X, for exactly KR-M710_LABEL or for family 201; 4 otherwise.
    const bool longPin = modelName.find(u"KR-X") != std::u16string_view::npos ||
                         modelName == u"KR-M710_LABEL" || family == 201;
    return longPin ? 16 : 4;
}

bool ValidDeviceName(std::string_view name) {
    // A name needs 1 to kMaxBluetoothText characters, all printable ASCII from 32 to 126.
    if (name.empty() || name.size() > kMaxBluetoothText)
        return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
            return false;
    return true;
}

bool ValidPin(std::string_view pin) {
    // One leading '-' is dropped first. The rest must be letters or digits and strictly shorter
    // than kMaxBluetoothText, unlike a name, which may reach it.
    if (!pin.empty() && pin.front() == '-')
        pin.remove_prefix(1);
    if (pin.empty() || pin.size() >= kMaxBluetoothText)
        return false;
    for (char c : pin)
        if (!IsAlnum(c))
            return false;
    return true;
}

} // namespace marlinq
