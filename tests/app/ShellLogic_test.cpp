// The shell's plain logic: languages, port names, stored values, menu rules, version texts.
#include "app/InterfacePortNames.h"
#include "app/LanguageTable.h"
#include "app/MenuRules.h"
#include "app/StoredSettings.h"
#include "app/StringTable.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using namespace marlinq::shell;
using marlinq::AllEnglishTexts;
using marlinq::EnglishText;
using marlinq::NumberedText;

namespace {

// In-memory SettingsStore over a std::map: a read falls back to the caller's default for any name
// never written, which is how the first-run tests see defaults. A write overwrites, so the map's
// size counts the distinct names written.
class MapStore : public SettingsStore {
public:
    int ReadInt(const std::string& name, int defaultValue) const override {
        const auto it = values.find(name);
        return it == values.end() ? defaultValue : it->second;
    }
    // values is public so a test can seed entries, such as Language, before a call and inspect
    // every written name after it.
    void WriteInt(const std::string& name, int value) override { values[name] = value; }
    std::map<std::string, int> values;
};

// Listed ids map to their choice indexes. Any id not in the table gives index 2, the English
// entry: 0x13, 0x00 and 0x3FF all land there, just as 0x09 does.
TEST(LanguageTable, SystemLanguageMapsToItsIndexAndOthersToEnglish) {
    const struct {
        std::uint16_t id;
        int index;
    } cases[] = {{0x04, 0}, {0x07, 4}, {0x0A, 11}, {0x0C, 3}, {0x0E, 5}, {0x10, 6}, {0x11, 7},
                 {0x12, 8}, {0x15, 9}, {0x19, 10}, {0x09, 2}, {0x13, 2}, {0x00, 2}, {0x3FF, 2}};
    // std::hex makes a failure report the id in hex, the way the table writes it.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageIndexForSystemId(c.id), c.index) << std::hex << c.id;
}

TEST(LanguageTable, ActiveLanguageSelectsItsChoiceEntry) {
    // Round trip: each entry's own langId must lead back to its own index, and an id the table
    // lacks (0x0013) gives kEnglishIndex.
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(LanguageIndexForActiveId(LanguageAt(i)->langId), i);
    EXPECT_EQ(LanguageIndexForActiveId(0x0013), kEnglishIndex);
}

// Only the primary part of the locale counts, so zh_TW and zh_CN both give 0x04, and the
// upper-case "RU" is still recognised. Unknown languages, "C" and the empty name give 0.
TEST(LanguageTable, LocaleNamesGiveThePrimaryLanguage) {
    const struct {
        const char* locale;
        std::uint16_t id;
    } cases[] = {{"de_DE.UTF-8", 0x07}, {"zh_TW", 0x04}, {"zh_CN", 0x04},
                 {"ko_KR.UTF-8", 0x12}, {"C", 0},        {"", 0},
                 {"nl_NL", 0},          {"fil_PH", 0},   {"RU", 0x19}};
    for (const auto& c : cases)
        EXPECT_EQ(PrimaryLangIdForLocale(c.locale), c.id) << c.locale;
}

TEST(LanguageTable, OneMissingPackMeansNotAllPresent) {
    std::set<std::string> files;
    for (int i = 0; i < kLanguageCount; ++i)
        files.insert(LanguageAt(i)->packFile);
    // The lambda captures files by reference, so the erase below is seen by the second
    // AllPacksPresent call.
    auto exists = [&](const std::string& f) { return files.count(f) != 0; };
    EXPECT_TRUE(AllPacksPresent(exists));
    files.erase("MQU_Polish.qm");
    EXPECT_FALSE(AllPacksPresent(exists));
}

TEST(LanguageTable, ChoosingALanguage) {
    struct Case {
        const char* what;
        int index;
        std::uint16_t system;
        bool loadWorks;
        std::uint16_t activeId;
        int stored;
        const char* pack;
    };
    // Index -1 means nothing is stored, so the system id decides. 0x04 resolves to index 0 and so
    // to the simplified pack. Dutch falls back to English with stored index 2. When the load
    // fails, or the index is past the table (12), the result is English, but the given index is
    // still what gets stored.
    const Case cases[] = {
        {"first run on a German system", -1, 0x07, true, 0x07, 4, "MQU_German.qm"},
        {"first run on a traditional-Chinese system", -1, 0x04, true, 0x04, 0, "MQU_Chinese_S.qm"},
        {"first run on a Dutch system", -1, 0x13, true, 0x09, 2, ""},
        {"stored English", 2, 0x07, true, 0x09, 2, ""},
        {"explicit traditional Chinese", 1, 0x09, true, 0x7C04, 1, "MQU_Chinese_T.qm"},
        {"a pack that cannot be loaded", 3, 0x09, false, 0x09, 3, ""},
        {"an index beyond the table", 12, 0x07, true, 0x09, 12, ""},
    };
    for (const Case& c : cases) {
        std::string asked;
        // The loader records the file it was asked for and reports the case's load result.
        const LanguageChoice choice = ChooseLanguage(c.index, c.system, [&](const std::string& file) {
            asked = file;
            return c.loadWorks;
        });
        EXPECT_EQ(choice.activeLangId, c.activeId) << c.what;
        EXPECT_EQ(choice.storedIndex, c.stored) << c.what;
        EXPECT_EQ(choice.packFile, c.pack) << c.what;
        // When the outcome is English and loading would have worked, the loader must not have been
        // called at all.
        if (c.activeId == 0x09 && c.loadWorks) {
            EXPECT_TRUE(asked.empty()) << c.what << ": English never loads a pack";
        }
    }
}

TEST(SerialPortName, BuiltFromTheChoiceIndexes) {
    struct Case {
        const char* port;
        int baud, data, parity, stop, flow;
        const char* expected;
    };
    // Worked example: COM3 with indexes 1, 0, 1, 2, 2 gives "COM3:19200:7:2:2:2". The name is
    // upper-cased and cut at its first colon ("com12:Bluetooth" becomes COM12). Out-of-range
    // indexes fall back to the COM1 defaults. A name that is not COM, the no-ports text and the
    // empty name all give "".
    const Case cases[] = {
        {"COM3", 1, 0, 1, 2, 2, "COM3:19200:7:2:2:2"},            // 19200, 7, Even, 2, None
        {"COM1", 4, 1, 0, 0, 1, "COM1:115200:8:0:0:R"},           // the defaults: Hardware is RTS/CTS
        {"com12:Bluetooth", 0, 1, 2, 1, 0, "COM12:9600:8:1:1:1"}, // Odd, 1.5, Software is XON/XOFF
        {"COM2", 9, 5, -1, 7, 9, "COM2:115200:8:0:0:R"},          // out-of-range indexes
        {"LPT1", 1, 0, 1, 2, 2, ""},
        {"No Available Ports", 1, 0, 1, 2, 2, ""},
        {"", 1, 0, 1, 2, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildSerialPortName(c.port, c.baud, c.data, c.parity, c.stop, c.flow), c.expected)
            << c.port;
}

TEST(PortNamesOfOtherKinds, EthernetParallelAndUsb) {
    const int ip[4] = {10, 0, 0, 5};
    EXPECT_EQ(BuildNetworkPortName(ip, 6101), "10.0.0.5:6101");
    EXPECT_EQ(BuildParallelPortName("LPT1"), "LPT1:");
    // A USB name keeps what follows its first colon, including later slashes
    // ("UNKNOWN:/dev/usb/lp0" gives "/dev/usb/lp0"). A name with no colon comes back unchanged.
    EXPECT_EQ(BuildUsbPortName("KR-Q320:usb1"), "usb1");
    EXPECT_EQ(BuildUsbPortName("UNKNOWN:/dev/usb/lp0"), "/dev/usb/lp0");
    EXPECT_EQ(BuildUsbPortName("usb2"), "usb2");
}

// Kinds 0 to 4 each have info. Kind 2, which is also the stored default, is the only one without a
// read thread and the only one with the short 200 ms timeout. Kinds 5 and -1 give an empty result.
TEST(InterfaceKinds, PortTypeThreadAndTimeoutPerKind) {
    const struct {
        int kind, type;
        bool thread, overlapped;
        int timeout;
    } cases[] = {{0, 32, true, false, 2000},
                 {1, 64, true, false, 2000},
                 {2, 16, false, true, 200},
                 {3, 2, true, true, 2000},
                 {4, 4, true, true, 2000}};
    for (const auto& c : cases) {
        const auto info = InterfaceKindInfoFor(c.kind);
        // ASSERT ends the test at a missing kind, so info is never dereferenced when empty.
        ASSERT_TRUE(info) << c.kind;
        EXPECT_EQ(info->portType, c.type);
        EXPECT_EQ(info->useReadThread, c.thread);
        EXPECT_EQ(info->useOverlappedIO, c.overlapped);
        EXPECT_EQ(info->replyTimeoutMs, c.timeout);
    }
    EXPECT_FALSE(InterfaceKindInfoFor(5));
    EXPECT_FALSE(InterfaceKindInfoFor(-1));
}

// Only plain decimal digits are taken, with no sign or spaces. "0009100" is refused although its
// value is 9100, so the text itself is limited, not only the value. 65536 is accepted, so no
// 16-bit port limit applies.
TEST(PortNumberText, OnlyDigitsUpTo999999) {
    const struct {
        const char* text;
        int value; // -1: refused
    } cases[] = {{"9100", 9100}, {"0", 0},        {"999999", 999999}, {"1000000", -1},
                 {"", -1},       {"12a", -1},     {"-5", -1},         {" 91", -1},
                 {"91 ", -1},    {"0009100", -1}, {"65536", 65536}};
    for (const auto& c : cases) {
        const auto value = ParsePortNumber(c.text);
        // value_or(-1) lets the table write a refusal as -1.
        EXPECT_EQ(value.value_or(-1), c.value) << '"' << c.text << '"';
    }
}

TEST(ChoiceLists, SplitAtSemicolonsAndSortByPortNumber) {
    EXPECT_EQ(SplitChoiceList("None;Even;Odd"), (std::vector<std::string>{"None", "Even", "Odd"}));
    // A trailing separator adds no empty item, but an empty item between two separators is kept.
    // Empty input gives no items at all.
    EXPECT_EQ(SplitChoiceList("A;B;"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SplitChoiceList("A;;B"), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_TRUE(SplitChoiceList("").empty());
    // Text 291 is a semicolon list of twelve choices.
    EXPECT_EQ(SplitChoiceList(EnglishText(291)).size(), 12u);

    std::vector<std::string> ports{"COM10", "COM2", "/dev/ttyX", "COM1", "LPT3", "COM"};
    SortPortNames(ports);
    // Names that end in a number sort by that number across prefixes, so LPT3 falls between COM2
    // and COM10. Names with no number go last, in the order they were given.
    EXPECT_EQ(ports, (std::vector<std::string>{"COM1", "COM2", "LPT3", "COM10", "/dev/ttyX", "COM"}));
}

TEST(VersionTexts, FourthNumberBecomesPSuffix) {
    // A non-zero fourth number becomes "P" plus two digits (2 gives P02). Zero leaves the suffix
    // out.
    EXPECT_EQ(FormatVersionText(3, 0, 7, 2), "3.0.7P02");
    EXPECT_EQ(FormatVersionText(3, 0, 7, 0), "3.0.7");
    EXPECT_EQ(FormatVersionText(1, 2, 3, 15), "1.2.3P15");
    EXPECT_EQ(FormatWindowTitle("Marlinq", "Version", "3.0.7P02"), "Marlinq (Version 3.0.7P02)");
}

TEST(StoredValues, DefaultsOnFirstRun) {
    const MapStore empty;
    const InterfaceSettings s = ReadInterfaceSettings(empty);
    EXPECT_EQ(s.interfaceKind, 2);
    EXPECT_EQ(s.ip[0], 192);
    EXPECT_EQ(s.ip[1], 168);
    EXPECT_EQ(s.ip[2], 1);
    EXPECT_EQ(s.ip[3], 123);
    EXPECT_EQ(s.portNumber, 9100);
    EXPECT_EQ(s.comPort, 0);
    EXPECT_EQ(s.lptPort, 0);
    EXPECT_EQ(s.baudRate, 4);
    EXPECT_EQ(s.dataBits, 1);
    EXPECT_EQ(s.parity, 0);
    EXPECT_EQ(s.stopBits, 0);
    EXPECT_EQ(s.flowControl, 1);
    EXPECT_EQ(ReadLanguageSetting(empty), -1);
}

TEST(StoredValues, WritingStoresThePortIndexTwiceAndLeavesTheLanguage) {
    MapStore store;
    store.values["Language"] = 4;
    InterfaceSettings s;
    s.interfaceKind = 3;
    s.ip[0] = 10;
    s.portNumber = 6101;
    s.baudRate = 1;
    // The port index passed in goes to both COM_PortNum and LPT_PortNum. The 14 names are the 13
    // interface values plus the seeded Language, which is left at 4.
    WriteInterfaceSettings(store, s, 5);
    EXPECT_EQ(store.values["COM_PortNum"], 5);
    EXPECT_EQ(store.values["LPT_PortNum"], 5);
    EXPECT_EQ(store.values["Interface"], 3);
    EXPECT_EQ(store.values["ENet_IP1"], 10);
    EXPECT_EQ(store.values["ENet_PortNum"], 6101);
    EXPECT_EQ(store.values["COM_Baudrate"], 1);
    EXPECT_EQ(store.values["Language"], 4);
    EXPECT_EQ(store.values.size(), 14u);
    const InterfaceSettings back = ReadInterfaceSettings(store);
    EXPECT_EQ(back.ip[0], 10);
    EXPECT_EQ(back.portNumber, 6101);
}

// Keyed by button id: a repeated id keeps its last state, and the size counts distinct ids.
std::map<int, bool> AsMap(const std::vector<ButtonState>& states) {
    std::map<int, bool> m;
    for (const ButtonState& s : states)
        m[s.id] = s.enabled;
    return m;
}

TEST(MenuRules, EverythingOffWhileDisconnected) {
    MenuPrinterFacts facts{true, 1, false, true, true};
    // While disconnected, every button on both panels is off, whatever the printer facts say.
    for (const ButtonState& s : QxMenuRules(false, facts))
        EXPECT_FALSE(s.enabled) << s.id;
    facts.qxSettings = 0;
    for (const ButtonState& s : QmrMenuRules(false, facts))
        EXPECT_FALSE(s.enabled) << s.id;
}

TEST(MenuRules, QxPanelByPrinter) {
    struct Case {
        const char* what;
        MenuPrinterFacts facts;
        std::set<int> enabled;
    };
    // These three buttons are on whenever the panel is connected, even when no printer is
    // identified.
    const std::set<int> always{1007, 1019, 1020};
    const Case cases[] = {
        {"receipt emulation, no RFID", {true, 1, true, false, false}, {1008, 1007, 1019, 1020}},
        {"receipt emulation with RFID", {true, 1, true, true, false}, {1008, 1007, 1019, 1020, 1076, 1077}},
        {"label printer without BASIC",
         {true, 1, false, false, false},
         {1008, 1016, 1152, 1007, 1023, 1021, 1019, 1017, 1020, 1073}},
        {"label printer with BASIC",
         {true, 1, false, false, true},
         {1008, 1016, 1152, 1007, 1023, 1021, 1022, 1019, 1017, 1020, 1073}},
        {"no printer identified", {false, 1, false, true, true}, always},
        {"TAGO printer on the QX panel", {true, 0, false, false, true}, {1152, 1007, 1019, 1020, 1073}},
    };
    for (const Case& c : cases) {
        const auto states = AsMap(QxMenuRules(true, c.facts));
        // Every one of the 13 ids is checked, so a button wrongly on is caught as surely as one
        // wrongly off.
        ASSERT_EQ(states.size(), 13u);
        for (const auto& [id, on] : states)
            EXPECT_EQ(on, c.enabled.count(id) != 0) << c.what << ": button " << id;
    }
}

TEST(MenuRules, TagoPanelByPrinter) {
    // With the fourth fact true, every QMR button is on. Turning it off disables 1294 and 1295
    // while 1008 stays on.
    const auto with = AsMap(QmrMenuRules(true, {true, 0, false, true, false}));
    for (const auto& [id, on] : with)
        EXPECT_TRUE(on) << id;
    const auto without = AsMap(QmrMenuRules(true, {true, 0, false, false, false}));
    EXPECT_FALSE(without.at(1294));
    EXPECT_FALSE(without.at(1295));
    EXPECT_TRUE(without.at(1008));
    // With no printer identified, 1008 and 1294 go off, but 1023 stays on.
    const auto unknown = AsMap(QmrMenuRules(true, {false, 1, false, true, false}));
    EXPECT_FALSE(unknown.at(1008));
    EXPECT_FALSE(unknown.at(1294));
    EXPECT_TRUE(unknown.at(1023));
}

TEST(StringTable, NumbersAreSortedUniqueAndResolve) {
    // previous starts at 0, so every number must be positive as well as strictly increasing;
    // duplicates fail the EXPECT_GT.
    int previous = 0;
    for (const NumberedText& t : AllEnglishTexts()) {
        EXPECT_GT(t.number, previous);
        previous = t.number;
        EXPECT_EQ(EnglishText(t.number), t.text);
    }
    EXPECT_STREQ(EnglishText(216), "Cannot open port! Please check printer and cable.");
    EXPECT_STREQ(EnglishText(279), "Abnormal data received.\nPlease reconnect the printer.");
    // Numbers with no entry, such as 101 and 99999, give nullptr rather than an empty text.
    EXPECT_EQ(EnglishText(101), nullptr);
    EXPECT_EQ(EnglishText(99999), nullptr);
}

} // namespace
