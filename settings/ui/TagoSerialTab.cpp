/*
 * Builds the TAGO interface page as a grid of six combo boxes, one per kRows entry, each tied
 * through a pointer-to-member to an int field of TagoSerialValues so that a box's current index is
 * that field's value. "Get" reads the printer through m_page, shows the values and unlocks the
 * page. "Set" copies every index back into m_page.values and writes them. "Default Setting" loads
 * defaults into the boxes without writing anything. The boxes, "Set" and "Default Setting" stay
 * disabled until a Get succeeds. The page is offered to the settings dialog through a static
 * registration under SettingPage::TagoInterface.
 */
#include "settings/ui/TagoSerialTab.h"

#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/PageMessages.h"
#include "settings/ui/UserSettingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using marlinq::TagoSerialValues;
using marlinq::ui::UiText;

namespace {

// One combo box: caption is translated for the label, name becomes the box's object name, and the
// position of an entry in entries is the number stored in the field.
struct Row {
    const char* caption;
    const char* name;
    std::vector<const char*> entries;
    // Pointer-to-member that lets ShowValues and OnSet read and write any of the six int fields
    // with one loop.
    int TagoSerialValues::*member;
};

// Row i feeds m_choices[i]; both loops run over m_choices.size(), so this table must hold at least
// as many rows as that array (six).
const Row kRows[] = {
    {"Hand Shake", "handshake", {"Hardware", "Software"}, &TagoSerialValues::handshake},
    {"Stop Bits", "stopBits", {"1", "2"}, &TagoSerialValues::stopBits},
    {"Data Length", "dataLength", {"8", "7"}, &TagoSerialValues::dataBits},
    {"Parity Check", "parityCheck", {"No Parity", "Parity"}, &TagoSerialValues::parity},
    {"Parity Selection", "paritySelection", {"Even", "Odd"}, &TagoSerialValues::parityKind},
    {"Baud Rate", "baudRate", {"By Dip Switch", "38400", "57600"}, &TagoSerialValues::baud},
};

} // namespace

CSerialSetting::CSerialSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CSerialSetting"));
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        auto* box = new QComboBox(this);
        // Object names come from the row's name, so each box can be found by a name such as
        // "baudRate".
        box->setObjectName(QString::fromLatin1(kRows[i].name));
        for (const char* e : kRows[i].entries) {
            // Numbers read the same in every language.
            const bool number = e[0] >= '0' && e[0] <= '9';
            // For the baud row, "38400" and "57600" go in as they are and only "By Dip Switch" is
            // translated.
            box->addItem(number ? QString::fromLatin1(e) : UiText(e));
        }
        grid->addWidget(new QLabel(UiText(kRows[i].caption), this), static_cast<int>(i), 0);
        grid->addWidget(box, static_cast<int>(i), 1);
        m_choices[i] = box;
    }
    // Only the combo column widens with the page; the label column keeps its natural width.
    grid->setColumnStretch(1, 1);
    m_get = new QPushButton(UiText("Get"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_default = new QPushButton(UiText("Default Setting"), this);
    m_default->setObjectName(QStringLiteral("defaultButton"));
    QBoxLayout* layout = marlinq::ui::PageWithButtons(this, grid, m_get, m_set);
    // Relies on the last item of the returned layout being a nested layout, the button row, so
    // that "Default Setting" lands beside Get and Set.
    layout->itemAt(layout->count() - 1)->layout()->addWidget(m_default);
    // Only Get stays usable at first, so defaults or a Set can't be applied before the printer has
    // been read.
    Enable(false);
    connect(m_get, &QPushButton::clicked, this, &CSerialSetting::OnGet);
    connect(m_set, &QPushButton::clicked, this, &CSerialSetting::OnSet);
    connect(m_default, &QPushButton::clicked, this, &CSerialSetting::OnDefault);
}

void CSerialSetting::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // Accepting the key stops it here, so it never reaches the dialog's default-button or
        // Escape handling.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CSerialSetting::Enable(bool on) {
    for (QComboBox* c : m_choices)
        c->setEnabled(on);
    m_set->setEnabled(on);
    m_default->setEnabled(on);
}

// Each stored value is used directly as an index; for example, baud 2 selects the third entry,
// "57600".
void CSerialSetting::ShowValues() {
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_choices[i]->setCurrentIndex(m_page.values.*kRows[i].member);
}

void CSerialSetting::OnGet() {
    // The page is shown and unlocked only when the read succeeds, but the page's messages are
    // shown either way.
    if (m_page.Get()) {
        ShowValues();
        Enable(true);
    }
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CSerialSetting::OnSet() {
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_page.values.*kRows[i].member = m_choices[i]->currentIndex();
    m_page.Set();
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CSerialSetting::OnDefault() {
    // The defaults only change what is shown; nothing reaches the printer until Set is pressed.
    m_page.Defaults();
    ShowValues();
}

static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::TagoInterface,
                                                                [](QWidget* parent) {
                                                                    return new CSerialSetting(parent);
                                                                });
