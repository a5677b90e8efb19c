// The bitmap font builder's windows: the font type choice, a build shown in the preview and the
// information panel, the download and the printer commands against the scripted printer, the
// character editor's tables, and the window drawn in German for review by eye.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/BitmapFont.h"
#include "content/ContentFixture.h"
#include "content/ui/FontEditCharDlg.h"
#include "content/ui/FontScrollView.h"
#include "content/ui/FontSelectionDlg.h"
#include "content/ui/TtfBmpConverterDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>

namespace marlinq::test {
namespace {

// Adds to ContentFixture, whose fake and folder the tests use; uiPrompts collects the windows' own
// prompts so tests can count them by number.
class BitmapFontWindowTest : public ContentFixture {
protected:
    // Only family and points are set; every other field keeps BitmapFontChoice's defaults.
    BitmapFontChoice DejaVu(int points) {
        BitmapFontChoice choice;
        choice.family = "DejaVu Sans";
        choice.points = points;
        return choice;
    }
    // Runs the event loop in 20 ms slices until done() holds or 20 seconds pass, then tests done()
    // once more so a condition met on the last slice still counts.
    static bool WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    RecordingPrompts uiPrompts;
};

TEST_F(BitmapFontWindowTest, FontTypeChoiceEnablesTheToolsThatExist) {
    // The registry is a process-wide singleton, so the vector tool's factory is saved here and
    // restored at the end to leave later tests as they were.
    auto& registry = ui::ToolRegistry::Instance();
    ASSERT_TRUE(registry.Has(QStringLiteral("CFontSelectionDlg")));
    ASSERT_TRUE(registry.Has(QStringLiteral("CTTFBmpConverterDlg")));
    const ui::ToolFactory vector = registry.Factory(QStringLiteral("CTtfConvertDlg"));
    // First with the vector tool unregistered, then with a plain QDialog factory registered: the
    // vector button must be enabled exactly when the tool exists, while the bitmap button is
    // enabled both times.
    for (const bool registered : {false, true}) {
        if (registered)
            registry.Register(QStringLiteral("CTtfConvertDlg"),
                              [](QWidget* p) { return std::make_unique<QDialog>(p); });
        else
            registry.Unregister(QStringLiteral("CTtfConvertDlg"));
        auto dialog = registry.Create(QStringLiteral("CFontSelectionDlg"), nullptr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Font Type Select");
        EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("bitmapFont"))->isEnabled());
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("vectorFont"))->isEnabled(), registered);
    }
    // The test's factory is removed, and the saved one is put back only if it tests true, so a
    // tool that was absent before stays absent.
    registry.Unregister(QStringLiteral("CTtfConvertDlg"));
    if (vector)
        registry.Register(QStringLiteral("CTtfConvertDlg"), vector);
}

TEST_F(BitmapFontWindowTest, BuildShowsThePreviewAndRebuildsForAnotherCodePage) {
    CTTFBmpConverterDlg dialog;
    auto* codePage = dialog.ControlAs<QComboBox>(1152);
    // Before any font is taken, the code-page combo and control 1203 are disabled, though the
    // combo already holds its 31 entries.
    EXPECT_FALSE(codePage->isEnabled());
    EXPECT_EQ(codePage->count(), 31);
    EXPECT_FALSE(dialog.Control(1203)->isEnabled());
    // A choice with no family name is refused with 285 and exactly one prompt of that number; the
    // DejaVu choice then returns 0 and starts a build that is awaited next.
    EXPECT_EQ(dialog.TakeFont(BitmapFontChoice{"", 12}), 285);
    EXPECT_EQ(uiPrompts.Count(285), 1);
    ASSERT_EQ(dialog.TakeFont(DejaVu(12)), 0);
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    EXPECT_TRUE(codePage->isEnabled());
    EXPECT_TRUE(dialog.Control(1203)->isEnabled());
    EXPECT_EQ(dialog.ControlAs<QPushButton>(1185)->text(), "DejaVu Sans(12 Pt.)");
    // At the starting code page the engine holds 224 glyphs, and the builder's default space width
    // shows both in the information lines and in spin box 1224, which stays disabled.
    EXPECT_EQ(dialog.Builder().Engine().GlyphCount(), 224);
    const int space = dialog.Builder().DefaultSpaceWidth();
    EXPECT_GT(space, 0);
    EXPECT_EQ(dialog.Information()->Lines(), (QStringList{"DejaVu Sans", "12 Pt.", "Kerning: 0 px",
                                                          QStringLiteral("Space Width: %1 px").arg(space)}));
    EXPECT_EQ(dialog.Preview()->PageCount(), 7);
    EXPECT_EQ(dialog.ControlAs<QSpinBox>(1224)->value(), space);
    EXPECT_FALSE(dialog.ControlAs<QSpinBox>(1224)->isEnabled());

    // Changing the code page rebuilds by itself with no OnApply; this one gives 255 glyphs and
    // font data whose first byte is 1.
    codePage->setCurrentIndex(29); // VISCII
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    EXPECT_EQ(dialog.Builder().Engine().GlyphCount(), 255);
    EXPECT_EQ(dialog.Builder().Engine().FontData().front(), 1);

    // Own kerning: untick, type, apply.
    dialog.ControlAs<QCheckBox>(1226)->setChecked(false);
    // Control 1221 becomes enabled once the value is typed and is disabled again after OnApply's
    // rebuild puts kerning 4 in use; re-ticking 1226 rebuilds with kerning 0.
    dialog.ControlAs<QSpinBox>(1220)->setValue(4);
    EXPECT_TRUE(dialog.Control(1221)->isEnabled());
    dialog.OnApply();
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    EXPECT_EQ(dialog.Builder().KerningInUse(), 4);
    EXPECT_FALSE(dialog.Control(1221)->isEnabled());
    dialog.ControlAs<QCheckBox>(1226)->setChecked(true); // back to the defaults: rebuilt
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    EXPECT_EQ(dialog.Builder().KerningInUse(), 0);
}

TEST_F(BitmapFontWindowTest, DownloadSendsTheStreamThenNamesTheFont) {
    CTTFBmpConverterDlg dialog;
    ASSERT_EQ(dialog.TakeFont(DejaVu(8)), 0);
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    dialog.SetSaveName(QStringLiteral("B"));
    // The expected bytes come from the builder's own Stream for the name B and are queued as
    // 4096-byte writes with the remainder last, e.g. a 10000-byte stream gives 4096, 4096 and
    // 1808.
    const auto stream = dialog.Builder().Stream("B");
    ASSERT_EQ(stream[0], 'D');
    for (std::size_t at = 0; at < stream.size(); at += 4096)
        fake.ExpectWriteBytes(
            Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                  stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + 4096))));
    dialog.OnDownload();
    // Sending is already true when OnDownload returns, so the send goes on asynchronously and
    // WaitUntil drives the event loop until it ends.
    EXPECT_TRUE(dialog.Sending());
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Sending(); }));
    EXPECT_TRUE(fake.ScriptDone());
    // One prompt 237 after the send, and name field 1205 shows the saved name.
    EXPECT_EQ(uiPrompts.Count(237), 1);
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1205)->text(), "B");

    // Test print of the font chosen here, on a family-101 printer: A C A D, then the length back.
    const std::string n = "B";
    // The expected text comes from the same BitmapFontTestPrint helper with family 101, the saved
    // name, the sample sentence and the pixel height; each write is queued before its command so
    // the script order matches the send order.
    const std::string text =
        BitmapFontTestPrint({101, false}, true, n, "The quick brown fox jumps over the lazy dog.",
                            dialog.Builder().PixelHeight());
    fake.ExpectWrite(text);
    fake.ExpectWrite("SL600,20,C\r\n");
    dialog.OnTestPrint();
    fake.ExpectWrite("\r\nDD'B'\r\n");
    dialog.OnRemove();
    fake.ExpectWrite("DI\r\n");
    dialog.OnPrintList();
    uiPrompts.answer = false; // the chart's question answered "no": nothing sent
    dialog.OnPrintChart();
    // Exactly one question is asked, naming the code range and the 224 glyphs; with no write
    // queued for the chart, ScriptDone confirms nothing more was sent.
    ASSERT_EQ(uiPrompts.questions.size(), 1u);
    EXPECT_TRUE(uiPrompts.questions[0].contains("0x20 ~ 0xFF, 224")) << uiPrompts.questions[0].toStdString();
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(BitmapFontWindowTest, RefusedNamesSendNothing) {
    CTTFBmpConverterDlg dialog;
    // Before any name is set, test print, chart and remove each raise prompt 357; a name
    // containing a slash is refused the same way, making four, and nothing is written.
    dialog.OnTestPrint();
    dialog.OnPrintChart();
    dialog.OnRemove();
    EXPECT_EQ(uiPrompts.Count(357), 3);
    dialog.ControlAs<QLineEdit>(1205)->setText(QStringLiteral("a/b"));
    dialog.OnRemove();
    EXPECT_EQ(uiPrompts.Count(357), 4);
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(BitmapFontWindowTest, CharacterEditorWritesTheTablesAndTheRefreshKeepsThem) {
    CTTFBmpConverterDlg dialog;
    ASSERT_EQ(dialog.TakeFont(DejaVu(10)), 0);
    ASSERT_TRUE(dialog.WaitForBuild(20000));
    GlyphRenderer& engine = dialog.Builder().Engine();
    const int height = dialog.Builder().PixelHeight();
    {
        // The editor opens on A and B with the pixel height, fit on and shift 0.
        CFontEditCharDlg editor(engine, {U'A', U'B'});
        EXPECT_EQ(editor.Opened(), (GlyphEditValues{height, true, 0}));
        editor.findChild<QSpinBox*>(QStringLiteral("shift"))->setValue(-3);
        EXPECT_FALSE(editor.findChild<QCheckBox*>(QStringLiteral("fit"))->isEnabled());
        editor.accept();
        EXPECT_TRUE(editor.Changed());
    }
    // Accepting stores for A the height, fit off and the shift of -3, and overrides are now in
    // use.
    EXPECT_EQ(engine.GetOverride(U'A'), (GlyphRenderer::Override{height, false, -3}));
    EXPECT_TRUE(engine.OverridesInUse());
    {
        // Accepting without touching anything reports no change.
        CFontEditCharDlg unchanged(engine, {U'A'});
        unchanged.accept();
        EXPECT_FALSE(unchanged.Changed());
    }
    // A refresh keeps the stored override as it is, shift and all.
    ASSERT_TRUE(dialog.Builder().StartRefresh());
    engine.Wait();
    EXPECT_EQ(engine.GetOverride(U'A').shift, -3);
    EXPECT_TRUE(engine.OverridesInUse());
    ASSERT_TRUE(dialog.Builder().StartBuild()); // a build starts again from fitted glyphs
    engine.Wait();
    EXPECT_TRUE(engine.GetOverride(U'A').fit);
    // The rebuild turns fit back on but keeps the shift of -3.
    EXPECT_EQ(engine.GetOverride(U'A').shift, -3);
}

// Loads the German pack from the build tree and saves the converter, the editor and the font type
// window as PNGs in MARLINQ_RENDER_DIR when set, else in the fixture's folder; the translator is
// removed at the end.
TEST_F(BitmapFontWindowTest, RenderInGerman) {
    QTranslator pack;
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString out =
        chosen.isEmpty() ? QString::fromStdString(folder.Root()) : QString::fromLocal8Bit(chosen);
    QDir().mkpath(out);
    {
        CTTFBmpConverterDlg dialog;
        dialog.show();
        ASSERT_EQ(dialog.TakeFont(DejaVu(14)), 0);
        ASSERT_TRUE(dialog.WaitForBuild(20000));
        // Processing events lets the shown window lay out and paint before grab() copies it.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("TTF-zu-Bitmapschrift-Konverter"));
        EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/bitmap_font_converter_de.png")));
        // The editor opens on the glyph g of the font just built.
        CFontEditCharDlg editor(dialog.Builder().Engine(), {U'g'});
        editor.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor.grab().save(out + QStringLiteral("/bitmap_font_edit_de.png")));
    }
    {
        CFontSelectionDlg selection;
        selection.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(selection.grab().save(out + QStringLiteral("/font_type_select_de.png")));
    }
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
