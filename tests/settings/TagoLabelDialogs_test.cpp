/*
 * Checks how label size and print quality settings become printer command lines. Sizes are held in
 * the current unit and written as whole dots at eight per millimetre. Only settings marked as
 * applied produce a line. The print test joins the test-label lines with carriage returns and
 * expects them as one write on the fake port.
 */
#include "SettingsFixture.h"
#include "settings/TagoLabelDialogs.h"

namespace marlinq::test {
namespace {

using Lines = std::vector<std::string>;
using TagoPrintingSettingTest = SettingsFixture;

TEST(TagoLabelSetting, DefaultsInDotsAtEightPerMillimetre) {
    TagoLabelSetting s;
    EXPECT_EQ(s.Lines(), (Lines{"SW812", "SL1219,24,G", "SM40,40"}));
    // Switching to dots rescales the stored numbers, so 4 inch becomes 812.8, but the lines still
    // truncate to 812; the unit does not change what is sent.
    s.ChangeUnit(TagoLabelSetting::Dots);
    EXPECT_FLOAT_EQ(s.width, 812.8f);
    EXPECT_FLOAT_EQ(s.length, 1219.2f);
    EXPECT_FLOAT_EQ(s.marginX, 40.64f);
    EXPECT_FLOAT_EQ(s.marginY, 40.64f);
    EXPECT_EQ(s.Lines(), (Lines{"SW812", "SL1219,24,G", "SM40,40"}));
    s.ChangeUnit(TagoLabelSetting::Mm);
    EXPECT_NEAR(s.width, 101.6f, 1e-3);
    s.ChangeUnit(TagoLabelSetting::Inch);
    EXPECT_NEAR(s.width, 4.0f, 1e-5);

    struct Case {
        int media;
        bool width, length, margin;
        Lines lines;
    };
    // Each case keeps 101.6 mm by 152.4 mm, which is 812.8 by 1219.2 dots. Continuous media sends
    // a gap of 0, black mark keeps 24 with B, and with nothing applied no line is sent.
    const Case cases[] = {
        {TagoLabelSetting::Continuous, false, true, false, {"SL1219,0,C"}},
        {TagoLabelSetting::BlackMark, true, true, false, {"SW812", "SL1219,24,B"}},
        {TagoLabelSetting::Gap, false, false, false, {}},
    };
    TagoLabelSetting m;
    m.unit = TagoLabelSetting::Mm;
    m.width = 101.6f;
    m.length = 152.4f;
    for (const Case& c : cases) {
        m.media = c.media;
        m.widthApply = c.width;
        m.lengthApply = c.length;
        m.marginApply = c.margin;
        EXPECT_EQ(m.Lines(), c.lines);
    }
}

TEST_F(TagoPrintingSettingTest, TestLabelCarriesOnlyAppliedSettings) {
    TagoPrintingSetting s;
    EXPECT_EQ(s.Lines(), (Lines{"SS3", "SD20", "SOT"}));
    s.speedApply = false;
    s.directionApply = false;
    // With speed and direction no longer applied, only density remains, and slider position 5
    // gives SD15 where the default gave SD20.
    s.sliderPosition = 5;
    EXPECT_EQ(s.Lines(), Lines{"SD15"});
    // The test label puts each applied setting's description row before its command at a fixed
    // height, so density stays at y=250 even when the speed row is absent.
    std::string sent;
    for (const std::string& line : s.TestPrintLines())
        sent += line + "\r";
    EXPECT_EQ(sent, "T100,100,3,1,1,0,0,N,N,'Printer Setting Test'\r"
                    "T100,150,3,1,1,0,0,N,N,'============================='\r"
                    "T100,250,3,1,1,0,0,N,N,'Density(0~20)      : 15'\r"
                    "SD15\r"
                    "T100,350,3,1,1,0,0,N,N,'============================='\r"
                    "BD150,500,495,750,B,15\rBD200,550,300,700,S,30\rBD430,550,330,700,S,30\r\rP1\r");
    fake.ExpectWrite(sent);
    EXPECT_TRUE(s.TestPrint());

    TagoPrintingSetting all;
    all.direction = 1;
    all.speed = 0;
    const Lines lines = all.TestPrintLines();
    EXPECT_EQ(lines[2], "T100,200,3,1,1,0,0,N,N,'Printing Speed     : 2.5 ips'");
    EXPECT_EQ(lines[3], "SS0");
    EXPECT_EQ(lines[6], "T100,300,3,1,1,0,0,N,N,'Printing Direction : SOB'");
    EXPECT_EQ(lines[7], "SOB");
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
