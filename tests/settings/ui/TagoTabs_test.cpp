/*
 * Drives the settings tabs and label dialogs against the fixture's scripted fake port. Each test
 * queues the writes it expects, in order, with their replies, then clicks buttons or sets
 * controls. It then checks three things: which replies filled which controls, which controls a
 * read enabled, and which texts were collected in uiPrompts. ScriptDone confirms that every queued
 * write was sent, so a missing or extra command fails the test.
 */
#include "app/ui/RecordingPrompts.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/TagoHardwareTab.h"
#include "settings/ui/TagoLabelDialogs.h"
#include "settings/ui/TagoPowerTab.h"
#include "settings/ui/TagoPrintPageTab.h"
#include "settings/ui/TagoSerialTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace marlinq::test {
namespace {

// Every test starts from the same printer model. Its numbers drive the unit conversions and range
// limits checked below.
class TagoTabsTest : public SettingsFixture {
protected:
    // 203 dots per inch and a maxWidth of 832 give the inch limit 832 / 203 ≈ 4.098, which is
    // shown as 4.10. The width reply of 812 dots becomes 812 / 203 = 4.00 inches.
    TagoTabsTest() {
        PrinterModel& p = UsePrinter(1, u"KR-T420");
        p.dpi = 203;
        p.maxWidth = 832;
        p.maxLength = 2400;
        p.speedList = u"2,3,4";
    }
    // A missing child records a non-fatal failure naming the widget and returns null, so the test
    // goes on and fails at its first use.
    template <typename T> T* Find(QWidget* root, const QString& name) {
        T* w = root->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Collects every message text the pages show, in order. The tests read the last entries to see
    // the outcome of a set.
    RecordingPrompts uiPrompts;
};

// Edits and set buttons start disabled and stay so until a successful read fills them.
TEST_F(TagoTabsTest, PrintPageReadsEnablesAndWritesOneSetting) {
    CPrinterPageSetting tab;
    QLineEdit* width = tab.Edit(TagoPrintPage::Width);
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(tab.SetButton(TagoPrintPage::Width)->isEnabled());
    EXPECT_EQ(tab.Caption(TagoPrintPage::Width)->text(), "Paper Width(dots):");

    // Replies are consumed in queue order, so this list fixes both the order in which the Get
    // button sends its reads and the value each control receives.
    fake.ExpectWrite("^PI5,0\r\n").Reply("812\r\n");
    fake.ExpectWrite("^PI5,1\r\n").Reply("1218\r\n");
    fake.ExpectWrite("^PI5,2\r\n").Reply("24\r\n");
    fake.ExpectWrite("^PI5,3\r\n").Reply("0\r\n");
    fake.ExpectWrite("^PI5,4\r\n").Reply("0\r\n");
    fake.ExpectWrite("^PI4,1\r\n").Reply("10\r\n");
    fake.ExpectWrite("^MBR4,2\r\n").ReplyBytes({0xE0}); // strobe bits of no entry, gap upper
    fake.ExpectWrite("^MBR3,2\r\n").ReplyBytes({0x40});
    fake.ExpectWrite("^SA\r\n").Reply("-012\r\n");
    fake.ExpectWrite("^PI4,2\r\n");
    fake.ExpectWrite("^PI4,2\r\n");
    fake.ExpectWrite("^PI4,2\r\n"); // three attempts, then the failure message
    // After the failed tear-off read, the tab sends this read a second time and gets the same
    // reply.
    fake.ExpectWrite("^MBR4,2\r\n").ReplyBytes({0xE0});
    Find<QPushButton>(&tab, "getButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    // Only the tear-off failure is reported; the reads that succeeded add no message.
    EXPECT_EQ(uiPrompts.texts, std::vector<QString>{"Getting tear-off/cutting position is failed"});
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->text(), "812");
    // The field whose read failed stays disabled even though the other fields were filled.
    EXPECT_FALSE(tab.Edit(TagoPrintPage::TearOff)->isEnabled());
    EXPECT_EQ(Find<QComboBox>(&tab, "speed")->currentText(), "3");
    EXPECT_EQ(Find<QComboBox>(&tab, "gapPosition")->currentIndex(), 1);
    const auto strobes = tab.findChildren<QRadioButton*>(QStringLiteral("strobe"));
    EXPECT_EQ(strobes.size(), 3);
    for (QRadioButton* strobe : strobes)
        EXPECT_FALSE(strobe->isChecked()); // bits of no entry select none

    // Switching to inches rewrites the shown value and the captions. 812 dots at 203 dpi shows as
    // "4.00".
    tab.UnitChoice()->setCurrentIndex(1);
    EXPECT_EQ(width->text(), "4.00");
    EXPECT_EQ(tab.Caption(TagoPrintPage::Offset)->text(), "Print Offset(inch):");

    // 4.2 is above the 4.10 limit, so no write is queued or sent. The range message comes first,
    // then the failure message.
    width->setText("4.2");
    tab.SetButton(TagoPrintPage::Width)->click();
    EXPECT_EQ(uiPrompts.texts.back(), "Setting paper width is failed");
    EXPECT_EQ(uiPrompts.texts[uiPrompts.texts.size() - 2], "Please enter a value between 0.00 and 4.10");
    width->setText("4");
    // This write ends with CR alone, unlike the reads above.
    fake.ExpectWrite("^MBU0,812\r");
    // 4 inches × 203 dpi = 812 dots, the value sent in this write.
    tab.SetButton(TagoPrintPage::Width)->click();
    EXPECT_EQ(uiPrompts.texts.back(), "Setting paper width is successful");
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoTabsTest, SerialPowerAndHardwarePages) {
    // Sets the interface kind on a shared singleton before the serial page is built; the page is
    // created after this line.
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    CSerialSetting serial;
    auto* baud = Find<QComboBox>(&serial, "baudRate");
    EXPECT_FALSE(baud->isEnabled());
    // A single reply byte fills both the baud and handshake combos.
    fake.ExpectWrite("^MBR2,1").ReplyBytes({0x21});
    Find<QPushButton>(&serial, "getButton")->click();
    EXPECT_TRUE(baud->isEnabled());
    EXPECT_EQ(baud->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(&serial, "handshake")->currentIndex(), 1);
    // Defaults are restored locally; no write is queued, and the final ScriptDone would fail if
    // one were sent.
    Find<QPushButton>(&serial, "defaultButton")->click();
    EXPECT_EQ(baud->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(&serial, "handshake")->currentText(), "Hardware");

    CUserSetting_TAGO_PowerTab power;
    auto* time = Find<QLineEdit>(&power, "powerSaveTime");
    fake.ExpectWrite("^MBP\r\n").ReplyBytes(H("01 1E 0D 0A"));
    Find<QPushButton>(&power, "getButton")->click();
    EXPECT_EQ(time->text(), "30");
    EXPECT_TRUE(time->isEnabled());
    // Mode 0 disables the time field but keeps its text, and that text is still written below.
    Find<QComboBox>(&power, "powerSaveMode")->setCurrentIndex(0);
    EXPECT_FALSE(time->isEnabled());
    fake.ExpectWrite("^MBZ0,30\r\n");
    Find<QPushButton>(&power, "setButton")->click();

    CHardwareInfoSetting hardware;
    EXPECT_TRUE(hardware.Field(TagoHardwarePage::PrinterId)->isHidden());
    QLineEdit* serialNumber = hardware.Field(TagoHardwarePage::UsbSerial);
    serialNumber->setFocus();
    // Typing 17 characters keeps only the first 16 and records the length message.
    QTest::keyClicks(serialNumber, "12345678901234567");
    EXPECT_EQ(serialNumber->text(), "1234567890123456");
    EXPECT_EQ(uiPrompts.texts.back(), "Serial number string can't be more than 16 characters.");
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoTabsTest, LabelDialogsKeepTheirValues) {
    TagoLabelSetting label;
    {
        // The dialog lives only in this block; what it writes into label must outlast it.
        CLabelSetting dialog(label);
        // In dots the numbers show fractions, such as 812.8 and 40.64, rather than whole dots.
        dialog.OnUnit(TagoLabelSetting::Dots);
        EXPECT_DOUBLE_EQ(dialog.Number(0)->value(), 812.8);
        EXPECT_DOUBLE_EQ(dialog.Number(2)->value(), 40.64);
        dialog.OnInsert();
    }
    EXPECT_TRUE(label.inserted);
    // The lines carry whole dots and drop the fraction instead of rounding: 812.8 gives SW812, not
    // 813, and 40.64 gives 40.
    EXPECT_EQ(label.Lines(), (std::vector<std::string>{"SW812", "SL1219,24,G", "SM40,40"}));
    // A new dialog on the same settings shows the stored fractional value 1219.2, not the whole
    // number from the lines.
    CLabelSetting again(label);
    EXPECT_DOUBLE_EQ(again.Number(1)->value(), 1219.2);

    TagoPrintingSetting printing;
    CPrintingSetting dialog(printing);
    EXPECT_EQ(dialog.DensityShown()->text(), "20");
    dialog.DensitySlider()->setValue(5);
    EXPECT_EQ(dialog.DensityShown()->text(), "15");
    // Closing without inserting leaves inserted false but keeps the density chosen with the
    // slider.
    dialog.OnClose();
    EXPECT_FALSE(printing.inserted);
    EXPECT_EQ(printing.Density(), 15);
}

} // namespace
} // namespace marlinq::test
