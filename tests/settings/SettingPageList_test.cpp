/*
 * Checks that SettingPagesFor turns a printer record into the ordered list of settings pages, and
 * that a null record yields none.
 */
#include "app/PrinterModel.h"
#include "settings/SettingPageList.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

using P = SettingPage;

TEST(SettingPageList, PagesFollowThePrinterRecord) {
    struct Case {
        const char* what;
        int family;
        const char16_t* model;
        int hasClock, hasMp3, hasSerialTab, hasPowerSave;
        std::vector<P> expected;
    };
    // The last case has hasSerialTab 2, whose bit 0 is clear, so TagoInterface is dropped, and
    // hasPowerSave 0 drops TagoPower as well.
    const Case cases[] = {
        {"QX label printer with clock",
         101,
         u"KR-D420",
         1,
         0,
         1,
         0,
         {P::QxInterface, P::QxBasic, P::QxAdvanced, P::QxClock, P::Language, P::QxOthers}},
        {"KR-M710_LABEL",
         101,
         u"KR-M710_LABEL",
         0,
         1,
         1,
         0,
         {P::QxInterface, P::QxBasic, P::QxAdvanced, P::Language, P::QxPower, P::QxMp3, P::QxEmulation,
          P::QxOthers}},
        {"mobile printer",
         201,
         u"KR-M420",
         1,
         0,
         1,
         0,
         {P::QxInterface, P::QxBasic, P::QxAdvanced, P::QxClock, P::Language, P::QxPower, P::QxOthers}},
        {"TAGO printer",
         1,
         u"KR-T420",
         1,
         0,
         1,
         1,
         {P::TagoInterface, P::Language, P::TagoPrintPage, P::TagoHardwareInfo, P::TagoPower,
          P::TagoPrinterInfo}},
        {"TAGO printer without interface page (only bit 0 counts)",
         1,
         u"KR-T520",
         1,
         0,
         2,
         0,
         {P::Language, P::TagoPrintPage, P::TagoHardwareInfo, P::TagoPrinterInfo}},
    };
    // Each case fills a fresh PrinterModel and compares the whole ordered list, so a page out of
    // place fails as surely as a missing one.
    for (const Case& c : cases) {
        PrinterModel p;
        p.family = c.family;
        // qxSettings is 0 only for family 1, the TAGO cases, and 1 otherwise, as SettingsFixture
        // does.
        p.qxSettings = c.family == 1 ? 0 : 1;
        p.modelName = p.catalogueName = c.model;
        p.hasClock = c.hasClock;
        p.hasMp3 = c.hasMp3;
        p.hasSerialTab = c.hasSerialTab;
        p.hasPowerSave = c.hasPowerSave;
        EXPECT_EQ(SettingPagesFor(&p), c.expected) << c.what;
    }
    EXPECT_TRUE(SettingPagesFor(nullptr).empty());
    // Titles come back as stored, with the doubled ampersand and the trailing spaces.
    EXPECT_STREQ(SettingPageTitle(P::TagoPrintPage), "Print && Page        ");
}

} // namespace
} // namespace marlinq
