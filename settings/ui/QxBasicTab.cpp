/*
 * Builds the Basic page of nine items, laid out in three group boxes. Each item has an apply box
 * and a value widget, which is a combo box or a numeric line edit, and some items also have a Lock
 * box. Widgets are indexed by QxBasicPage::Item. TakeControls and ShowValues copy values between
 * the widgets and the owned QxBasicPage. Get reads from the printer and then enables Set and the
 * unit choice. Set first checks the four lengths with CheckBasicLengths and writes only when they
 * pass. A unit change goes through the page's SetUnit and rebuilds the length captions, so lengths
 * are typed and shown in the chosen unit.
 */
#include "settings/ui/QxBasicTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/SettingLimits.h"
#include "settings/ui/NumericKeyFilter.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using marlinq::QxBasicPage;
using marlinq::ui::UiText;

namespace {

// Starts with no selection (-1), so a value not yet fetched shows blank; TakeControls then stores
// -1.
QComboBox* Choice(const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// The number of decimals follows the unit, as given by UnitDecimals.
QString LengthText(float value, marlinq::MeasureUnit unit) {
    return QString::number(static_cast<double>(value), 'f', marlinq::UnitDecimals(unit));
}

// Order matches the unit combo's items, so combo index i is named by kUnitWords[i].
const char* const kUnitWords[] = {"dots", "inch", "mm"};

// "<name> (<unit>):", both in the active language.
QString LengthCaption(const char* name, marlinq::MeasureUnit unit) {
    // A unit value outside 0..2 falls back to the nearest word; for example, 5 clamps to 2 and
    // reads "mm".
    const int index = std::clamp(static_cast<int>(unit), 0, 2);
    return UiText(name) + QStringLiteral(" (") + UiText(kUnitWords[index]) + QStringLiteral("):");
}

} // namespace

CUserSetting_QX_BasicTab::CUserSetting_QX_BasicTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CUserSetting_QX_BasicTab"));
    // Names, captions and the rows table below are parallel arrays indexed by QxBasicPage::Item,
    // so they must agree in order and in count with kItemCount.
    const char* const names[] = {"width",     "height",    "orientation", "speed",      "darkness",
                                 "printMode", "mediaType", "tearOff",     "printOffset"};
    const char* const captions[] = {
        "Label Width", "Label Height", "Orientation:",    "Speed (inch/s):", "Darkness:",
        "Print Mode:", "Media Type:",  "Tear off adjust", "Print Offset"};
    QStringList speeds;
    for (const std::string& s : m_page.speeds)
        speeds << QString::fromStdString(s);
    QStringList darkness;
    // 31 levels from 0 to 30, so a combo index equals the darkness level it shows.
    for (int i = 0; i <= 30; ++i)
        darkness << QString::number(i);

    // The switch lists the five choice items; the default branch builds line edits for the rest,
    // which by the names array are width, height, tearOff and printOffset.
    for (int i = 0; i < QxBasicPage::kItemCount; ++i) {
        const auto item = static_cast<QxBasicPage::Item>(i);
        switch (item) {
        case QxBasicPage::Orientation:
            m_value[i] = Choice({UiText("Top to Bottom"), UiText("Bottom to Top")}, this);
            break;
        case QxBasicPage::Speed:
            m_value[i] = Choice(speeds, this);
            break;
        case QxBasicPage::Darkness:
            m_value[i] = Choice(darkness, this);
            break;
        case QxBasicPage::PrintMode:
            m_value[i] = Choice({UiText("Transfer"), UiText("Direct")}, this);
            break;
        case QxBasicPage::MediaType:
            m_value[i] = Choice({UiText("Web Sensing"), UiText("Continuous"), UiText("Mark Sensing")}, this);
            break;
        default: {
            auto* edit = new QLineEdit(QStringLiteral("0"), this);
            // TearOff gets the filter's KeypadSigns mode, PrintOffset gets MainRowSigns, and the
            // width and height edits get NoSigns.
            const auto signs = item == QxBasicPage::TearOff       ? NumericKeyFilter::KeypadSigns
                               : item == QxBasicPage::PrintOffset ? NumericKeyFilter::MainRowSigns
                                                                  : NumericKeyFilter::NoSigns;
            // The filter is parented to its edit, so it is deleted with the edit.
            edit->installEventFilter(new NumericKeyFilter(signs, edit));
            m_value[i] = edit;
        }
        }
        m_value[i]->setObjectName(QString::fromLatin1(names[i]));
        m_apply[i] = new QCheckBox(this);
        m_apply[i]->setObjectName(QStringLiteral("apply_") + QString::fromLatin1(names[i]));
        // Same rule as on the other pages: a toggle updates the enables and makes Set available.
        connect(m_apply[i], &QCheckBox::toggled, this, [this] {
            UpdateEnables();
            m_set->setEnabled(true);
        });
    }
    // Lock boxes exist only for the items in kLockItems. m_lock is indexed by lock item, and its
    // other slots stay null.
    for (int item : QxBasicPage::kLockItems) {
        m_lock[item] = new QCheckBox(UiText("Lock"), this);
        m_lock[item]->setObjectName(QStringLiteral("lock_%1").arg(item));
    }

    auto* labelGroup = new QGroupBox(UiText("Label Parameters"), this);
    auto* speedGroup = new QGroupBox(UiText("Speed and Darkness"), this);
    auto* mediaGroup = new QGroupBox(UiText("Media"), this);
    auto* labelGrid = new QGridLayout(labelGroup);
    auto* speedGrid = new QGridLayout(speedGroup);
    auto* mediaGrid = new QGridLayout(mediaGroup);
    // The three groups line their columns up with each other.
    for (QGridLayout* grid : {labelGrid, speedGrid, mediaGrid}) {
        // The three grids are separate layouts, so a shared minimum width for column 1 keeps their
        // value columns lined up.
        grid->setColumnMinimumWidth(1, 170);
        grid->setColumnStretch(2, 1);
    }
    struct Row {
        QGridLayout* grid;
        int row;
        int lockItem;
    };
    // Entry i places item i in a grid and row and names its lock box. For example, item 0 (width)
    // goes to row 0 of the label grid with m_lock[3]. A lockItem of 0 means no Lock box.
    const Row rows[] = {{labelGrid, 0, 3}, {labelGrid, 1, 0}, {labelGrid, 2, 0},
                        {speedGrid, 0, 1}, {speedGrid, 1, 2}, {mediaGrid, 0, 0},
                        {mediaGrid, 1, 7}, {mediaGrid, 2, 6}, {mediaGrid, 3, 5}};
    // Counts the length items in item order into m_lengthCaptions and m_lengthNames, which hold
    // exactly four entries, one per item tested below.
    int lengthIndex = 0;
    for (int i = 0; i < QxBasicPage::kItemCount; ++i) {
        const Row& r = rows[i];
        auto* caption = new QLabel(UiText(captions[i]), this);
        caption->setObjectName(QStringLiteral("caption_") + QString::fromLatin1(names[i]));
        const auto item = static_cast<QxBasicPage::Item>(i);
        if (item == QxBasicPage::Width || item == QxBasicPage::Height || item == QxBasicPage::TearOff ||
            item == QxBasicPage::PrintOffset) {
            // Captions start in dots, matching the unit combo's starting index 0.
            caption->setText(LengthCaption(captions[i], marlinq::MeasureUnit::Dots));
            m_lengthCaptions[static_cast<std::size_t>(lengthIndex)] = caption;
            // The untranslated name is kept so OnUnitChanged can build the caption again in the
            // active language.
            m_lengthNames[static_cast<std::size_t>(lengthIndex++)] = captions[i];
        }
        r.grid->addWidget(m_apply[i], r.row, 0);
        r.grid->addWidget(caption, r.row, 1);
        r.grid->addWidget(m_value[i], r.row, 2);
        // Zero is read as "no lock"; any other value selects a lock box made above.
        if (r.lockItem)
            r.grid->addWidget(m_lock[r.lockItem], r.row, 3);
    }
    m_unit = Choice({UiText(kUnitWords[0]), UiText(kUnitWords[1]), UiText(kUnitWords[2])}, this);
    m_unit->setObjectName(QStringLiteral("unit"));
    // The index is set before the connect below, so construction does not call OnUnitChanged.
    m_unit->setCurrentIndex(0);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &CUserSetting_QX_BasicTab::OnUnitChanged);
    mediaGrid->addWidget(new QLabel(UiText("UNIT:"), this), 4, 1);
    mediaGrid->addWidget(m_unit, 4, 2);

    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    connect(m_get, &QPushButton::clicked, this, &CUserSetting_QX_BasicTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_QX_BasicTab::OnSetToPrinter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelGroup);
    layout->addWidget(speedGroup);
    layout->addWidget(mediaGroup);
    marlinq::ui::AddButtonRow(layout, m_get, m_set);

    // Every apply box starts unticked, so this disables every value widget. Set and the unit
    // choice then stay off until a Get.
    UpdateEnables();
    m_set->setEnabled(false);
    m_unit->setEnabled(false);
}

// qobject_cast yields null for items whose widget is a combo box; only the four length items
// return an edit.
QLineEdit* CUserSetting_QX_BasicTab::LengthEdit(QxBasicPage::Item item) const {
    return qobject_cast<QLineEdit*>(m_value[item]);
}

void CUserSetting_QX_BasicTab::UpdateEnables() {
    for (int i = 0; i < QxBasicPage::kItemCount; ++i)
        m_value[i]->setEnabled(m_apply[i]->isChecked());
}

// QString::toFloat gives 0 for empty or unparsable text, so such a field reaches the page as 0.
void CUserSetting_QX_BasicTab::TakeControls() {
    for (int i = 0; i < QxBasicPage::kItemCount; ++i)
        m_page.apply[static_cast<std::size_t>(i)] = m_apply[i]->isChecked();
    m_page.width = LengthEdit(QxBasicPage::Width)->text().toFloat();
    m_page.height = LengthEdit(QxBasicPage::Height)->text().toFloat();
    m_page.tearOff = LengthEdit(QxBasicPage::TearOff)->text().toFloat();
    m_page.printOffset = LengthEdit(QxBasicPage::PrintOffset)->text().toFloat();
    m_page.orientation = qobject_cast<QComboBox*>(m_value[QxBasicPage::Orientation])->currentIndex();
    m_page.speed = qobject_cast<QComboBox*>(m_value[QxBasicPage::Speed])->currentIndex();
    m_page.darkness = qobject_cast<QComboBox*>(m_value[QxBasicPage::Darkness])->currentIndex();
    m_page.printMode = qobject_cast<QComboBox*>(m_value[QxBasicPage::PrintMode])->currentIndex();
    m_page.mediaType = qobject_cast<QComboBox*>(m_value[QxBasicPage::MediaType])->currentIndex();
    for (int item : QxBasicPage::kLockItems)
        m_page.lock[static_cast<std::size_t>(item)] = m_lock[item]->isChecked();
}

void CUserSetting_QX_BasicTab::ShowValues() {
    const QSignalBlocker block(m_unit);
    for (int i = 0; i < QxBasicPage::kItemCount; ++i) {
        // Blocked so that loading does not run the toggled lambda, which would enable Set.
        const QSignalBlocker blockApply(m_apply[i]);
        m_apply[i]->setChecked(m_page.apply[static_cast<std::size_t>(i)]);
    }
    // Lengths are formatted in the page's current unit, with that unit's decimals.
    LengthEdit(QxBasicPage::Width)->setText(LengthText(m_page.width, m_page.unit));
    LengthEdit(QxBasicPage::Height)->setText(LengthText(m_page.height, m_page.unit));
    LengthEdit(QxBasicPage::TearOff)->setText(LengthText(m_page.tearOff, m_page.unit));
    LengthEdit(QxBasicPage::PrintOffset)->setText(LengthText(m_page.printOffset, m_page.unit));
    qobject_cast<QComboBox*>(m_value[QxBasicPage::Orientation])->setCurrentIndex(m_page.orientation);
    qobject_cast<QComboBox*>(m_value[QxBasicPage::Speed])->setCurrentIndex(m_page.speed);
    qobject_cast<QComboBox*>(m_value[QxBasicPage::Darkness])->setCurrentIndex(m_page.darkness);
    qobject_cast<QComboBox*>(m_value[QxBasicPage::PrintMode])->setCurrentIndex(m_page.printMode);
    qobject_cast<QComboBox*>(m_value[QxBasicPage::MediaType])->setCurrentIndex(m_page.mediaType);
    for (int item : QxBasicPage::kLockItems)
        m_lock[item]->setChecked(m_page.lock[static_cast<std::size_t>(item)]);
    // Rerun because the blocked toggles skipped it.
    UpdateEnables();
}

void CUserSetting_QX_BasicTab::OnGetFromPrinter() {
    TakeControls();
    // A failed read is still followed by showing the page, and Set and the unit choice are enabled
    // either way.
    if (!m_page.Read())
        marlinq::ReportLinkFailure();
    ShowValues();
    m_set->setEnabled(true);
    m_unit->setEnabled(true);
}

void CUserSetting_QX_BasicTab::OnSetToPrinter() {
    TakeControls();
    // On a fault nothing is written. The range is shown in the page's unit, and focus moves to the
    // length edit that failed.
    if (const auto fault = marlinq::CheckBasicLengths(m_page)) {
        // Shown in the page's unit, as the operator typed it.
        const int dpi = m_page.Dpi();
        const auto shown = [&](int dots) {
            const float value = marlinq::ConvertForDisplay(static_cast<float>(dots),
                                                           marlinq::MeasureUnit::Dots, m_page.unit, dpi);
            return QString::number(static_cast<double>(value), 'f', marlinq::UnitDecimals(m_page.unit));
        };
        marlinq::ui::CurrentPrompts().ShowText(
            UiText("Please enter a number between %1 and %2.")
                .arg(shown(fault->limit.minDots), shown(fault->limit.maxDots)),
            marlinq::ui::MessageIcon::Warning);
        // LengthEdit gives null when the fault's item is not a line edit, so focus is set only
        // when an edit exists.
        if (QLineEdit* edit = LengthEdit(fault->item))
            edit->setFocus();
        return;
    }
    if (!m_page.Write())
        marlinq::ReportLinkFailure();
    ShowValues();
}

void CUserSetting_QX_BasicTab::OnUnitChanged(int index) {
    // Captures the typed lengths in the page before SetUnit receives the new index.
    TakeControls();
    m_page.SetUnit(index);
    // An index outside 0..2, such as -1, puts the combo back on dots. The blocker keeps that reset
    // from calling this slot again.
    if (index < 0 || index > 2) {
        const QSignalBlocker block(m_unit);
        m_unit->setCurrentIndex(0);
    }
    // The captions are made anew rather than relabelled: the unit word is translated too.
    for (std::size_t i = 0; i < m_lengthCaptions.size(); ++i)
        m_lengthCaptions[i]->setText(LengthCaption(m_lengthNames[i], m_page.unit));
    // Shows the lengths again in the new unit and decimals.
    ShowValues();
}

static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxBasic,
                  [](QWidget* parent) { return new CUserSetting_QX_BasicTab(parent); });
