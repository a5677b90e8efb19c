// The label preview pane on its own and in the windows that carry it; each drawn in German to a PNG
// (in MARLINQ_RENDER_DIR when set) for review by eye.
#include "app/ui/CommunicationDlg.h"
#include "app/ui/FindReplaceDlg.h"
#include "content/ui/LabelPreviewPane.h"
#include "content/ui/TwobytesCodeDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Pictures go to MARLINQ_RENDER_DIR when set, otherwise to a fixed folder under the temp path;
// mkpath creates it if absent.
QString OutputFolder() {
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString out = chosen.isEmpty() ? QDir::tempPath() + QStringLiteral("/marlinq-preview-pane")
                                         : QString::fromLocal8Bit(chosen);
    QDir().mkpath(out);
    return out;
}

TEST(LabelPreviewPane, ShowsEachLabelAtTheChosenZoomAndCountsWhatItDidNotUnderstand) {
    LabelPreviewPane pane;
    pane.resize(500, 400);
    pane.show();
    // Two 300 x 200 labels; the second holds ^QQ, which the preview does not understand, and ^PQ3
    // for three copies.
    pane.ShowCommands(
        "^XA^PW300^LL200^FO10,10^GB100,100,100^FS^XZ^XA^PW300^LL200^FO0,0^GB10,10,10^FS^QQ^PQ3^XZ", 203);
    QCoreApplication::processEvents();
    ASSERT_EQ(pane.Result().labels.size(), 2u);
    auto* label = pane.findChild<QSpinBox*>(QStringLiteral("previewLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // The label spin box appears only with more than one label, its maximum being the label count.
    EXPECT_EQ(label->maximum(), 2);
    struct Zoom {
        int index;
        double scale;
    };
    // Zoom indices 1 to 4 are fixed scales; index 3 draws the 300 x 200 label at 600 x 400.
    for (const Zoom z : {Zoom{1, 0.5}, Zoom{2, 1.0}, Zoom{3, 2.0}, Zoom{4, 4.0}}) {
        pane.SetZoomIndex(z.index);
        EXPECT_DOUBLE_EQ(pane.Scale(), z.scale);
        EXPECT_EQ(pane.Picture()->pixmap().size(),
                  QSize(static_cast<int>(300 * z.scale), static_cast<int>(200 * z.scale)));
    }
    // Actual size follows the printer's dpi: a 600 dpi label is drawn at half the 300 dpi one's scale.
    pane.SetZoomIndex(5);
    const double at203 = pane.Scale();
    pane.ShowCommands("^XA^FO0,0^GB10,10,10^FS^XZ", 600);
    EXPECT_NEAR(pane.Scale() * 600, at203 * 203, 1e-6);
    // The two labels are shown again at 203 dpi so the second one's status can be checked.
    pane.ShowCommands(
        "^XA^PW300^LL200^FO10,10^GB100,100,100^FS^XZ^XA^PW300^LL200^FO0,0^GB10,10,10^FS^QQ^PQ3^XZ", 203);
    // Label 1 is the second label, whose status counts the ^PQ3 copies and the one ^QQ, named in
    // the tooltip.
    pane.SetCurrentLabel(1);
    EXPECT_TRUE(pane.Status()->text().contains(QStringLiteral("3 copies")))
        << pane.Status()->text().toStdString();
    EXPECT_TRUE(pane.Status()->text().contains(QStringLiteral("1 commands not understood")));
    EXPECT_TRUE(pane.Status()->toolTip().contains(QStringLiteral("^QQ not understood")));
    // Fit keeps the whole label inside the pane.
    pane.SetZoomIndex(0);
    EXPECT_LE(pane.Picture()->width(), 500);
    // Empty commands hide the label chooser and show a text in place of a picture.
    pane.ShowCommands("", 203);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(pane.Picture()->text(), QStringLiteral("Nothing to print"));
}

TEST(LabelPreviewPane, WindowsPreviewWhatTheyWouldSendInGerman) {
    QTranslator pack;
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    const QString out = OutputFolder();
    {
        CCommunicationDlg dialog;
        dialog.show();
        // One label with a text, a barcode and a line; it must preview with no warnings and its
        // status in German.
        dialog.SendBox()->setPlainText(
            QStringLiteral("^XA\n^FO40,40^A0N,60,60^FDMarlinq^FS\n^FO40,120^BY2^BCN,80,Y,N,N^FD12345^FS\n^"
                           "FO40,260^GB300,4,4^FS\n^XZ"));
        dialog.UpdatePreview();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialog.Preview()->Result().labels.size(), 1u);
        EXPECT_TRUE(dialog.Preview()->Result().warnings.empty());
        EXPECT_TRUE(dialog.Preview()->Status()->text().contains(QStringLiteral("Punkte")));
        EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/communication_preview_de.png")));
    }
    {
        CTwobytesCodeDlg chart;
        chart.show();
        // The code chart's preview must produce at least one label.
        chart.OnPreview();
        QCoreApplication::processEvents();
        EXPECT_GE(chart.Preview()->Result().labels.size(), 1u);
        EXPECT_TRUE(chart.grab().save(out + QStringLiteral("/code_chart_preview_de.png")));
    }
    // Removing the translator keeps later tests in English.
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
