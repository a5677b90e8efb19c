/*
 * Builds the bitmap-font converter window and runs its font builds. The window has a font area
 * (font choice, code page, kerning and space width, paged glyph preview, information panel) and a
 * printer area (save name, download, PRN file, printer actions). A new font, code page, Apply or
 * Default change calls StartBuild. StartBuild copies the widget settings into the builder, starts
 * it and starts a 200 ms poll timer. OnBuildPoll waits for the builder to go idle, then ShowBuilt
 * fills the preview and information panel. Building() covers both the builder's work and the
 * polling window, and UpdateEnabled keys the controls off it and the send flag.
 */
#include "content/ui/TtfBmpConverterDlg.h"

#include "app/PrinterModel.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/CharMaps.h"
#include "content/ui/FontEditCharDlg.h"
#include "content/ui/FontScrollView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

namespace {

int PrinterDpi() {
    // Without a current printer the builder assumes 203 dpi.
    return marlinq::currentPrinter ? marlinq::currentPrinter->dpi : 203;
}

// Family 201 printers and the KR-M710_LABEL take any typed name; the others name their bitmap fonts
// with one letter.
bool TypedSaveName() {
    const marlinq::PrinterModel* printer = marlinq::currentPrinter.get();
    // Any other printer, or no printer at all, gets the A–Z letter combo instead of the free text
    // field.
    return printer && (printer->family == 201 || printer->modelName == kvx::XStringW(u"KR-M710_LABEL"));
}

} // namespace

// The printer's dpi is read once here for the builder, so the dialog keeps it for its whole life.
CTTFBmpConverterDlg::CTTFBmpConverterDlg(QWidget* parent)
    : CKVXDialog(302, parent), m_builder(PrinterDpi()),
      m_testString(QString::fromLatin1(marlinq::BitmapFontBuilder::kDefaultTestString)) {
    setWindowTitle(UiText("TTF to Bitmap Font Converter"));
    setObjectName(QStringLiteral("CTTFBmpConverterDlg"));
    // The poll timer is only created here; it is started by StartBuild and stopped by OnBuildPoll
    // or reject.
    m_poll = new QTimer(this);
    m_poll->setInterval(200);
    connect(m_poll, &QTimer::timeout, this, &CTTFBmpConverterDlg::OnBuildPoll);

    auto* close = new QPushButton(UiText("CLOSE"), this);
    SetResourceId(close, 2);
    close->setAutoDefault(false);
    // Close goes through the overridden reject, which ignores the click while a download is
    // sending.
    connect(close, &QPushButton::clicked, this, &CTTFBmpConverterDlg::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildFontArea(), 3);
    columns->addWidget(BuildPrinterArea(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);
    // With no font chosen yet, this leaves the code page, Download and Save as File disabled.
    UpdateEnabled();
}

// The download thread must be joined before the std::thread member is destroyed, or std::terminate
// is called. The builder's engine is then stopped as well.
CTTFBmpConverterDlg::~CTTFBmpConverterDlg() {
    JoinWorker();
    m_builder.Engine().Stop();
}

QWidget* CTTFBmpConverterDlg::BuildFontArea() {
    auto* box = new QGroupBox(UiText("Font"), this);
    m_fontButton = new QPushButton(UiText("Open font dialogue"), this);
    SetResourceId(m_fontButton, 1185);
    m_fontButton->setAutoDefault(false);
    connect(m_fontButton, &QPushButton::clicked, this, &CTTFBmpConverterDlg::OnOpenFontDialog);
    m_codePage = new QComboBox(this);
    SetResourceId(m_codePage, 1152);
    m_codePage->setObjectName(QStringLiteral("codePage"));
    const QStringList pages = marlinq::ui::LoadResourceList(345);
    // Only the first kCharMapCount names are added, so any combo index stays below kCharMapCount
    // and can index kCharMaps.
    m_codePage->addItems(pages.mid(0, static_cast<int>(marlinq::kCharMapCount)));
    // A code page change triggers a rebuild only once a font is chosen.
    connect(m_codePage, &QComboBox::currentIndexChanged, this, &CTTFBmpConverterDlg::OnCodePageChanged);
    m_kerning = new QSpinBox(this);
    SetResourceId(m_kerning, 1220);
    m_kerning->setObjectName(QStringLiteral("kerning"));
    // Kerning runs 0–50 and space width 1–255. The minimum of 1 matches the std::max(1, …) clamp
    // used when defaults are restored.
    m_kerning->setRange(0, 50);
    m_space = new QSpinBox(this);
    SetResourceId(m_space, 1224);
    m_space->setObjectName(QStringLiteral("spaceWidth"));
    m_space->setRange(1, 255);
    m_apply = new QPushButton(UiText("Apply"), this);
    SetResourceId(m_apply, 1221);
    m_apply->setAutoDefault(false);
    m_apply->setEnabled(false);
    connect(m_apply, &QPushButton::clicked, this, &CTTFBmpConverterDlg::OnApply);
    m_default = new QCheckBox(UiText("Default"), this);
    SetResourceId(m_default, 1226);
    m_default->setChecked(true);
    connect(m_default, &QCheckBox::toggled, this, &CTTFBmpConverterDlg::OnDefault);
    // Editing either spin box arms Apply only when Default is unticked. The values reach the
    // builder only when StartBuild copies them.
    const auto typed = [this] {
        if (!m_default->isChecked())
            m_apply->setEnabled(true);
    };
    connect(m_kerning, &QSpinBox::valueChanged, this, typed);
    connect(m_space, &QSpinBox::valueChanged, this, typed);

    m_preview = new CDlgScrollView_Font(this);
    SetResourceId(m_preview, 1187);
    auto* up = new QPushButton(QStringLiteral("\u2191"), this);
    SetResourceId(up, 1190);
    auto* down = new QPushButton(QStringLiteral("\u2193"), this);
    SetResourceId(down, 1191);
    for (QPushButton* b : {up, down}) {
        b->setAutoDefault(false);
        b->setFixedWidth(36);
    }
    m_pageLabel = new QLabel(this);
    SetResourceId(m_pageLabel, 1192);
    m_pageLabel->setObjectName(QStringLiteral("page"));
    // Paging is handled by the preview, which reports back through PageChanged. The label shows
    // pages 1-based, so page 0 of 3 reads "page 1/3".
    connect(up, &QPushButton::clicked, this, [this] { m_preview->SetPage(m_preview->Page() - 1); });
    connect(down, &QPushButton::clicked, this, [this] { m_preview->SetPage(m_preview->Page() + 1); });
    connect(m_preview, &CDlgScrollView_Font::PageChanged, this, [this](int page, int count) {
        m_pageLabel->setText(UiText("page") + QStringLiteral(" %1/%2").arg(page + 1).arg(count));
    });
    // The preview asks for character editing, and OnEditCharacters decides whether a build exists
    // to edit.
    connect(m_preview, &CDlgScrollView_Font::EditRequested, this, &CTTFBmpConverterDlg::OnEditCharacters);
    m_info = new CInformationView(this);
    SetResourceId(m_info, 1186);

    auto* settings = new QGridLayout;
    settings->addWidget(m_fontButton, 0, 0, 1, 4);
    settings->addWidget(new QLabel(UiText("Codepage"), this), 1, 0);
    settings->addWidget(m_codePage, 1, 1, 1, 3);
    settings->addWidget(new QLabel(UiText("Kerning:"), this), 2, 0);
    settings->addWidget(m_kerning, 2, 1);
    // The label text contains a line break, which is removed so it fits one grid cell.
    settings->addWidget(new QLabel(UiText("Space \nWidth:").replace(QLatin1Char('\n'), QString()), this), 2,
                        2);
    settings->addWidget(m_space, 2, 3);
    settings->addWidget(m_default, 3, 0, 1, 2);
    settings->addWidget(m_apply, 3, 3);
    auto* paging = new QVBoxLayout;
    paging->addWidget(up);
    paging->addWidget(m_pageLabel);
    paging->addWidget(down);
    paging->addStretch();
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(m_preview, 1);
    previewRow->addLayout(paging);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(settings);
    layout->addLayout(previewRow, 1);
    layout->addWidget(m_info);
    // Preview and information stay hidden until the first build is shown.
    m_preview->setVisible(false);
    m_info->setVisible(false);
    m_preview->Clear();
    return box;
}

QWidget* CTTFBmpConverterDlg::BuildPrinterArea() {
    auto* panel = new QWidget(this);
    // Helper for the printer area's buttons. Newlines in the text become spaces, and each button
    // gets its resource id so Control(id) can find it. None of them becomes the default button.
    auto button = [this](int id, const char* text, void (CTTFBmpConverterDlg::*action)()) {
        auto* b = new QPushButton(UiText(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), this);
        SetResourceId(b, id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    m_saveNameEdit = new QLineEdit(this);
    SetResourceId(m_saveNameEdit, 1201);
    m_saveNameEdit->setObjectName(QStringLiteral("saveName"));
    m_saveNameCombo = new QComboBox(this);
    SetResourceId(m_saveNameCombo, 1153);
    m_saveNameCombo->setObjectName(QStringLiteral("saveLetter"));
    for (char c = 'A'; c <= 'Z'; ++c)
        m_saveNameCombo->addItem(QString(QLatin1Char(c)));
    // Only one save-name widget is visible, chosen once here from the current printer; SaveName
    // reads whichever one is visible.
    const bool typedName = TypedSaveName();
    m_saveNameEdit->setVisible(typedName);
    m_saveNameCombo->setVisible(!typedName);
    m_progress = new QProgressBar(this);
    SetResourceId(m_progress, 1154);
    // The bar stays empty at 0 of 1 until the first progress callback sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_fontName = new QLineEdit(this);
    SetResourceId(m_fontName, 1205);
    m_fontName->setObjectName(QStringLiteral("fontName"));

    auto* download = new QGroupBox(UiText("Download"), this);
    auto* downloadGrid = new QGridLayout(download);
    downloadGrid->addWidget(new QLabel(UiText("Save Name:"), this), 0, 0);
    downloadGrid->addWidget(m_saveNameEdit, 0, 1);
    downloadGrid->addWidget(m_saveNameCombo, 0, 2);
    downloadGrid->addWidget(button(1203, "Download", &CTTFBmpConverterDlg::OnDownload), 1, 0, 1, 3);
    downloadGrid->addWidget(button(1208, "Save as File", &CTTFBmpConverterDlg::OnSaveAsFile), 2, 0, 1, 3);
    downloadGrid->addWidget(m_progress, 3, 0, 1, 3);
    downloadGrid->setColumnStretch(1, 1);
    downloadGrid->setColumnStretch(2, 1);

    auto* printer = new QGroupBox(UiText("Printer"), this);
    auto* printerGrid = new QGridLayout(printer);
    printerGrid->addWidget(button(1204, "Print saved font list", &CTTFBmpConverterDlg::OnPrintList), 0, 0, 1,
                           2);
    printerGrid->addWidget(button(1209, "Edit test string", &CTTFBmpConverterDlg::OnEditTestString), 1, 0, 1,
                           2);
    printerGrid->addWidget(new QLabel(UiText("Font Name:"), this), 2, 0);
    printerGrid->addWidget(m_fontName, 2, 1);
    printerGrid->addWidget(button(1206, "Print\ntest string", &CTTFBmpConverterDlg::OnTestPrint), 3, 0, 1, 2);
    printerGrid->addWidget(button(1230, "Print\nall character", &CTTFBmpConverterDlg::OnPrintChart), 4, 0, 1,
                           2);
    printerGrid->addWidget(button(1207, "Remove", &CTTFBmpConverterDlg::OnRemove), 5, 0, 1, 2);
    printerGrid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(download);
    layout->addWidget(printer);
    layout->addStretch();
    return panel;
}

QString CTTFBmpConverterDlg::SaveName() const {
    // isVisibleTo(this) is used so the answer follows the setVisible choice even before the dialog
    // itself is shown.
    return m_saveNameEdit->isVisibleTo(this) ? m_saveNameEdit->text() : m_saveNameCombo->currentText();
}

void CTTFBmpConverterDlg::SetSaveName(const QString& name) {
    m_saveNameEdit->setText(name);
    // Both widgets are set. On the combo, setCurrentText changes the selection only when the text
    // matches one of its letters.
    m_saveNameCombo->setCurrentText(name);
}

void CTTFBmpConverterDlg::OnOpenFontDialog() {
    // The previous choice seeds the font dialog; a points value of 0 or less leaves QFont's
    // default size.
    const marlinq::BitmapFontChoice& previous = m_builder.Choice();
    QFont initial(QString::fromStdString(previous.family));
    if (previous.points > 0)
        initial.setPointSize(previous.points);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, this, UiText("Font"), QFontDialog::ScalableFonts);
    if (!ok)
        return;
    marlinq::BitmapFontChoice choice;
    choice.family = font.family().toStdString();
    // pointSize() returns -1 for pixel-sized fonts, and then 12 points is taken.
    choice.points = font.pointSize() > 0 ? font.pointSize() : 12;
    // Only a weight of exactly Bold counts, so a heavier or lighter weight such as DemiBold builds
    // as regular.
    choice.bold = font.weight() == QFont::Bold;
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeout = font.strikeOut();
    // A size above the builder's limit for this dpi is clamped after a warning. For example, with
    // a limit of 72, a 96 pt choice is built at 72 pt.
    if (choice.points > m_builder.PointLimit()) {
        marlinq::ui::CurrentPrompts().ShowText(
            UiText("The largest font size at this resolution is %1 Pt.").arg(m_builder.PointLimit()),
            MessageIcon::Warning);
        choice.points = m_builder.PointLimit();
    }
    TakeFont(choice);
}

int CTTFBmpConverterDlg::TakeFont(const marlinq::BitmapFontChoice& choice) {
    // A choice made during a build returns 285 without showing a message; a builder refusal shows
    // it.
    if (Building())
        return 285;
    if (m_builder.ChooseFont(choice) != 0) {
        marlinq::ui::CurrentPrompts().ShowMessage(285, MessageIcon::Error);
        return 285;
    }
    // The button shows the face and size, e.g. "Arial(12 Pt.)".
    m_fontButton->setText(QStringLiteral("%1(%2 Pt.)")
                              .arg(QString::fromStdString(m_builder.FaceName()))
                              .arg(m_builder.Choice().points));
    m_codePage->setEnabled(true);
    StartBuild(false);
    return 0;
}

void CTTFBmpConverterDlg::OnCodePageChanged(int) {
    if (m_builder.FontChosen())
        StartBuild(false);
}

void CTTFBmpConverterDlg::OnApply() {
    StartBuild(false);
    // Apply is disabled again right after starting, and UpdateEnabled also clears it once a build
    // has started.
    m_apply->setEnabled(false);
}

void CTTFBmpConverterDlg::OnDefault(bool ticked) {
    // Unticking only unlocks the spin boxes. Ticking resets them with signals blocked, so the
    // reset does not re-arm Apply. It rebuilds only when the current build used different kerning
    // or space width.
    m_kerning->setEnabled(!ticked);
    m_space->setEnabled(!ticked);
    if (!ticked)
        return;
    {
        const QSignalBlocker k(m_kerning), s(m_space);
        m_kerning->setValue(0);
        m_space->setValue(std::max(1, m_builder.DefaultSpaceWidth()));
    }
    m_apply->setEnabled(false);
    if (m_builder.FontChosen() &&
        (m_builder.KerningInUse() != 0 || m_builder.SpaceWidthInUse() != m_builder.DefaultSpaceWidth()))
        StartBuild(false);
}

void CTTFBmpConverterDlg::StartBuild(bool refresh) {
    // Nothing starts while a build or poll is running, or before a font is chosen.
    if (Building() || !m_builder.FontChosen())
        return;
    // Settings travel from the widgets to the builder only here. A -1 code page index is clamped
    // to 0.
    m_builder.codePage = std::max(0, m_codePage->currentIndex());
    m_builder.useDefaults = m_default->isChecked();
    m_builder.kerning = m_kerning->value();
    m_builder.spaceWidth = m_space->value();
    m_preview->setVisible(false);
    m_info->setVisible(false);
    // refresh selects StartRefresh, used after glyph edits, instead of a full StartBuild. If the
    // builder refuses, the preview stays hidden and no poll starts.
    const bool started = refresh ? m_builder.StartRefresh() : m_builder.StartBuild();
    if (!started)
        return;
    m_refresh = refresh;
    // m_polling keeps Building() true from here until OnBuildPoll sees the builder idle, which
    // closes the gap between the builder finishing and the next tick.
    m_polling = true;
    marlinq::ui::CurrentPrompts().SetWaitCursor(true);
    UpdateEnabled();
    m_poll->start();
}

void CTTFBmpConverterDlg::OnBuildPoll() {
    // Ticks that arrive while the builder is still busy do nothing.
    if (m_builder.Busy())
        return;
    m_poll->stop();
    m_polling = false;
    marlinq::ui::CurrentPrompts().SetWaitCursor(false);
    ShowBuilt();
    UpdateEnabled();
}

void CTTFBmpConverterDlg::ShowBuilt() {
    // With Default ticked, the spin boxes are refreshed to 0 and to the builder's default space
    // width, which can differ from one font to another.
    if (m_default->isChecked()) {
        const QSignalBlocker k(m_kerning), s(m_space);
        m_kerning->setValue(0);
        m_space->setValue(std::max(1, m_builder.DefaultSpaceWidth()));
    }
    // The code page row gives an inclusive first and last code. Each code is mapped through that
    // code page's table to the character shown in the preview; a row of 32–255 yields 224
    // characters.
    const marlinq::CodePageRow* row = marlinq::CodePageRowAt(m_builder.codePage);
    const auto& map = marlinq::kCharMaps[static_cast<std::size_t>(m_builder.codePage)];
    std::vector<char32_t> characters;
    for (int code = row->first; code <= row->last; ++code)
        characters.push_back(map[static_cast<std::size_t>(code)]);
    m_preview->Fill(m_builder.Cells(), row->first, characters);
    CInformationView::Facts facts;
    facts.face = QString::fromStdString(m_builder.FaceName());
    facts.points = m_builder.Choice().points;
    facts.customized = m_builder.Engine().OverridesInUse();
    facts.kerning = m_builder.KerningInUse();
    facts.spaceWidth = m_builder.SpaceWidthInUse();
    facts.testString = m_testString;
    facts.bold = m_builder.Choice().bold;
    facts.italic = m_builder.Choice().italic;
    m_info->Show(facts);
    m_preview->setVisible(true);
    m_info->setVisible(true);
}

// Spins the event loop in 20 ms slices so the poll timer can fire and clear Building(). It returns
// true at once when no build is running.
bool CTTFBmpConverterDlg::WaitForBuild(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (Building() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !Building();
}

void CTTFBmpConverterDlg::OnEditCharacters(const std::vector<char32_t>& characters) {
    // Editing needs a finished build and no download in progress; an empty selection is ignored.
    if (Building() || m_sending || characters.empty() || !m_builder.Built())
        return;
    CFontEditCharDlg editor(m_builder.Engine(), characters, this);
    if (editor.exec() == QDialog::Accepted && editor.Changed())
        StartBuild(true);
}

void CTTFBmpConverterDlg::UpdateEnabled() {
    // Order matters. The blanket pass sets every push button first. Download (1203) and Save as
    // File (1208) are then narrowed to a built font, and Close (2) is re-enabled unless sending,
    // so Close stays usable during a build. Apply is always disabled here, so a pending Apply is
    // dropped on any state change.
    const bool idle = !Building() && !m_sending;
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(idle);
    m_codePage->setEnabled(idle && m_builder.FontChosen());
    m_apply->setEnabled(false);
    m_kerning->setEnabled(idle && !m_default->isChecked());
    m_space->setEnabled(idle && !m_default->isChecked());
    m_default->setEnabled(idle);
    Control(1203)->setEnabled(idle && m_builder.Built());
    Control(1208)->setEnabled(idle && m_builder.Built());
    Control(2)->setEnabled(!m_sending);
}

void CTTFBmpConverterDlg::reject() {
    // Closing is ignored while a download sends. Otherwise the poll and the builder are stopped,
    // and the wait cursor set by StartBuild is cleared if a build was still being polled.
    if (m_sending)
        return;
    JoinWorker();
    m_poll->stop();
    m_builder.Engine().Stop();
    if (m_polling) {
        m_polling = false;
        marlinq::ui::CurrentPrompts().SetWaitCursor(false);
    }
    CKVXDialog::reject();
}

// Registers the dialog with the tool registry under its class name; the factory gives the caller
// ownership of a new instance.
static const marlinq::ui::ToolRegistration kRegistration("CTTFBmpConverterDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CTTFBmpConverterDlg(parent));
});
