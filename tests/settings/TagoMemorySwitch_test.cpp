#include "SettingsFixture.h"
#include "settings/TagoMemorySwitch.h"

namespace marlinq::test {
namespace {

using TagoMemorySwitchTest = SettingsFixture;

TEST(TagoSwitchCommands, NameTheSwitchAndTheInterface) {
    struct Case {
        int number;
        int interfaceKind;
        Bytes read;
    };
    const Case cases[] = {
        {2, kInterfaceSerial, B("^MBR2,1")}, // seven bytes, no line end
        {2, kInterfaceBluetooth, B("^MBR2,1")},    {3, kInterfaceUsb, B("^MBR3,3\r\n")},
        {4, kInterfaceEthernet, B("^MBR4,2\r\n")}, {4, kInterfaceParallel, B("^MBR4,2\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagoSwitchReadCommand(c.number, c.interfaceKind), c.read)
            << c.number << " " << c.interfaceKind;
    EXPECT_EQ(TagoSwitchWriteCommand(2, 0x65), Bytes({'^', 'M', 'B', 'S', '2', ',', 0x65}));
    EXPECT_EQ(TagoSwitchWriteCommand(3, 0x7B), Bytes({'^', 'M', 'B', 'S', '3', ',', 0x7B, '\r'}));
    EXPECT_EQ(TagoSwitchApplyCommand(4), Bytes({'^', 'M', 'B', 'A', 0x04, '\r'}));
}

TEST(TagoSwitchFields, MergeIntoTheOtherBits) {
    // Speed keeps the low five bits; 7 in the field reads as the default.
    EXPECT_EQ(WithSpeedIndex(0x1B, 3), 0x7B);
    EXPECT_EQ(WithSpeedIndex(0xFF, 0), 0x1F);
    EXPECT_EQ(SpeedIndexOf(0x7B), 3);
    EXPECT_EQ(SpeedIndexOf(0xE0), 0);
    // Strobe and gap position share switch 4, each read from its own bits only.
    const std::uint8_t strobe3 = static_cast<std::uint8_t>((0x20 & ~kStrobeMask) | StrobeBits(1));
    EXPECT_EQ(strobe3, 0x60);
    EXPECT_EQ(GapPositionOf(strobe3), 1);
    EXPECT_EQ(StrobeIndexOf(0xC0), -1); // no entry for both bits
    EXPECT_EQ(StrobeIndexOf(0xA0), 2);
    EXPECT_EQ(GapPositionOf(0x80), 0);
}

TEST_F(TagoMemorySwitchTest, UpdateReadsKeepsAndApplies) {
    CCommonPort::Instance().interfaceKind = kInterfaceUsb;
    fake.ExpectWrite("^MBR4,3\r\n").Reply(" ");
    fake.ExpectWriteBytes({'^', 'M', 'B', 'S', '4', ',', 0x60, '\r'});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'A', 0x04, '\r'});
    EXPECT_TRUE(UpdateTagoSwitch(kStrobeGapSwitch, kStrobeMask, StrobeBits(1)));

    // No answer to the read: nothing is written over bits nobody knows.
    fake.ExpectWrite("^MBR3,3\r\n");
    EXPECT_FALSE(UpdateTagoSwitch(kSpeedSwitch, kSpeedMask, 0x60));
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoMemorySwitchTest, InfoValueDropsTheLineEnd) {
    fake.ExpectWrite("^PI5,0\r\n").Reply("812\r\n");
    EXPECT_EQ(TagoInfoValue("^PI5,0\r\n"), "812");
    fake.ExpectWrite("^PI5,1\r\n").Reply("\r\n");
    EXPECT_EQ(TagoInfoValue("^PI5,1\r\n"), "0");
    fake.ExpectWrite("^PI5,2\r\n");
    EXPECT_EQ(TagoInfoValue("^PI5,2\r\n"), std::nullopt);
}

} // namespace
} // namespace marlinq::test
