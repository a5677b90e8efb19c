/*
 * Builds the print-and-page settings widget around a TagoPrintPage. A unit choice and Get and
 * Initialize sit at the top, then one grid row per page field with its own Set button, laid out in
 * two columns. ToPage copies every widget into the page and FromPage copies the page back. Each
 * Set and unit change goes through ToPage, Get goes through FromPage, and after a Get EnableFields
 * switches rows on or off from the page's enabled list. All controls except Get, Initialize and
 * the label-length check stay disabled until the first Get.
 */
#include "settings/ui/TagoPrintPageTab.h"

#include "app/ui/UiText.h"
#include "settings/ui/NumericKeyFilter.h"
#include "settings/ui/PageMessages.h"
#include "settings/ui/UserSettingDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using marlinq::TagoPrintPage;
using marlinq::ui::UiText;

namespace {

// Splits the page caption at its first "(" and translates the part before it and the current
// unit's word separately. A caption "Paper Width(inch):" thus yields the translated "Paper Width",
// then "(", the translated word UnitWord gives for page.unit, and "):". A caption with no "(" is
// translated whole.
QString CaptionText(const TagoPrintPage& page, TagoPrintPage::Field field) {
    // "Paper Width" and its unit part, each translated on its own.
    const std::string caption = page.Caption(field);
    const std::size_t open = caption.find('(');
    if (open == std::string::npos)
        return UiText(caption.c_str());
    return UiText(caption.substr(0, open).c_str()) + QStringLiteral("(") +
           UiText(marlinq::UnitWord(page.unit)) + QStringLiteral("):");
}

} // namespace

CPrinterPageSetting::CPrinterPageSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CPrinterPageSetting"));
    auto* grid = new QGridLayout;
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("unit"));
    m_unit->addItems({UiText("dots"), UiText("inch"), UiText("mm")});
    // The unit choice stays locked until the first Get. Items are in dots, inch, mm order, and
    // UnitFromIndex receives that index.
    m_unit->setEnabled(false);
    auto* get = new QPushButton(UiText("Get From Printer"), this);
    get->setObjectName(QStringLiteral("getButton"));
    auto* init = new QPushButton(UiText("Initialize"), this);
    init->setObjectName(QStringLiteral("initializeButton"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(UiText("Unit"), this));
    top->addWidget(m_unit);
    top->addStretch(1);
    top->addWidget(get);
    top->addWidget(init);

    int row = 0;
    auto addRow = [&](TagoPrintPage::Field f, QWidget* value, QWidget* extra = nullptr) {
        m_captions[f] = new QLabel(CaptionText(m_page, f), this);
        m_sets[f] = new QPushButton(UiText("Set"), this);
        m_sets[f]->setObjectName(QStringLiteral("set%1").arg(static_cast<int>(f)));
        m_sets[f]->setEnabled(false);
        value->setEnabled(false);
        const int column = row % 2 == 0 ? 0 : 4;
        const int line = row / 2;
        grid->addWidget(m_captions[f], line, column);
        if (extra) {
            auto* box = new QHBoxLayout;
            box->addWidget(extra);
            box->addWidget(value, 1);
            grid->addLayout(box, line, column + 1);
        } else {
            grid->addWidget(value, line, column + 1);
        }
        grid->addWidget(m_sets[f], line, column + 2);
        connect(m_sets[f], &QPushButton::clicked, this, [this, f] { OnSet(f); });
        ++row;
    };
    // Fields are built in Field order. Any field that is not a length, Density, Strobe or Speed
    // falls into the last branch and becomes the gap-position choice.
    for (int i = 0; i < TagoPrintPage::kFieldCount; ++i) {
        const auto f = static_cast<TagoPrintPage::Field>(i);
        if (TagoPrintPage::IsLength(f)) {
            m_edits[f] = new QLineEdit(this);
            m_edits[f]->setObjectName(QStringLiteral("edit%1").arg(i));
            // Offset and TearOff get different NumericKeyFilter sign modes; every other length
            // field gets NoSigns.
            const auto signs = f == TagoPrintPage::Offset    ? NumericKeyFilter::KeypadSigns
                               : f == TagoPrintPage::TearOff ? NumericKeyFilter::MainRowSigns
                                                             : NumericKeyFilter::NoSigns;
            m_edits[f]->installEventFilter(new NumericKeyFilter(signs, m_edits[f]));
            QCheckBox* sign = nullptr;
            // Only Offset and TearOff get a "(-)" check box, placed left of the edit. ToPage,
            // FromPage and EnableFields expect both pointers set, which needs both fields to be
            // lengths.
            if (f == TagoPrintPage::Offset || f == TagoPrintPage::TearOff) {
                sign = new QCheckBox(UiText("(-)"), this);
                sign->setEnabled(false);
                (f == TagoPrintPage::Offset ? m_offsetSign : m_tearOffSign) = sign;
            }
            addRow(f, m_edits[f], sign);
        } else if (f == TagoPrintPage::Density) {
            m_density = new QComboBox(this);
            m_density->setObjectName(QStringLiteral("density"));
            // Items 0 to 20 in order, so the combo index equals the density value.
            for (int d = 0; d <= 20; ++d)
                m_density->addItem(QString::number(d));
            addRow(f, m_density);
        } else if (f == TagoPrintPage::Strobe) {
            auto* radios = new QWidget(this);
            auto* box = new QHBoxLayout(radios);
            box->setContentsMargins(0, 0, 0, 0);
            m_strobe = new QButtonGroup(this);
            // Buttons read 2, 3 and 4 but carry ids 0 to 2, and that id is what page.strobe holds.
            for (int s = 0; s < 3; ++s) {
                auto* radio = new QRadioButton(QString::number(s + 2), radios);
                radio->setObjectName(QStringLiteral("strobe"));
                m_strobe->addButton(radio, s);
                box->addWidget(radio);
            }
            addRow(f, radios);
        } else if (f == TagoPrintPage::Speed) {
            m_speed = new QComboBox(this);
            m_speed->setObjectName(QStringLiteral("speed"));
            // Entries follow page.speeds, so the combo index is the speed index; only the
            // "Default" entry is translated.
            for (const std::string& s : m_page.speeds)
                m_speed->addItem(s == "Default" ? UiText("Default") : QString::fromStdString(s));
            addRow(f, m_speed);
        } else {
            m_gapPosition = new QComboBox(this);
            m_gapPosition->setObjectName(QStringLiteral("gapPosition"));
            m_gapPosition->addItems({UiText("Lower Position of Gap"), UiText("Upper Position of Gap")});
            addRow(f, m_gapPosition);
        }
    }
    // Check Label Length: usable from the start, written on its own.
    auto* checkRadios = new QWidget(this);
    auto* checkBox = new QHBoxLayout(checkRadios);
    checkBox->setContentsMargins(0, 0, 0, 0);
    m_labelCheck = new QButtonGroup(this);
    const char* const checkTexts[] = {"Enable", "Disable"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(UiText(checkTexts[i]), checkRadios);
        m_labelCheck->addButton(radio, i);
        checkBox->addWidget(radio);
    }
    m_labelCheck->button(0)->setChecked(true);
    auto* checkSet = new QPushButton(UiText("Set"), this);
    checkSet->setObjectName(QStringLiteral("setLabelCheck"));
    // The check row takes the next free slot after the fields, by the same even/odd rule as
    // addRow.
    grid->addWidget(new QLabel(UiText("Check Label Length"), this), row / 2, row % 2 == 0 ? 0 : 4);
    grid->addWidget(checkRadios, row / 2, (row % 2 == 0 ? 0 : 4) + 1);
    grid->addWidget(checkSet, row / 2, (row % 2 == 0 ? 0 : 4) + 2);
    // Column 3 is the gap between the two halves, and columns 1 and 5, the value columns, take the
    // extra width.
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(get, &QPushButton::clicked, this, &CPrinterPageSetting::OnGetFromPrinter);
    connect(init, &QPushButton::clicked, this, &CPrinterPageSetting::OnInitialize);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &CPrinterPageSetting::OnUnitChanged);
    connect(checkSet, &QPushButton::clicked, this, [this] {
        // Id 0 is Enable, so Enable sends true; this row does not go through ToPage.
        m_page.SetLabelLengthCheck(m_labelCheck->checkedId() == 0);
        marlinq::ui::ShowPageMessages(m_page.messages);
    });
}

// Accepting Escape stops it from propagating to the parent widgets.
void CPrinterPageSetting::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPrinterPageSetting::ToPage() {
    // m_edits is null for fields that are not lengths, so only length fields copy their text.
    for (int i = 0; i < TagoPrintPage::kFieldCount; ++i)
        if (m_edits[i])
            m_page.text[i] = m_edits[i]->text().toStdString();
    m_page.offsetNegative = m_offsetSign->isChecked();
    m_page.tearOffNegative = m_tearOffSign->isChecked();
    m_page.density = m_density->currentIndex();
    m_page.strobe = m_strobe->checkedId();
    m_page.speed = m_speed->currentIndex();
    m_page.gapPosition = m_gapPosition->currentIndex();
}

void CPrinterPageSetting::FromPage() {
    for (int i = 0; i < TagoPrintPage::kFieldCount; ++i)
        if (m_edits[i])
            m_edits[i]->setText(QString::fromStdString(m_page.text[i]));
    m_offsetSign->setChecked(m_page.offsetNegative);
    m_tearOffSign->setChecked(m_page.tearOffNegative);
    m_density->setCurrentIndex(m_page.density);
    // A switch value that matches no entry leaves the choice without selection.
    m_strobe->setExclusive(false);
    // An exclusive group won't let every button be unchecked, so exclusivity is off while each
    // button is set by comparing its id with page.strobe.
    for (QAbstractButton* b : m_strobe->buttons())
        b->setChecked(m_strobe->id(b) == m_page.strobe);
    m_strobe->setExclusive(true);
    m_speed->setCurrentIndex(m_page.speed);
    m_gapPosition->setCurrentIndex(m_page.gapPosition);
}

void CPrinterPageSetting::EnableFields() {
    for (int i = 0; i < TagoPrintPage::kFieldCount; ++i) {
        const bool on = m_page.enabled[static_cast<std::size_t>(i)];
        m_sets[i]->setEnabled(on);
        if (m_edits[i])
            m_edits[i]->setEnabled(on);
    }
    m_offsetSign->setEnabled(m_page.enabled[TagoPrintPage::Offset]);
    m_tearOffSign->setEnabled(m_page.enabled[TagoPrintPage::TearOff]);
    m_density->setEnabled(m_page.enabled[TagoPrintPage::Density]);
    m_speed->setEnabled(m_page.enabled[TagoPrintPage::Speed]);
    m_gapPosition->setEnabled(m_page.enabled[TagoPrintPage::GapPosition]);
    // The radios share one container, so enabling each button's parent enables the whole Strobe
    // choice.
    for (QAbstractButton* b : m_strobe->buttons())
        b->parentWidget()->setEnabled(m_page.enabled[TagoPrintPage::Strobe]);
}

void CPrinterPageSetting::OnGetFromPrinter() {
    // The page is copied into the widgets before EnableFields, and the unit choice is enabled
    // after the first Get.
    m_page.Get();
    FromPage();
    EnableFields();
    m_unit->setEnabled(true);
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CPrinterPageSetting::OnSet(Field field) {
    // Every widget goes into the page, not just the one field, before Set writes that field.
    ToPage();
    m_page.Set(field);
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CPrinterPageSetting::OnInitialize() {
    m_page.Initialize();
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CPrinterPageSetting::OnUnitChanged(int index) {
    // Typed text goes into the page first so ChangeUnit works on it. Afterwards, the text and
    // captions of length rows are reloaded from the page.
    ToPage();
    m_page.ChangeUnit(marlinq::UnitFromIndex(index));
    for (int i = 0; i < TagoPrintPage::kFieldCount; ++i)
        if (m_edits[i]) {
            m_edits[i]->setText(QString::fromStdString(m_page.text[i]));
            m_captions[i]->setText(CaptionText(m_page, static_cast<Field>(i)));
        }
}

// Registers the factory under SettingPage::TagoPrintPage at static initialisation.
static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::TagoPrintPage,
                                                                [](QWidget* parent) {
                                                                    return new CPrinterPageSetting(parent);
                                                                });
