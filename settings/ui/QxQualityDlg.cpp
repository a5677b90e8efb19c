/*
 * Front end for PrintQuality. Before each call into the logic, ToLogic copies the full state of
 * the controls into m_logic, so the logic never works on values older than the screen. In
 * automatic mode the user picks a label count, prints the sample grid and picks a printed label
 * identifier, whose speed and darkness are shown. In manual mode speed and darkness are picked
 * directly. All choices and buttons stay disabled until a mode radio button is clicked.
 */
#include "settings/ui/QxQualityDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// Every combo starts disabled; only OnMode enables them, by mode.
QComboBox* Choice(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEnabled(false);
    return box;
}

} // namespace

CUserSetting_QX_QualityDlg::CUserSetting_QX_QualityDlg(QWidget* parent) : CKVXDialog(0, parent) {
    setObjectName(QStringLiteral("CUserSetting_QX_QualityDlg"));
    setWindowTitle(UiText("Configure Print Quality"));
    m_automatic = new QRadioButton(UiText("Print sample labels and choose print Speed and Darkness"), this);
    m_automatic->setObjectName(QStringLiteral("automatic"));
    m_manual = new QRadioButton(UiText("Manually select Speed and Darkness"), this);
    m_manual->setObjectName(QStringLiteral("manual"));
    m_count = Choice(this, "count");
    for (int n : marlinq::kLabelCounts)
        m_count->addItem(QString::number(n));
    // The count and speed lists come from the logic, and the count's start position is the logic's
    // own countPosition, so screen and logic agree from the start.
    m_count->setCurrentIndex(m_logic.countPosition);
    m_speed = Choice(this, "speed");
    for (const std::string& s : m_logic.speeds)
        m_speed->addItem(QString::fromStdString(s));
    m_darkness = Choice(this, "darkness");
    // 31 entries, 0 to 30, so a darkness combo index equals its darkness value; index 8 is
    // darkness 8.
    for (int d = 0; d <= 30; ++d)
        m_darkness->addItem(QString::number(d));
    m_darkness->setCurrentIndex(8);
    m_identifier = Choice(this, "identifier");
    m_darknessText = new QLineEdit(this);
    m_darknessText->setObjectName(QStringLiteral("darknessText"));
    m_darknessText->setReadOnly(true);
    m_speedText = new QLineEdit(this);
    m_speedText->setObjectName(QStringLiteral("speedText"));
    m_speedText->setReadOnly(true);
    m_save = new QCheckBox(UiText("Save settings to File"), this);
    m_save->setObjectName(QStringLiteral("saveToFile"));
    m_save->setEnabled(false);
    m_print = new QPushButton(UiText("Print Sample label(s)"), this);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setEnabled(false);
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_set->setEnabled(false);
    auto* close = new QPushButton(UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));

    auto* samples = new QGridLayout;
    samples->addWidget(m_automatic, 0, 0, 1, 4);
    samples->addWidget(new QLabel(UiText("Number of labels to print :"), this), 1, 0);
    samples->addWidget(m_count, 1, 1);
    samples->addWidget(m_manual, 2, 0, 1, 4);
    samples->addWidget(new QLabel(UiText("Speed :"), this), 3, 0);
    samples->addWidget(m_speed, 3, 1);
    samples->addWidget(new QLabel(UiText("Darkness :"), this), 3, 2);
    samples->addWidget(m_darkness, 3, 3);
    samples->setColumnStretch(4, 1);
    auto* choose = new QGridLayout;
    choose->addWidget(new QLabel(UiText("Label Identifier"), this), 0, 0);
    choose->addWidget(m_identifier, 0, 1);
    choose->addWidget(new QLabel(UiText("Darkness :"), this), 1, 0);
    choose->addWidget(m_darknessText, 1, 1);
    choose->addWidget(new QLabel(UiText("Speed :"), this), 2, 0);
    choose->addWidget(m_speedText, 2, 1);
    choose->addWidget(m_save, 3, 0, 1, 2);
    choose->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addStretch(1);
    buttons->addWidget(m_set);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(samples);
    layout->addSpacing(12);
    layout->addLayout(choose);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Signals are connected after the starting indexes are set, so building the dialog runs none
    // of the handlers.
    connect(m_automatic, &QRadioButton::clicked, this, &CUserSetting_QX_QualityDlg::OnMode);
    connect(m_manual, &QRadioButton::clicked, this, &CUserSetting_QX_QualityDlg::OnMode);
    connect(m_count, &QComboBox::currentIndexChanged, this, &CUserSetting_QX_QualityDlg::OnCountChanged);
    for (QComboBox* box : {m_speed, m_darkness, m_identifier})
        connect(box, &QComboBox::currentIndexChanged, this, &CUserSetting_QX_QualityDlg::ShowChosen);
    connect(m_print, &QPushButton::clicked, this, &CUserSetting_QX_QualityDlg::OnPrintSamples);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_QX_QualityDlg::OnSetToPrinter);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CUserSetting_QX_QualityDlg::ToLogic() {
    m_logic.manual = m_manual->isChecked();
    m_logic.countPosition = m_count->currentIndex();
    // The logic gets the identifier stored as item data, not the row. An empty combo, for example
    // after manual mode clears it, gives -1.
    m_logic.identifier = m_identifier->currentIndex() >= 0 ? m_identifier->currentData().toInt() : -1;
    // Speed is an index into m_logic.speeds; darkness is an index that equals its value.
    m_logic.speed = m_speed->currentIndex();
    m_logic.darkness = m_darkness->currentIndex();
    m_logic.saveToFile = m_save->isChecked();
}

// The first click of either radio enables Save, Print and Set for good. The two modes then split
// the choices: speed and darkness for manual, count and identifier for automatic.
void CUserSetting_QX_QualityDlg::OnMode() {
    const bool manual = m_manual->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_save, m_print, m_set})
        w->setEnabled(true);
    m_speed->setEnabled(manual);
    m_darkness->setEnabled(manual);
    m_count->setEnabled(!manual);
    m_identifier->setEnabled(!manual);
    if (manual)
        m_identifier->clear();
    else
        OnCountChanged();
    ShowChosen();
}

void CUserSetting_QX_QualityDlg::OnCountChanged() {
    if (m_manual->isChecked())
        return;
    ToLogic();
    // The blocker stops ShowChosen from running once per added item while the list is rebuilt; it
    // runs once, below, after the first item is chosen.
    const QSignalBlocker block(m_identifier);
    m_identifier->clear();
    // Each entry's text is the identifier's printed name, and its data is the numeric id that
    // ToLogic reads back.
    for (int id : m_logic.PrintedIdentifiers())
        m_identifier->addItem(QString::fromStdString(marlinq::LabelIdentifier(id)), id);
    m_identifier->setCurrentIndex(0);
    ShowChosen();
}

void CUserSetting_QX_QualityDlg::ShowChosen() {
    ToLogic();
    marlinq::SampleLabel label;
    // Chosen fills label only when the current choice maps to a printed sample.
    if (!m_logic.Chosen(label)) {
        // An identifier the grid never prints has no values.
        m_darknessText->clear();
        m_speedText->clear();
        return;
    }
    m_darknessText->setText(QString::number(label.darkness));
    m_speedText->setText(UiText("%1 inch/s").arg(QString::fromStdString(label.speed)));
}

void CUserSetting_QX_QualityDlg::OnPrintSamples() {
    ToLogic();
    // On a failed print nothing but the link failure is reported. On success the printer's
    // darkness and speed, as the logic kept them, are shown to the user.
    if (!m_logic.PrintSamples()) {
        marlinq::ReportLinkFailure();
        return;
    }
    marlinq::ui::CurrentPrompts().ShowText(
        UiText("The printer's own darkness (%1) and speed (%2) were put back.")
            .arg(m_logic.restoredDarkness)
            .arg(m_logic.restoredSpeed),
        marlinq::ui::MessageIcon::Information);
}

void CUserSetting_QX_QualityDlg::OnSetToPrinter() {
    ToLogic();
    // Set stores the current choice; only a link failure is reported.
    if (m_logic.SetToPrinter() == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Registered in the tool registry under its class name, so other pages can open it by name without
// including this header.
static const marlinq::ui::ToolRegistration kRegistration("CUserSetting_QX_QualityDlg", [](QWidget* parent) {
    return std::make_unique<CUserSetting_QX_QualityDlg>(parent);
});
