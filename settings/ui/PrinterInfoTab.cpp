/*
 * Builds two printer-information pages: the QX "Others" page and the TAGO one. Each holds a logic
 * object whose Get reads the printer. OnGet clears the labels, calls Get while a DeferredMessages
 * object holds back messages, fills the labels only when Get succeeds, then releases the messages.
 * The QX page also has three counter-reset buttons, a USB serial field with its own SET button,
 * and a progress bar set from the logic after each read. Each page registers with the settings
 * dialog under its own SettingPage value.
 */
#include "settings/ui/PrinterInfoTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/DeferredMessages.h"
#include "app/ui/UiText.h"
#include "settings/SettingTexts.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using marlinq::CPrinterInfoLogic;
using marlinq::ui::UiText;

namespace {

// Chops trailing CR and LF one character at a time, so "abc\r\n" becomes "abc"; line breaks inside
// the reply are kept.
QString Shown(const std::string& reply) {
    QString text = QString::fromStdString(reply);
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The value labels can be selected with the mouse, so a value can be copied, but they cannot be
// edited.
QLabel* Value(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CPrinterInfo::CPrinterInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CPrinterInfo"));
    auto* grid = new QGridLayout;
    m_model = Value(this, QStringLiteral("model"));
    m_firmware = Value(this, QStringLiteral("firmware"));
    grid->addWidget(new QLabel(UiText("Model Name :"), this), 0, 0);
    grid->addWidget(m_model, 0, 1);
    grid->addWidget(new QLabel(UiText("Firmware Version :"), this), 1, 0);
    grid->addWidget(m_firmware, 1, 1);
    // The six counters follow the enum order 0 to 5 and fill grid rows 2 to 7. The count must
    // match m_counters and m_page.counters, and it is why emulation sits in row 8.
    for (int i = 0; i < 6; ++i) {
        const auto counter = static_cast<CPrinterInfoLogic::Counter>(i);
        // The mobile captions are numbered texts, already in the active language; the others are
        // dialog texts.
        const std::string text = m_page.CounterCaption(counter);
        // Passing an already translated cutter caption through UiText again would look it up as a
        // dialog text, so those two captions are used as given.
        const bool numbered = m_page.mobile && (counter == CPrinterInfoLogic::Cutter ||
                                                counter == CPrinterInfoLogic::PermanentCutter);
        auto* caption = new QLabel(numbered ? QString::fromStdString(text) : UiText(text.c_str()), this);
        caption->setObjectName(QStringLiteral("counterCaption%1").arg(i));
        m_counters[static_cast<std::size_t>(i)] = Value(this, QStringLiteral("counter%1").arg(i));
        grid->addWidget(caption, 2 + i, 0);
        grid->addWidget(m_counters[static_cast<std::size_t>(i)], 2 + i, 1);
    }
    auto* emulationCaption = new QLabel(UiText("Emulation :"), this);
    m_emulation = Value(this, QStringLiteral("emulation"));
    grid->addWidget(emulationCaption, 8, 0);
    grid->addWidget(m_emulation, 8, 1);
    // The emulation row is always built and ShowValues always fills it, but it is only visible for
    // mobile printers.
    if (!m_page.mobile) {
        emulationCaption->hide();
        m_emulation->hide();
    }
    const std::pair<const char*, CPrinterInfoLogic::ResetKind> resets[] = {
        {"Init Motor Stat", CPrinterInfoLogic::ResetMotor},
        {"Init TPH Stat", CPrinterInfoLogic::ResetTph},
        {"Init Cutter Stat", CPrinterInfoLogic::ResetCutter}};
    int column = 0;
    auto* resetRow = new QHBoxLayout;
    for (const auto& [caption, kind] : resets) {
        // On mobile printers the cutter reset caption comes from the logic object instead of the
        // dialog text table.
        const QString text = kind == CPrinterInfoLogic::ResetCutter && m_page.mobile
                                 ? QString::fromStdString(m_page.CutterResetCaption())
                                 : UiText(caption);
        auto* button = new QPushButton(text, this);
        // The column counter names the buttons reset0 to reset2 in the order of the resets list.
        button->setObjectName(QStringLiteral("reset%1").arg(column++));
        // Each lambda keeps its own copy of the reset kind. A false result from Reset is reported
        // as a link failure.
        connect(button, &QPushButton::clicked, this, [this, k = kind] {
            if (!m_page.Reset(k))
                marlinq::ReportLinkFailure();
        });
        resetRow->addWidget(button);
    }
    grid->addLayout(resetRow, 9, 0, 1, 2);
    m_serial = new QLineEdit(this);
    m_serial->setObjectName(QStringLiteral("usbSerial"));
    // Limits what can be typed to 16 characters; OnSetSerial sends the field's text as UTF-8.
    m_serial->setMaxLength(16);
    auto* setSerial = new QPushButton(UiText("SET"), this);
    setSerial->setObjectName(QStringLiteral("setSerialButton"));
    grid->addWidget(new QLabel(UiText("USB Serial Number"), this), 10, 0);
    auto* serialRow = new QHBoxLayout;
    serialRow->addWidget(m_serial);
    serialRow->addWidget(setSerial);
    grid->addLayout(serialRow, 10, 1);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    grid->addWidget(m_progress, 11, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* get = new QPushButton(UiText("Get"), this);
    get->setObjectName(QStringLiteral("getButton"));
    // A null set gives a button row that holds only Get.
    marlinq::ui::PageWithButtons(this, grid, get, nullptr);
    connect(get, &QPushButton::clicked, this, &CPrinterInfo::OnGet);
    connect(setSerial, &QPushButton::clicked, this, &CPrinterInfo::OnSetSerial);
}

void CPrinterInfo::ShowValues() {
    m_model->setText(Shown(m_page.modelName));
    m_firmware->setText(Shown(m_page.firmware));
    for (std::size_t i = 0; i < 6; ++i)
        m_counters[i]->setText(Shown(m_page.counters[i]));
    QString emulation = QString::fromStdString(m_page.emulation);
    // Collapses doubled ampersands, so "A&&B" is shown as "A&B".
    emulation.replace(QStringLiteral("&&"), QStringLiteral("&"));
    m_emulation->setText(emulation);
}

void CPrinterInfo::ClearValues() {
    for (QLabel* l : {m_model, m_firmware, m_emulation})
        l->clear();
    for (QLabel* l : m_counters)
        l->clear();
}

void CPrinterInfo::OnGet() {
    // Resetting the bar and clearing the labels first means a failed read shows no values from an
    // earlier read.
    m_progress->setValue(0);
    ClearValues();
    // The outcome message is read over the values, so it waits until they are on screen.
    marlinq::ui::DeferredMessages messages;
    const bool ok = m_page.Get();
    // The bar takes m_page.progress whether or not Get succeeded, so a read that stops partway
    // still shows how far it got.
    m_progress->setValue(m_page.progress);
    // Only a complete read is shown; a failed one leaves every value empty.
    if (ok)
        ShowValues();
    // Releasing the messages only after ShowValues puts the outcome message over values already on
    // screen.
    messages.Release();
}

void CPrinterInfo::OnSetSerial() {
    // Only the field's text is passed on; this page shows no outcome for the write.
    m_page.SetUsbSerial(m_serial->text().toStdString());
}

CTAGOPrinterInfoDlg::CTAGOPrinterInfoDlg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CTAGOPrinterInfoDlg"));
    auto* grid = new QGridLayout;
    const char* const captions[] = {
        "Model Name :", "Model Type :", "Firmware Version :", "TPH Temperature :"};
    const char* const names[] = {"model", "type", "firmware", "temperature"};
    // Captions, object names, m_values and the pointer list in OnGet are matched by index 0 to 3.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(UiText(captions[i]), this), i, 0);
        m_values[static_cast<std::size_t>(i)] = Value(this, QString::fromLatin1(names[i]));
        grid->addWidget(m_values[static_cast<std::size_t>(i)], i, 1);
    }
    grid->setColumnStretch(1, 1);
    auto* get = new QPushButton(UiText("Get"), this);
    get->setObjectName(QStringLiteral("getButton"));
    marlinq::ui::PageWithButtons(this, grid, get, nullptr);
    connect(get, &QPushButton::clicked, this, &CTAGOPrinterInfoDlg::OnGet);
}

void CTAGOPrinterInfoDlg::OnGet() {
    for (QLabel* l : m_values)
        l->clear();
    marlinq::ui::DeferredMessages messages;
    if (m_page.Get()) {
        // Listed in caption order, so value i goes into the label beside caption i.
        const std::string* values[] = {&m_page.modelName, &m_page.modelType, &m_page.firmware,
                                       &m_page.temperature};
        for (std::size_t i = 0; i < 4; ++i)
            m_values[i]->setText(Shown(*values[i]));
    }
    messages.Release();
}

// The QX page registers as QxOthers and the TAGO page as TagoPrinterInfo.
static const marlinq::ui::SettingPageRegistration kInfoRegistration(marlinq::SettingPage::QxOthers,
                                                                    [](QWidget* parent) {
                                                                        return new CPrinterInfo(parent);
                                                                    });
static const marlinq::ui::SettingPageRegistration
    kTagoRegistration(marlinq::SettingPage::TagoPrinterInfo,
                      [](QWidget* parent) { return new CTAGOPrinterInfoDlg(parent); });
