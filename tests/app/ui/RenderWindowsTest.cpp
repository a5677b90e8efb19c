// The windows as an operator sees them, against the printer emulator: the main window in Japanese, the
// User Setting Manager's pages in German (after reading the printer) and a TAGO printer's information
// with its temperature. Each is checked for clipped captions and saved as a PNG in the folder named by
// MARLINQ_RENDER_DIR (scripts/render-windows.sh), for review by eye.
#include "RenderFixture.h"
#include "app/ui/CheckPrinterStatusDlg.h"
#include "settings/TagoLabelDialogs.h"
#include "settings/ui/TagoLabelDialogs.h"

namespace {

using RenderWindows = RenderFixture;

TEST_F(RenderWindows, JapaneseMainWindowAndGermanSettingsOfAQxPrinter) {
    UsePack("MQU_Japanese.qm");
    ConnectTo(101);
    EXPECT_EQ(window->ControlAs<QAbstractButton>(1003)->text(), QStringLiteral("接続"));
    ExpectNothingClipped(window.get(), "main window");
    Save(window.get(), QStringLiteral("main-window-ja.png"));

    UsePack("MQU_German.qm");
    RenderSettings(QStringLiteral("settings-de-"), 620, 560);
}

TEST_F(RenderWindows, TagoPrinterInformationWithItsTemperature) {
    UsePack("MQU_German.qm");
    ConnectTo(1);
    CUserSettingDialog dialog(window.get());
    dialog.resize(520, 360);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* info = dialog.findChild<QWidget*>(QStringLiteral("CTAGOPrinterInfoDlg"));
    ASSERT_NE(info, nullptr);
    dialog.Tabs()->setCurrentWidget(info);
    info->findChild<QPushButton*>(QStringLiteral("getButton"))->click();
    const QString temperature = info->findChild<QLabel*>(QStringLiteral("temperature"))->text();
    // The degree sign once, not the code-page reading of its UTF-8 bytes.
    EXPECT_TRUE(temperature.endsWith(QString::fromUtf8(" \u00B0C"))) << temperature.toStdString();
    EXPECT_FALSE(temperature.contains(QChar(0x00C2))) << temperature.toStdString();
    ExpectNothingClipped(&dialog, "TAGO printer information");
    Save(&dialog, QStringLiteral("tago-info-de.png"));
}

TEST_F(RenderWindows, TagoSettingPagesStatusWindowAndLabelDialogs) {
    UsePack("MQU_German.qm");
    ConnectTo(1);
    RenderSettings(QStringLiteral("tago-settings-de-"), 760, 420);

    CCheckPrinterStatusTabDlg status(window.get());
    status.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&status));
    for (int i = 0; i < status.Tabs()->count(); ++i) {
        status.Tabs()->setCurrentIndex(i);
        if (i != 2) // "^ee" wants the serial line
            status.Page(i)->findChild<QPushButton*>(QStringLiteral("testButton"))->click();
        ExpectNothingClipped(&status, "status window");
        Save(&status, QStringLiteral("status-de-%1.png").arg(i));
    }

    marlinq::TagoPrintingSetting printing;
    CPrintingSetting printingDialog(printing, window.get());
    printingDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&printingDialog));
    ExpectNothingClipped(&printingDialog, "printing setting");
    Save(&printingDialog, QStringLiteral("printing-setting-de.png"));
    marlinq::TagoLabelSetting label;
    CLabelSetting labelDialog(label, window.get());
    labelDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&labelDialog));
    ExpectNothingClipped(&labelDialog, "label setting");
    Save(&labelDialog, QStringLiteral("label-setting-de.png"));
}

} // namespace
