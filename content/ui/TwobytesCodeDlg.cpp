/*
 * Two chart-printing windows share one base that builds the code-table choice, the block range,
 * the print-all switch, the size edits, the preview pane and the buttons. Fields() gathers the
 * current controls into one TwoByteChartFields, which PlanChart turns into preview bytes and
 * PrintChart sends. The windows differ in resource ids, in the qx flag and, for the native window,
 * in a bitmap or vector font choice inserted between the block and size forms. OnTableChosen is
 * virtual, and each subclass constructor calls it with 0 itself, so the native override can refill
 * its font names.
 */
#include "content/ui/TwobytesCodeDlg.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/ui/LabelPreviewPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// The validator accepts only text that fully matches the pattern, and empty text passes because
// each pattern allows zero characters. For example "1F" passes the hex pattern and "1G" does not.
// The validator is the edit's child and is deleted with it.
QLineEdit* SmallEdit(QWidget* parent, int id, const char* name, const QString& pattern) {
    auto* edit = new QLineEdit(parent);
    CKVXDialog::SetResourceId(edit, id);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

// Ids carries each window's resource numbers in struct order. m_layout is made with this as its
// parent, so it becomes the dialog's top layout.
CTwobytesCodeBase::CTwobytesCodeBase(const Ids& ids, bool qx, QWidget* parent)
    : CKVXDialog(ids.dialog, parent), m_ids(ids), m_qx(qx), m_table(new QComboBox(this)),
      m_start(SmallEdit(this, ids.start, "startBlock", QStringLiteral("[0-9A-Fa-f]{0,2}"))),
      m_end(SmallEdit(this, ids.end, "endBlock", QStringLiteral("[0-9A-Fa-f]{0,2}"))),
      m_area(new QLabel(this)), m_printAll(new QCheckBox(UiText("Print all block character code"), this)),
      m_width(SmallEdit(this, ids.width, "vectorWidth", QStringLiteral("[0-9]{0,4}"))),
      m_height(SmallEdit(this, ids.height, "vectorHeight", QStringLiteral("[0-9]{0,4}"))),
      m_layout(new QVBoxLayout(this)) {
    setWindowTitle(UiText("2 Byte Codepage"));
    setMinimumWidth(320);
    SetResourceId(m_table, ids.table);
    SetResourceId(m_area, ids.area);
    SetResourceId(m_printAll, ids.printAll);
    m_table->setObjectName(QStringLiteral("codeTable"));
    m_area->setObjectName(QStringLiteral("blockArea"));
    m_printAll->setObjectName(QStringLiteral("printAll"));
    for (const marlinq::TwoByteCodeTable& table : marlinq::TwoByteCodeTables())
        m_table->addItem(UiText(table.name));

    auto* blocks = new QFormLayout;
    blocks->addRow(UiText("Code Table :"), m_table);
    blocks->addRow(UiText("Start Block :"), m_start);
    blocks->addRow(UiText("End Block :"), m_end);
    blocks->addRow(UiText("Block Area :"), m_area);
    blocks->addRow(m_printAll);
    m_layout->addLayout(blocks);
    // Example: only the blocks form is in the layout, so m_fontRow is 1. The sizes form then takes
    // index 1, and AddFontChoice inserting at 1 pushes the sizes down to 2.
    m_fontRow = m_layout->count();
    auto* sizes = new QFormLayout;
    sizes->addRow(UiText("Vector Font Width :"), m_width);
    sizes->addRow(UiText("Vector Font Height :"), m_height);
    m_layout->addLayout(sizes);
    m_width->setText(QStringLiteral("35"));
    m_height->setText(QStringLiteral("35"));

    auto* print = new QPushButton(UiText("Print Characters"), this);
    auto* close = new QPushButton(UiText("Close"), this);
    SetResourceId(print, ids.print);
    SetResourceId(close, ids.close);
    print->setObjectName(QStringLiteral("printCharacters"));
    close->setObjectName(QStringLiteral("closeButton"));
    print->setAutoDefault(false);
    close->setAutoDefault(false);
    // The chart labels as they would print, one per lead byte.
    m_preview = new LabelPreviewPane(this);
    m_preview->setMinimumHeight(260);
    m_layout->addWidget(m_preview, 1);
    auto* showPreview = new QPushButton(UiText("Preview"), this);
    showPreview->setObjectName(QStringLiteral("previewChart"));
    showPreview->setAutoDefault(false);
    connect(showPreview, &QPushButton::clicked, this, &CTwobytesCodeBase::OnPreview);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showPreview);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    m_layout->addLayout(buttons);

    // Calls through the virtual OnTableChosen, so the native window's override also runs and
    // refills its font names.
    connect(m_table, &QComboBox::currentIndexChanged, this, [this](int index) { OnTableChosen(index); });
    connect(m_printAll, &QCheckBox::toggled, this, &CTwobytesCodeBase::OnPrintAll);
    connect(print, &QPushButton::clicked, this, &CTwobytesCodeBase::OnPrintCharacters);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The constructor's call would not reach a derived window's override; each window calls it.
}

void CTwobytesCodeBase::AddFontChoice(QWidget* choice) {
    m_layout->insertWidget(m_fontRow, choice);
}

void CTwobytesCodeBase::SetSizesEnabled(bool on) {
    m_width->setEnabled(on);
    m_height->setEnabled(on);
}

// The table's default range replaces whatever was typed in the start and end edits, and its block
// area text is shown.
void CTwobytesCodeBase::OnTableChosen(int index) {
    marlinq::TwoByteChartFields fields;
    fields.ChooseTable(index);
    m_area->setText(UiText(marlinq::TwoByteCodeTables()[static_cast<std::size_t>(index)].blockArea));
    m_start->setText(QString::fromStdString(fields.start));
    m_end->setText(QString::fromStdString(fields.end));
}

// Checking the box restores the table's default range and locks both edits. Unchecking unlocks
// them but keeps the default values.
void CTwobytesCodeBase::OnPrintAll(bool on) {
    if (on)
        OnTableChosen(m_table->currentIndex());
    m_start->setEnabled(!on);
    m_end->setEnabled(!on);
}

// ChooseTable sets the table-dependent fields first, then the typed range, the sizes and the
// switch overwrite them. Only the native window has the two controls found by object name, and a
// missing radio button counts as bitmap.
marlinq::TwoByteChartFields CTwobytesCodeBase::Fields() const {
    marlinq::TwoByteChartFields fields;
    fields.ChooseTable(m_table->currentIndex());
    fields.qx = m_qx;
    fields.start = m_start->text().toStdString();
    fields.end = m_end->text().toStdString();
    fields.printAll = m_printAll->isChecked();
    fields.width = m_width->text().toStdString();
    fields.height = m_height->text().toStdString();
    if (!m_qx) {
        auto* vector = findChild<QRadioButton*>(QStringLiteral("vectorFont"));
        auto* font = findChild<QComboBox*>(QStringLiteral("bitmapFontName"));
        fields.vectorFont = vector && vector->isChecked();
        if (font)
            fields.fontName = font->currentText().toStdString();
    }
    return fields;
}

// When planning does not end in Printed, the pane is given empty bytes. Otherwise each label's
// commands are joined in order. The pane draws at 203 dpi when no printer is current.
void CTwobytesCodeBase::OnPreview() {
    std::vector<std::vector<std::uint8_t>> labels;
    std::string bytes;
    if (marlinq::PlanChart(Fields(), labels) == marlinq::ChartOutcome::Printed) {
        for (const auto& label : labels)
            bytes.append(label.begin(), label.end());
    }
    m_preview->ShowCommands(bytes, marlinq::currentPrinter ? marlinq::currentPrinter->dpi : 203);
}

// Only a bad size and a failed link give feedback, and every other outcome returns silently. The 1
// to 9999 range matches the size edits' four-digit pattern.
void CTwobytesCodeBase::OnPrintCharacters() {
    switch (marlinq::PrintChart(Fields())) {
    case marlinq::ChartOutcome::BadSize:
        marlinq::ui::CurrentPrompts().ShowText(
            UiText("Please enter an integer between %1 and %2.").arg(1).arg(9999),
            marlinq::ui::MessageIcon::Warning);
        break;
    case marlinq::ChartOutcome::LinkFailed:
        marlinq::ReportLinkFailure();
        break;
    default:
        break;
    }
}

// The ids run in Ids order: dialog 0, table 1145, start 1237, end 1238, and so on to close 1004.
CTwobytesCodeDlg::CTwobytesCodeDlg(QWidget* parent)
    : CTwobytesCodeBase({0, 1145, 1237, 1238, 1420, 1421, 1425, 1426, 1152, 1004}, false, parent),
      m_bitmap(new QRadioButton(UiText("Bitmap Font"), this)),
      m_vector(new QRadioButton(UiText("Vector Font"), this)), m_fontName(new QComboBox(this)) {
    setObjectName(QStringLiteral("CTwobytesCodeDlg"));
    SetResourceId(m_bitmap, 1422);
    SetResourceId(m_vector, 1228);
    SetResourceId(m_fontName, 1423);
    m_bitmap->setObjectName(QStringLiteral("bitmapFont"));
    m_vector->setObjectName(QStringLiteral("vectorFont"));
    m_fontName->setObjectName(QStringLiteral("bitmapFontName"));
    auto* choice = new QWidget(this);
    auto* form = new QFormLayout(choice);
    form->setContentsMargins(0, 0, 0, 0);
    auto* types = new QHBoxLayout;
    types->addWidget(m_bitmap);
    types->addWidget(m_vector);
    types->addStretch();
    form->addRow(types);
    form->addRow(UiText("Bitmap Font Name: "), m_fontName);
    AddFontChoice(choice);
    // Bitmap is checked before the signal is connected, so the set state is applied by the
    // explicit OnFontType call below. Both radio buttons share one parent, so switching either one
    // toggles m_bitmap and one connection is enough.
    m_bitmap->setChecked(true);
    connect(m_bitmap, &QRadioButton::toggled, this, &CTwobytesCodeDlg::OnFontType);
    // Called after construction reaches this class, so the override fills the font names before
    // OnFontType sets their state.
    OnTableChosen(0);
    OnFontType();
}

// The font list is replaced by the chosen table's bitmap fonts, with the table's selectedFont
// index preselected.
void CTwobytesCodeDlg::OnTableChosen(int index) {
    CTwobytesCodeBase::OnTableChosen(index);
    const marlinq::TwoByteCodeTable& table = marlinq::TwoByteCodeTables()[static_cast<std::size_t>(index)];
    m_fontName->clear();
    for (const std::string& name : table.bitmapFonts)
        m_fontName->addItem(QString::fromStdString(name));
    m_fontName->setCurrentIndex(static_cast<int>(table.selectedFont));
}

void CTwobytesCodeDlg::OnFontType() {
    // Vector enables the width and height and disables the font name. Bitmap does the reverse.
    const bool vector = m_vector->isChecked();
    SetSizesEnabled(vector);
    m_fontName->setEnabled(!vector);
}

// The QX window adds no font choice, so its sizes stay enabled and Fields() skips the font lookup.
CQX_TwobytesCodeDlg::CQX_TwobytesCodeDlg(QWidget* parent)
    : CTwobytesCodeBase({0, 1103, 1104, 1105, 1114, 1106, 1110, 1111, 1112, 1113}, true, parent) {
    setObjectName(QStringLiteral("CQX_TwobytesCodeDlg"));
    OnTableChosen(0);
}

// Each window is registered under its class name with a factory that builds a new instance.
static const marlinq::ui::ToolRegistration kNative("CTwobytesCodeDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CTwobytesCodeDlg(parent));
});
static const marlinq::ui::ToolRegistration kQx("CQX_TwobytesCodeDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CQX_TwobytesCodeDlg(parent));
});
