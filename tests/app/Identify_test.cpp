/*
 * Checks how CPrinterIdentifier builds the current PrinterModel record from a model name, the
 * device catalogue and the model lists, and how it talks to the printer through the fake port.
 * Printers of family 101 send a BASIC support query after the record is built. Their tests
 * therefore script that query first, call EndBasicQuery before reading hasBasic, and check that
 * the script finished. Further tests cover alias replacement, unknown and unserved names, the RFID
 * rule, speed texts, the supported-model check, the receipt emulation query, and the shipped model
 * lists.
 */
#include "AppFixture.h"
#include "app/Identify.h"
#include "app/ModelLists.h"
#include "device/KVXDeviceList.h"

#include <array>
#include <string>

namespace marlinq::test {
namespace {

// The exact bytes the BASIC support query writes; the fake expects them byte for byte.
const Bytes kBasicQuery{0x1B, '\\', 0xC5, 0x01};

class Identification : public AppFixture {
protected:
    // Default-constructed, unlike the identifier in the RFID test that is given its own catalogue
    // and lists.
    CPrinterIdentifier identifier;

    // QX label printers ask for BASIC support on a worker thread right after the record is built.
    void ExpectBasicQuery(const char* answer) {
        // With an empty answer no reply is scripted, so the query meets silence.
        auto& step = fake.ExpectWriteBytes(kBasicQuery);
        if (*answer)
            step.Reply(answer);
    }
};

// Expected record fields for one model; the flags are the 0/1 values the record holds.
struct ModelCase {
    const char* name;
    int family;
    int dpi;
    const char* speedList;
    int maxWidth;
    int maxLength;
    int hasRfid;
    int hasClock;
    int hasBluetooth;
    int hasDongleType;
    int hasPeelOff;
    int hasPowerSave;
    int hasSerialTab;
    int hasMp3;
};

// These families do not send the BASIC query, so no port script is needed and hasBasic and
// posEmulation stay 0.
TEST_F(Identification, RecordFollowsCatalogueAndModelLists) {
    const ModelCase cases[] = {
        // TAGO generation: sizes and speeds from the lists.
        {"KR-T520", 1, 203, "3.0 inch/s,4.0 inch/s,5.0 inch/s,6.0 inch/s", 864, 8000, 0, 1, 1, 0, 0, 0, 0, 0},
        {"KR-T220", 1, 203, "3.0 inch/s,4.0 inch/s,5.0 inch/s", 432, 8000, 0, 0, 0, 0, 0, 1, 1, 0},
        {"KR-T230", 1, 300, "2.0 inch/s,2.5 inch/s,3.0 inch/s,4.0 inch/s", 672, 5200, 0, 0, 1, 0, 0, 1, 1, 0},
        {"KR-T530", 1, 300, "3.0 inch/s,4.0 inch/s,5.0 inch/s,6.0 inch/s", 1248, 5200, 0, 1, 1, 0, 0, 0, 1,
         0},
        {"KR-T840", 1, 203, "70 mm/s,85 mm/s,100 mm/s", 832, 2600, 0, 0, 1, 0, 0, 0, 1, 0},
        {"KR-T633", 1, 300, "1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0", 1248, 5200, 0, 1, 1, 0, 0, 0, 1, 0},
        {"KR-T612", 1, 203, "1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0", 1248, 8000, 0, 1, 1, 0, 0, 0, 1, 0},
        {"KR-T603", 1, 203, "3.0 inch/s,4.0 inch/s,5.0 inch/s,6.0 inch/s", 1248, 8000, 0, 1, 1, 1, 0, 0, 1,
         0},
        // Mobile label printers: speeds from the catalogue range + 1.
        {"KR-M420", 201, 203, "1.0,2.0,3.0,4.0,5.0", 0, 0, 0, 1, 1, 0, 0, 0, 1, 0},
        {"KR-M230", 201, 300, "1.0,2.0,3.0,4.0", 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
        {"KR-M720", 201, 203, "1.0,2.0,3.0,4.0,5.0,6.0", 0, 0, 1, 1, 1, 0, 0, 0, 1, 0},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(identifier.BuildPrinterModel(kvx::Widen(c.name)));
        const PrinterModel& p = *currentPrinter;
        EXPECT_EQ(p.family, c.family);
        // qxSettings is 0 only for family 1; family 201 here gets 1.
        EXPECT_EQ(p.qxSettings, c.family == 1 ? 0 : 1);
        EXPECT_EQ(p.dpi, c.dpi);
        EXPECT_EQ(kvx::Narrow(p.speedList), c.speedList);
        EXPECT_EQ(p.maxWidth, c.maxWidth);
        EXPECT_EQ(p.maxLength, c.maxLength);
        EXPECT_EQ(p.hasClock, c.hasClock);
        EXPECT_EQ(p.hasBluetooth, c.hasBluetooth);
        EXPECT_EQ(p.hasDongleType, c.hasDongleType);
        EXPECT_EQ(p.hasPeelOff, c.hasPeelOff);
        EXPECT_EQ(p.hasPowerSave, c.hasPowerSave);
        EXPECT_EQ(p.hasSerialTab, c.hasSerialTab);
        EXPECT_EQ(p.hasMp3, c.hasMp3);
        EXPECT_EQ(p.hasBasic, 0);
        EXPECT_EQ(p.posEmulation, 0);
        EXPECT_EQ(kvx::Narrow(p.modelName), c.name);
        // With no alias involved, the catalogue name equals the model name.
        EXPECT_EQ(p.catalogueName, p.modelName);
        EXPECT_EQ(kvx::Narrow(p.vendorId), "3f1b");
        EXPECT_EQ(p.hasRfid, c.hasRfid);
    }
}

TEST_F(Identification, QxLabelPrintersAskForBasicSupport) {
    struct QxCase {
        const char* name;
        const char* basicAnswer;
        const char* speedList;
        int hasRfid;
        int hasClock;
        int hasBluetooth;
        int hasPeelOff;
        int hasMp3;
        int hasBasic;
    };
    // Per the table, answers "1" and "0" both give hasBasic 1, while "9" and silence give 0.
    const QxCase cases[] = {
        {"KR-W430", "1", "2.5,3.0,4.0,5.0,6.0", 0, 1, 1, 0, 0, 1},
        {"KR-W230", "0", "2.5,3.0,4.0,5.0", 0, 0, 1, 0, 0, 1},
        {"KR-X520", "9", "2.0,3.0,4.0,5.0,6.0,7.0,8.0", 0, 1, 1, 1, 0, 0},
        {"KR-M710_LABEL", "", "3.0,4.0,5.0,6.0,7.0,8.0", 0, 0, 0, 0, 1, 0},
        {"KR-R772", "1", "2.0,3.0,4.0,5.0,6.0,7.0,8.0", 1, 1, 1, 0, 0, 1},
        {"KR-W630", "1", "2.5,3.0,4.0,5.0,6.0", 1, 1, 1, 0, 0, 1},
        {"KR-J220", "0", "2.0,3.0,4.0,5.0,6.0", 0, 0, 0, 0, 0, 1},
        {"KR-P420", "1", "2.0,3.0,4.0,5.0,6.0,7.0,8.0,9.0,10.0,11.0,12.0", 0, 1, 1, 0, 0, 1},
    };
    for (const QxCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBasicQuery(c.basicAnswer);
        ASSERT_TRUE(identifier.BuildPrinterModel(kvx::Widen(c.name)));
        // Ending the query first makes hasBasic final and lets ScriptDone confirm the query bytes
        // were written.
        identifier.EndBasicQuery();
        ASSERT_TRUE(fake.ScriptDone());
        const PrinterModel& p = *currentPrinter;
        EXPECT_EQ(p.family, 101);
        EXPECT_EQ(p.qxSettings, 1);
        EXPECT_EQ(kvx::Narrow(p.speedList), c.speedList);
        EXPECT_EQ(p.hasRfid, c.hasRfid);
        EXPECT_EQ(p.hasClock, c.hasClock);
        EXPECT_EQ(p.hasBluetooth, c.hasBluetooth);
        EXPECT_EQ(p.hasPeelOff, c.hasPeelOff);
        EXPECT_EQ(p.hasMp3, c.hasMp3);
        EXPECT_EQ(p.hasBasic, c.hasBasic);
        EXPECT_FALSE(identifier.BasicQueryBusy());
    }
}

// The printer reports "KR-R770". IdentReply keeps that name without its line end, while the record
// is built for "KR-R772" from the alias list. The wait cursor must be back at depth 0 afterwards.
TEST_F(Identification, ReportedAliasIsReplacedBeforeTheLookup) {
    fake.ExpectWrite("^PI0\r\n").Reply("KR-R770\r\n");
    ExpectBasicQuery("1");
    ASSERT_TRUE(identifier.IdentifyPrinter());
    identifier.EndBasicQuery();
    EXPECT_EQ(kvx::Narrow(identifier.IdentReply()), "KR-R770");
    EXPECT_EQ(kvx::Narrow(currentPrinter->modelName), "KR-R772");
    EXPECT_EQ(kvx::Narrow(currentPrinter->catalogueName), "KR-R772");
    EXPECT_EQ(currentPrinter->hasRfid, 1);
    EXPECT_EQ(prompts.WaitCursorDepth(), 0);
}

TEST_F(Identification, UnknownNameKeepsTheRecordUnsupportedTypeRemovesIt) {
    ASSERT_TRUE(identifier.BuildPrinterModel(u"KR-T520"));
    const PrinterModel* before = currentPrinter.get();
    // A trailing space or extra letter makes a name unknown, and an unknown name leaves the
    // previous record in place.
    for (const char16_t* unknown : {u"KR-NOPE", u"", u"KR-T520 ", u"0040", u"KR-R770x"}) {
        EXPECT_FALSE(identifier.BuildPrinterModel(unknown));
        EXPECT_EQ(currentPrinter.get(), before);
    }
    // A receipt printer and a gateway are in the catalogue but cannot be served.
    EXPECT_FALSE(identifier.BuildPrinterModel(u"KR-B200"));
    // An unserved type clears the record instead of keeping the previous one.
    EXPECT_EQ(currentPrinter, nullptr);
    ASSERT_TRUE(identifier.BuildPrinterModel(u"KR-T520"));
    EXPECT_FALSE(identifier.BuildPrinterModel(u"KR-U100"));
    EXPECT_EQ(currentPrinter, nullptr);
}

// Garbage fails even though it ends in a line end. A name with no line end succeeds once the
// exchange times out.
TEST_F(Identification, IdentifyFailsOnSilenceGarbageAndAnUnterminatedName) {
    const char* replies[] = {"", "\x01\x02\xff\r\n", "KR-T520"};
    for (const char* r : replies) {
        auto& step = fake.ExpectWrite("^PI0\r\n");
        if (*r)
            step.Reply(r);
        const bool unterminated = std::string(r) == "KR-T520";
        // An unterminated name still reads as a name once the time-out ends the exchange.
        EXPECT_EQ(identifier.IdentifyPrinter(), unterminated) << r;
    }
}

TEST_F(Identification, RfidNeedsAnUpperCaseRInTheReportedName) {
    // The name is looked up ignoring letter case but the RFID rule reads it as reported.
    ExpectBasicQuery("1");
    ASSERT_TRUE(identifier.BuildPrinterModel(u"kr-r772"));
    identifier.EndBasicQuery();
    // "kr-r772" is found, yet hasRfid stays 0 because the reported name has a lower-case r.
    EXPECT_EQ(currentPrinter->hasRfid, 0);

    const char* const label = R"({
      "KX-100": {"vendor": "KORVANE", "pid": "0f01", "detail_type": 71, "rfid": 1},
      "KX-R100": {"vendor": "KORVANE", "pid": "0f02", "detail_type": 71, "rfid": 1},
      "KX-200": {"vendor": "KORVANE", "pid": "0f03", "detail_type": 13, "rfid": 0}})";
    // A one-entry catalogue built from this JSON text, so the rule can be seen apart from the
    // shipped models.
    const std::array<kvx::EmbeddedText, 1> texts{{{"2_label_mobile", label}}};
    const kvx::CKVXDeviceList catalogue(texts);
    const ModelLists lists = ModelLists::FromJson(R"({"rfidForcedModels": ["KX-200"]})");
    CPrinterIdentifier other(catalogue, lists);
    // The catalogue marks KX-100 with rfid 1, but the record gets 0; KX-R100 keeps 1.
    ASSERT_TRUE(other.BuildPrinterModel(u"KX-100"));
    EXPECT_EQ(currentPrinter->hasRfid, 0);
    ASSERT_TRUE(other.BuildPrinterModel(u"KX-R100"));
    EXPECT_EQ(currentPrinter->hasRfid, 1);
    ASSERT_TRUE(other.BuildPrinterModel(u"KX-200"));
    EXPECT_EQ(currentPrinter->hasRfid, 0); // forced, then cleared by the rule
}

TEST_F(Identification, SpeedTexts) {
    // One "N.0" entry per whole speed from the first argument to the second inclusive, e.g. 2..4
    // gives three entries and 5..4 gives none.
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(2, 4)), "2.0,3.0,4.0");
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(5, 5)), "5.0");
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(5, 4)), "");
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(-1, 1)), "-1.0,0.0,1.0");
    // The speed text depends on the current record's model name, so a bare record is installed
    // just to set that name.
    currentPrinter = std::make_unique<PrinterModel>();
    currentPrinter->modelName = u"KR-W430";
    // For KR-W430 the speed 2 is written as "2.5"; KR-X520 keeps "2.0".
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(2, 4)), "2.5,3.0,4.0");
    // Only the speed 2 itself changes, not a speed whose text ends in "2.0".
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(11, 12)), "11.0,12.0");
    currentPrinter->modelName = u"KR-X520";
    EXPECT_EQ(kvx::Narrow(identifier.BuildSpeedList(2, 3)), "2.0,3.0");
}

// Lookup ignores letter case. The alias name KR-R770 is not itself reported as supported, and
// neither is an empty name.
TEST_F(Identification, SupportedModels) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"KR-T520", true},  {u"KR-R772", true},  {u"kr-m710_label", true}, {u"KR-M420", true},
        {u"KR-B200", false}, {u"KR-U100", false}, {u"KR-CD520", false},     {u"KR-A20", false},
        {u"KR-S200", false}, {u"KR-K302", false}, {u"KR-R770", false},      {u"", false}};
    for (const auto& [name, supported] : cases)
        EXPECT_EQ(identifier.IsSupportedModel(name), supported) << kvx::Narrow(name);
}

struct EmulationCase {
    Bytes reply;
    bool writeFails;
    bool result;
    int posEmulation;
    bool message279;
};

TEST_F(Identification, ReceiptEmulationReply) {
    // Empty and 0x00 replies succeed with posEmulation 0, and 0x01 sets it to 1. Any other reply,
    // including two bytes or the character '1', fails and shows message 279. A failed write still
    // returns true and shows no message.
    const EmulationCase cases[] = {
        {{}, false, true, 0, false},           {{0x00}, false, true, 0, false},
        {{0x01}, false, true, 1, false},       {{0x02}, false, false, 0, true},
        {{0x00, 0x01}, false, false, 0, true}, {{}, true, true, 0, false},
        {{'1'}, false, false, 0, true},
    };
    for (const EmulationCase& c : cases) {
        SCOPED_TRACE(HexDump(c.reply));
        ASSERT_TRUE(identifier.BuildPrinterModel(u"KR-M420"));
        // Starting from 1 shows whether the query clears the flag or leaves it.
        currentPrinter->posEmulation = 1;
        auto& step = fake.ExpectWriteBytes({0x1B, 0x19, 0x1A, 'P'});
        if (c.writeFails)
            step.FailWrite();
        if (!c.reply.empty())
            step.ReplyBytes(c.reply);
        // The count before the query lets the no-message cases check that nothing was added.
        const std::size_t messagesBefore = prompts.Messages().size();
        EXPECT_EQ(identifier.QueryPosEmulation(), c.result);
        EXPECT_EQ(currentPrinter->posEmulation, c.posEmulation);
        const auto messages = prompts.Messages();
        if (c.message279)
            EXPECT_EQ(messages.back(), (PromptRecorder::Message{279, Icon::None}));
        else
            EXPECT_EQ(messages.size(), messagesBefore);
    }
}

// Checks the shipped lists: each list's size, that every member is in the catalogue, and that the
// narrow lists sit inside their wide lists.
TEST(ModelListsData, ListsHaveTheirSizesAndOnlyCatalogueModels) {
    const ModelLists& lists = ModelLists::Shipped();
    const std::pair<const char*, std::size_t> sizes[] = {
        {"tago300Models", 6},    {"tago300NarrowModels", 1}, {"tagoWideModels", 2},
        {"tago203Models", 7},    {"tago203NarrowModels", 1}, {"speedInchModels", 1},
        {"speedInch6Models", 8}, {"speedMetricModels", 6},   {"speedSlowModels", 1},
        {"powerSaveModels", 4},  {"rfidForcedModels", 4},    {"noClockModels", 20},
        {"dongleModels", 34},    {"peelOffModels", 5},       {"noBluetoothModels", 6}};
    const auto& catalogue = kvx::CKVXDeviceList::Instance();
    for (const auto& [list, size] : sizes) {
        EXPECT_EQ(lists.Members(list).size(), size) << list;
        for (const auto& member : lists.Members(list))
            EXPECT_NE(catalogue.FindByName(member, 0), nullptr) << list << ": " << kvx::Narrow(member);
    }
    // The shipped data holds exactly the fifteen lists named above.
    EXPECT_EQ(lists.ListNames().size(), std::size(sizes));
    for (const char* narrow : {"tago300NarrowModels", "tago203NarrowModels"}) {
        // Removing six characters at offset 7 drops "Narrow", e.g. "tago300NarrowModels" becomes
        // "tago300Models".
        const std::string wide = std::string(narrow).replace(7, 6, "");
        for (const auto& member : lists.Members(narrow))
            EXPECT_TRUE(lists.Contains(wide, member)) << narrow;
    }
    EXPECT_TRUE(lists.Contains("tago203Models", u"KR-T520"));
    // Membership ignores letter case.
    EXPECT_TRUE(lists.Contains("speedInch6Models", u"kr-t520"));
    EXPECT_TRUE(lists.Contains("noClockModels", u"KR-M710_LABEL"));
    EXPECT_TRUE(lists.Contains("noBluetoothModels", u"KR-M710_LABEL"));
    EXPECT_EQ(kvx::Narrow(lists.ResolveAlias(u"KR-R770")), "KR-R772");
    // A name with no alias comes back unchanged.
    EXPECT_EQ(kvx::Narrow(lists.ResolveAlias(u"KR-R771")), "KR-R771");
    // Text that is not valid JSON yields no lists.
    EXPECT_TRUE(ModelLists::FromJson("{not json").ListNames().empty());
}

} // namespace
} // namespace marlinq::test
