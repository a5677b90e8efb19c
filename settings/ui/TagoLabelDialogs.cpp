/*
 * Two dialogs that edit a printing-settings object and a label-settings object held by reference.
 * Each reads the stored values into radio groups, a slider or spin boxes on construction, and Take
 * writes the widgets back. Insert and Close both call Take first, so the object keeps the last
 * choice either way. Each then sets inserted to tell the caller which button ended the dialog
 * before accept or reject. Radios and Buttons build the shared pieces: numbered radio groups and a
 * bottom button row.
 */
#include "settings/ui/TagoLabelDialogs.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

using marlinq::TagoLabelSetting;
using marlinq::TagoPrintingSetting;
using marlinq::ui::UiText;

namespace {

// Button ids follow the order of texts from 0, so checkedId equals the position in the list, e.g.
// "4.0 ips" has id 2.
QButtonGroup* Radios(QWidget* owner, QBoxLayout* layout, std::initializer_list<const char*> texts) {
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* t : texts) {
        auto* radio = new QRadioButton(UiText(t), owner);
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return group;
}

// An optional extra button sits at the left, with Insert and Close pushed to the right by the
// stretch.
QHBoxLayout* Buttons(QDialog* dialog, QPushButton* insert, QPushButton* close, QPushButton* extra = nullptr) {
    auto* row = new QHBoxLayout;
    if (extra)
        row->addWidget(extra);
    row->addStretch(1);
    row->addWidget(insert);
    row->addWidget(close);
    (void)dialog;
    return row;
}

} // namespace

CPrintingSetting::CPrintingSetting(TagoPrintingSetting& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
    setObjectName(QStringLiteral("CPrintingSetting"));
    setWindowTitle(UiText("Printing Setting"));
    auto* speedBox = new QGroupBox(UiText("Speed"), this);
    auto* speedLayout = new QVBoxLayout(speedBox);
    m_speed = Radios(speedBox, speedLayout, {"2.5 ips", "3.0 ips", "4.0 ips", "5.0 ips", "6.0 ips"});
    auto* densityBox = new QGroupBox(UiText("Density"), this);
    auto* densityLayout = new QVBoxLayout(densityBox);
    m_density = new QSlider(Qt::Vertical, densityBox);
    m_density->setObjectName(QStringLiteral("density"));
    // The slider runs 0 to 20, and the number shown beside it is 20 minus the position, so
    // position 5 shows 15.
    m_density->setRange(0, 20);
    // Position 0 at the top is the darkest.
    m_density->setInvertedAppearance(true);
    m_densityShown = new QLabel(densityBox);
    m_densityShown->setObjectName(QStringLiteral("densityShown"));
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(m_density);
    sliderRow->addWidget(m_densityShown);
    densityLayout->addLayout(sliderRow);
    auto* directionBox = new QGroupBox(UiText("Direction"), this);
    auto* directionLayout = new QVBoxLayout(directionBox);
    m_direction = Radios(directionBox, directionLayout, {"Top", "Bottom"});
    QGroupBox* boxes[] = {speedBox, densityBox, directionBox};
    QBoxLayout* layouts[] = {speedLayout, densityLayout, directionLayout};
    auto* groups = new QHBoxLayout;
    // Each of the three groups gets its own Apply box at its bottom, indexed 0 speed, 1 density, 2
    // direction, to match Take.
    for (int i = 0; i < 3; ++i) {
        m_apply[static_cast<std::size_t>(i)] = new QCheckBox(UiText("Apply"), boxes[i]);
        layouts[i]->addStretch(1);
        layouts[i]->addWidget(m_apply[static_cast<std::size_t>(i)]);
        groups->addWidget(boxes[i]);
    }
    auto* test = new QPushButton(UiText("Test Print"), this);
    test->setObjectName(QStringLiteral("testPrint"));
    auto* insert = new QPushButton(UiText("Insert to label"), this);
    insert->setObjectName(QStringLiteral("insert"));
    auto* close = new QPushButton(UiText("Close"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(Buttons(this, insert, close, test));

    // Clamping keeps an out-of-range stored value on an existing button, since button() gives null
    // for an unknown id; a speed of 7 checks button 4. Direction checks Bottom only for exactly 1.
    m_speed->button(std::clamp(values.speed, 0, 4))->setChecked(true);
    m_direction->button(values.direction == 1 ? 1 : 0)->setChecked(true);
    m_density->setValue(values.sliderPosition);
    // The initial number comes from Density() of the values object. After that, the slider
    // connection below rewrites it from the position.
    m_densityShown->setText(QString::number(values.Density()));
    m_apply[0]->setChecked(values.speedApply);
    m_apply[1]->setChecked(values.densityApply);
    m_apply[2]->setChecked(values.directionApply);
    connect(m_density, &QSlider::valueChanged, this,
            [this](int position) { m_densityShown->setText(QString::number(20 - position)); });
    connect(test, &QPushButton::clicked, this, &CPrintingSetting::OnTestPrint);
    connect(insert, &QPushButton::clicked, this, &CPrintingSetting::OnInsert);
    connect(close, &QPushButton::clicked, this, &CPrintingSetting::OnClose);
}

void CPrintingSetting::Take() {
    // The constructor checked one button in each exclusive group, so checkedId gives an index, not
    // -1.
    m_values.speed = m_speed->checkedId();
    m_values.direction = m_direction->checkedId();
    m_values.sliderPosition = m_density->value();
    m_values.speedApply = m_apply[0]->isChecked();
    m_values.densityApply = m_apply[1]->isChecked();
    m_values.directionApply = m_apply[2]->isChecked();
}

void CPrintingSetting::OnTestPrint() {
    // Takes the widget values first so the test print uses what is on screen. A false result is
    // reported as a link failure.
    Take();
    if (!m_values.TestPrint())
        marlinq::ReportLinkFailure();
}

void CPrintingSetting::OnInsert() {
    Take();
    m_values.inserted = true;
    accept();
}

void CPrintingSetting::OnClose() {
    Take();
    m_values.inserted = false;
    reject();
}

CLabelSetting::CLabelSetting(TagoLabelSetting& values, QWidget* parent) : QDialog(parent), m_values(values) {
    setObjectName(QStringLiteral("CLabelSetting"));
    setWindowTitle(UiText("Label Setting"));
    auto* unitBox = new QGroupBox(UiText("Unit"), this);
    auto* unitLayout = new QHBoxLayout(unitBox);
    m_unit = Radios(unitBox, unitLayout, {"inch", "mm", "dots"});
    auto* mediaBox = new QGroupBox(UiText("Media Type"), this);
    auto* mediaLayout = new QHBoxLayout(mediaBox);
    m_media = Radios(mediaBox, mediaLayout, {"Gap", "Continuous", "BlackMark"});
    // Width and length each with their box; the two margins share the "Apply" box of their group.
    auto* grid = new QGridLayout;
    auto* marginBox = new QGroupBox(UiText("Margin"), this);
    auto* marginGrid = new QGridLayout(marginBox);
    const char* const captions[] = {"Width  :", "Length :", "X", "Y"};
    // Indexes 0 and 1 (width, length) go in the dialog's grid with an Apply check box as caption.
    // Indexes 2 and 3 go in rows 0 and 1 of the margin grid with a plain label, e.g. i = 3 lands
    // at margin row 1 as "Y".
    for (int i = 0; i < 4; ++i) {
        QWidget* owner = i < 2 ? static_cast<QWidget*>(this) : marginBox;
        QGridLayout* rows = i < 2 ? grid : marginGrid;
        const int row = i < 2 ? i : i - 2;
        auto* number = new QDoubleSpinBox(owner);
        number->setObjectName(QStringLiteral("number%1").arg(i));
        number->setDecimals(2);
        number->setRange(0, 99999);
        m_numbers[static_cast<std::size_t>(i)] = number;
        m_unitCaptions[static_cast<std::size_t>(i)] = new QLabel(owner);
        if (i < 2) {
            m_apply[static_cast<std::size_t>(i)] = new QCheckBox(UiText(captions[i]), owner);
            rows->addWidget(m_apply[static_cast<std::size_t>(i)], row, 0);
        } else {
            rows->addWidget(new QLabel(UiText(captions[i]), owner), row, 0, Qt::AlignRight);
        }
        rows->addWidget(number, row, 1);
        rows->addWidget(m_unitCaptions[static_cast<std::size_t>(i)], row, 2);
    }
    // The shared margin Apply box sits under both margins, spanning the three columns.
    m_apply[2] = new QCheckBox(UiText("Apply"), marginBox);
    marginGrid->addWidget(m_apply[2], 2, 0, 1, 3);
    auto* insert = new QPushButton(UiText("Insert to label"), this);
    insert->setObjectName(QStringLiteral("insert"));
    auto* close = new QPushButton(UiText("Close"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(unitBox);
    layout->addWidget(mediaBox);
    layout->addLayout(grid);
    layout->addWidget(marginBox);
    layout->addLayout(Buttons(this, insert, close));
    // Show fills the widgets before the unit connection exists. idClicked fires only on user
    // clicks in any case, so setChecked in Show never calls OnUnit.
    Show();
    connect(m_unit, &QButtonGroup::idClicked, this, &CLabelSetting::OnUnit);
    connect(insert, &QPushButton::clicked, this, &CLabelSetting::OnInsert);
    connect(close, &QPushButton::clicked, this, &CLabelSetting::OnClose);
}

void CLabelSetting::Show() {
    // Clamping to 0..2 puts a stored unit or media value outside the three buttons on an existing
    // one.
    m_unit->button(std::clamp(m_values.unit, 0, 2))->setChecked(true);
    m_media->button(std::clamp(m_values.media, 0, 2))->setChecked(true);
    const float numbers[] = {m_values.width, m_values.length, m_values.marginX, m_values.marginY};
    for (std::size_t i = 0; i < 4; ++i) {
        m_numbers[i]->setValue(static_cast<double>(numbers[i]));
        // Every number carries the same unit caption, from UnitWord of the current unit.
        m_unitCaptions[i]->setText(UiText(TagoLabelSetting::UnitWord(m_values.unit)));
    }
    m_apply[0]->setChecked(m_values.widthApply);
    m_apply[1]->setChecked(m_values.lengthApply);
    m_apply[2]->setChecked(m_values.marginApply);
}

void CLabelSetting::Take() {
    // The unit is not read here; it changes only through OnUnit and ChangeUnit.
    m_values.media = m_media->checkedId();
    m_values.width = static_cast<float>(m_numbers[0]->value());
    m_values.length = static_cast<float>(m_numbers[1]->value());
    m_values.marginX = static_cast<float>(m_numbers[2]->value());
    m_values.marginY = static_cast<float>(m_numbers[3]->value());
    m_values.widthApply = m_apply[0]->isChecked();
    m_values.lengthApply = m_apply[1]->isChecked();
    m_values.marginApply = m_apply[2]->isChecked();
}

void CLabelSetting::OnUnit(int unit) {
    // The typed numbers are taken before ChangeUnit so it works on the current values. Show then
    // redraws numbers and captions from m_values in the new unit.
    Take();
    m_values.ChangeUnit(unit);
    Show();
}

void CLabelSetting::OnInsert() {
    Take();
    m_values.inserted = true;
    accept();
}

void CLabelSetting::OnClose() {
    Take();
    m_values.inserted = false;
    reject();
}
