/*
 * Builds one grid row per hardware-info row of a TagoHardwarePage, each with a text field and Get,
 * Set and Initialize buttons whose clicks call into the page held in m_page with the row's index.
 * The page does the printer work and fills its text and messages. The widget copies text between
 * the field and the page around each call and then shows the page's messages. The printer id row
 * is built like the others but then hidden.
 */
#include "settings/ui/TagoHardwareTab.h"

#include "app/ui/UiText.h"
#include "settings/ui/PageMessages.h"
#include "settings/ui/UserSettingDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::TagoHardwarePage;
using marlinq::ui::UiText;

namespace {
// Both tables are read by row index for each row below kRowCount. Their order must follow
// TagoHardwarePage::Row, and they need at least kRowCount entries.
const char* const kCaptions[] = {"Hardware Version", "USB Serial Number", "User Defined Printer ID"};
const char* const kNames[] = {"hardwareVersion", "usbSerial", "printerId"};
} // namespace

CHardwareInfoSetting::CHardwareInfoSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CHardwareInfoSetting"));
    auto* grid = new QGridLayout;
    for (int row = 0; row < TagoHardwarePage::kRowCount; ++row) {
        auto* label = new QLabel(UiText(kCaptions[row]), this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(kNames[row]));
        auto* get = new QPushButton(UiText("Get"), this);
        // Button names derive from the row name, e.g. "get_usbSerial" for row 1.
        get->setObjectName(QStringLiteral("get_%1").arg(QString::fromLatin1(kNames[row])));
        auto* set = new QPushButton(UiText("Set"), this);
        set->setObjectName(QStringLiteral("set_%1").arg(QString::fromLatin1(kNames[row])));
        auto* init = new QPushButton(UiText("Initialize"), this);
        init->setObjectName(QStringLiteral("init_%1").arg(QString::fromLatin1(kNames[row])));
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(get, row, 2);
        grid->addWidget(set, row, 3);
        grid->addWidget(init, row, 4);
        m_fields[static_cast<std::size_t>(row)] = field;
        // Each lambda captures the row by value, so every button reports its own row.
        connect(get, &QPushButton::clicked, this, [this, row] { OnGet(row); });
        connect(set, &QPushButton::clicked, this, [this, row] { OnSet(row); });
        connect(init, &QPushButton::clicked, this, [this, row] { OnInitialize(row); });
        connect(field, &QLineEdit::textEdited, this, [this, row] { OnEdited(row); });
        if (row == TagoHardwarePage::PrinterId)
            for (QWidget* w :
                 {static_cast<QWidget*>(label), static_cast<QWidget*>(field), static_cast<QWidget*>(get),
                  static_cast<QWidget*>(set), static_cast<QWidget*>(init)})
                w->setVisible(false);
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// Runs only on user typing (textEdited, not setText), so the setText below cannot call it again.
// When Limited reports no messages, the typed text stays as it is. Otherwise the field is replaced
// by the limited text and the messages are shown.
void CHardwareInfoSetting::OnEdited(int row) {
    QLineEdit* field = Field(row);
    m_page.messages.clear();
    const std::string limited =
        m_page.Limited(static_cast<TagoHardwarePage::Row>(row), field->text().toStdString());
    if (m_page.messages.empty())
        return;
    field->setText(QString::fromStdString(limited));
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CHardwareInfoSetting::OnGet(int row) {
    m_page.Get(static_cast<TagoHardwarePage::Row>(row));
    Field(row)->setText(QString::fromStdString(m_page.text[row]));
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CHardwareInfoSetting::OnSet(int row) {
    // Copies the typed text into the page first, so Set receives the current field contents
    // through m_page.
    m_page.text[row] = Field(row)->text().toStdString();
    m_page.Set(static_cast<TagoHardwarePage::Row>(row));
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CHardwareInfoSetting::OnInitialize(int row) {
    m_page.Initialize(static_cast<TagoHardwarePage::Row>(row));
    marlinq::ui::ShowPageMessages(m_page.messages);
}

// Registers the page factory at static initialisation, so the page can be created by its
// SettingPage value.
static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::TagoHardwareInfo,
                                                                [](QWidget* parent) {
                                                                    return new CHardwareInfoSetting(parent);
                                                                });
