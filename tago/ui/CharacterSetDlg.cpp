/*
 * Builds the character-set test window: a form over one CharsetFields value in m_f, four test
 * buttons and Close. m_f holds the values: ToControls writes it to the widgets, and FromControls
 * reads them back, which every handler does first. A switch of font kind passes through
 * ChooseVector on the fields and then redraws. Each test button runs RunCharsetTest with the
 * current fields and reports a link failure if the test or the traffic watch fails.
 */
#include "tago/ui/CharacterSetDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/ui/TagoBuilderDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tago = marlinq::tago;
using marlinq::ui::UiText;

namespace {

// Sets the object name and, through CKVXDialog, the resource id, then returns the widget so it can
// be built inside an initializer list.
template <typename T> T* Named(T* widget, const char* name, int id) {
    widget->setObjectName(QString::fromLatin1(name));
    CKVXDialog::SetResourceId(widget, id);
    return widget;
}

// QDoubleSpinBox clamps a field value outside 0 to 1000 when it is shown.
QDoubleSpinBox* Position(QWidget* parent, const char* name, int id) {
    auto* box = Named(new QDoubleSpinBox(parent), name, id);
    box->setRange(0, 1000);
    box->setDecimals(2);
    return box;
}

} // namespace

CCharacterSetCommand::CCharacterSetCommand(QWidget* parent)
    : CKVXDialog(0, parent), m_international(Named(new QComboBox(this), "international", 1144)),
      m_codeTable(Named(new QComboBox(this), "codeTable", 1145)),
      m_bitmap(Named(new QRadioButton(UiText("Bitmap Font"), this), "bitmapFont", 1416)),
      m_vector(Named(new QRadioButton(UiText("Vector Font"), this), "vectorFont", 1228)),
      m_x(Position(this, "xPos", 1124)), m_y(Position(this, "yPos", 1126)),
      m_font(Named(new QComboBox(this), "font", 1143)), m_hLabel(new QLabel(this)),
      m_h(Named(new QSpinBox(this), "hMulti", 1130)), m_vLabel(new QLabel(this)),
      m_v(Named(new QSpinBox(this), "vMulti", 1132)) {
    setObjectName(QStringLiteral("CCharacterSetCommand"));
    setWindowTitle(UiText("Character Set Command"));
    // The country names are the user's language; the printer only sees the index.
    for (const char* country : tago::kInternationalSets)
        m_international->addItem(UiText(country));
    m_codeTable->addItems(Items(tago::kCodeTables));
    m_font->addItems(Items(tago::kCharsetFonts));

    auto* form = new QFormLayout;
    form->addRow(UiText("International Character Set"), m_international);
    form->addRow(UiText("Code Table :"), m_codeTable);
    auto* kind = new QHBoxLayout;
    kind->addWidget(m_bitmap);
    kind->addWidget(m_vector);
    form->addRow(kind);
    form->addRow(UiText("X Pos"), m_x);
    form->addRow(UiText("Y Pos"), m_y);
    form->addRow(UiText("Font"), m_font);
    form->addRow(m_hLabel, m_h);
    form->addRow(m_vLabel, m_v);

    // Caption, object name, resource id and test kind for each test button.
    struct Test {
        const char* text;
        const char* name;
        int id;
        tago::CharsetTest test;
    };
    const Test tests[] = {{"Under 80H", "under80Button", 1152, tago::CharsetTest::Under80},
                          {"Over 80H", "over80Button", 1154, tago::CharsetTest::Over80},
                          {"International", "internationalButton", 1153, tago::CharsetTest::International},
                          {"All Code Table Test", "allTablesButton", 1122, tago::CharsetTest::AllCodeTables}};
    auto* buttons = new QGridLayout;
    int i = 0;
    for (const Test& t : tests) {
        auto* button = Named(new QPushButton(UiText(t.text), this), t.name, t.id);
        // With autoDefault off, Enter does not press a focused test button.
        button->setAutoDefault(false);
        // i / 2 and i % 2 lay the buttons out two per row: 0 at (0,0), 1 at (0,1), 2 at (1,0), 3
        // at (1,1).
        buttons->addWidget(button, i / 2, i % 2);
        ++i;
        // The test value is copied into the lambda because the tests array ends with the
        // constructor.
        connect(button, &QPushButton::clicked, this, [this, test = t.test] { Run(test); });
    }
    auto* close = Named(new QPushButton(UiText("Close"), this), "closeButton", 1004);
    close->setAutoDefault(false);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addLayout(closeRow);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Only m_vector is watched: the two radios share the dialog as parent and exclude each other,
    // so its toggled signal fires on every switch in either direction.
    connect(m_vector, &QRadioButton::toggled, this, &CCharacterSetCommand::OnFontKind);
    // Fills the widgets from the default fields in m_f.
    ToControls();
}

void CCharacterSetCommand::ToControls() {
    const bool vector = m_f.vectorFont;
    m_international->setCurrentIndex(m_f.international);
    m_codeTable->setCurrentIndex(m_f.codeTable);
    (vector ? m_vector : m_bitmap)->setChecked(true);
    m_x->setValue(m_f.x);
    m_y->setValue(m_f.y);
    // A font name that is not in the list leaves the combo on its previous entry.
    m_font->setCurrentText(QString::fromStdString(m_f.font));
    m_font->setEnabled(!vector);
    m_hLabel->setText(UiText(vector ? "Width" : "H Multi"));
    m_vLabel->setText(UiText(vector ? "Height" : "V Multi"));
    // Ranges are set before the values; otherwise a vector width of 50 would be clamped to 4 while
    // the bitmap range still held.
    m_h->setRange(1, vector ? 100 : 4);
    m_v->setRange(1, vector ? 100 : 4);
    m_h->setValue(m_f.h);
    m_v->setValue(m_f.v);
}

// Reads every widget into m_f, so the handlers work on what is on screen.
void CCharacterSetCommand::FromControls() {
    m_f.international = m_international->currentIndex();
    m_f.codeTable = m_codeTable->currentIndex();
    m_f.vectorFont = m_vector->isChecked();
    m_f.x = m_x->value();
    m_f.y = m_y->value();
    m_f.font = m_font->currentText().toStdString();
    m_f.h = m_h->value();
    m_f.v = m_v->value();
}

// Saves the widgets, lets ChooseVector adjust the fields for the new kind, then redraws the
// labels, ranges and font enabling.
void CCharacterSetCommand::OnFontKind() {
    FromControls();
    m_f.ChooseVector(m_vector->isChecked());
    ToControls();
}

void CCharacterSetCommand::Run(tago::CharsetTest test) {
    FromControls();
    marlinq::ui::WaitCursor wait;
    marlinq::TrafficWatch watch;
    // The watch spans the test, so traffic trouble it sees is reported the same way as a test that
    // returns false.
    if (!tago::RunCharsetTest(test, m_f) || !watch.Ok())
        marlinq::ReportLinkFailure();
}

namespace {

// The factory builds a new window at each opening, so the values start from the defaults every
// time.
const marlinq::ui::ToolRegistration kCharset("CCharacterSetCommand", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CCharacterSetCommand(parent));
});

} // namespace
