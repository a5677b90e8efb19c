/*
 * Builds the dialog in which the user picks one of the detail levels of a CalibrationDetail copy.
 * Two rows show the low and high levels with their highlighted counts; a row of checkable buttons
 * selects a level and updates the middle-value label at once; Save writes through the copy's own
 * Save; OK and Cancel close the dialog. Only the copy m_detail is changed, and the caller reads
 * the choice back through MiddleValue or Detail after exec.
 */
#include "settings/ui/CalibrationExtraDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// A bold label in the palette's highlight colours; the object name lets it be found by name.
QLabel* Highlighted(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: palette(highlight); color: "
                                        "palette(highlighted-text); font-weight: bold; }"));
    return label;
}

} // namespace

CCalibrationExtra::CCalibrationExtra(const marlinq::CalibrationDetail& detail, QWidget* parent)
    : QDialog(parent), m_detail(detail) {
    setWindowTitle(UiText("Calibration Extra"));
    setObjectName(QStringLiteral("CCalibrationExtra"));

    auto* humps = new QGridLayout;
    // "%3.3d" pads to at least three digits: 8 shows as "008", 1024 as "1024".
    humps->addWidget(new QLabel(QString::asprintf("%3.3d : ", m_detail.LowLevel()), this), 0, 0);
    humps->addWidget(
        Highlighted(QString::asprintf("%3.3d", m_detail.CountL()), QStringLiteral("countL"), this), 0, 1);
    humps->addWidget(new QLabel(QString::asprintf("%3.3d : ", m_detail.HighLevel()), this), 1, 0);
    humps->addWidget(
        Highlighted(QString::asprintf("%3.3d", m_detail.CountH()), QStringLiteral("countH"), this), 1, 1);
    humps->setColumnStretch(2, 1);

    auto* levelBox = new QGroupBox(UiText("Detail Level"), this);
    auto* levelRow = new QHBoxLayout(levelBox);
    // A button group is exclusive by default, so at most one level is checked; each button's id is
    // its level k, from 1.
    auto* group = new QButtonGroup(this);
    for (int k = 1; k <= marlinq::kDetailLevels; ++k) {
        auto* button = new QPushButton(QString::asprintf("%3.3d :", m_detail.Level(k)), levelBox);
        button->setObjectName(QStringLiteral("detail%1").arg(k));
        button->setCheckable(true);
        button->setAutoDefault(false);
        // If `selected` is outside 1 to kDetailLevels, no button starts checked.
        button->setChecked(k == m_detail.selected);
        group->addButton(button, k);
        levelRow->addWidget(button);
        // Level k is kept at index k - 1.
        m_levels[static_cast<std::size_t>(k - 1)] = button;
    }
    auto* middle = new QLabel(QString::number(m_detail.MiddleValue()), this);
    middle->setObjectName(QStringLiteral("middleValue"));
    // The clicked id is the level, so `selected` changes first and the middle value is recomputed
    // from it.
    connect(group, &QButtonGroup::idClicked, this, [this, middle](int k) {
        m_detail.selected = k;
        middle->setText(QString::number(m_detail.MiddleValue()));
    });

    auto* save = new QPushButton(UiText("Save Calibration"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setAutoDefault(false);
    // Only a failed link is reported; any other outcome of Save is not shown.
    connect(save, &QPushButton::clicked, this, [this] {
        if (m_detail.Save() == marlinq::PageOutcome::LinkFailed)
            marlinq::ReportLinkFailure();
    });
    auto* ok = new QPushButton(UiText("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // OK keeps autoDefault, unlike the other buttons, so it alone can become the dialog's default
    // button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(UiText("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* middleRow = new QHBoxLayout;
    middleRow->addWidget(new QLabel(UiText("Middle Gap Value"), this));
    middleRow->addWidget(middle);
    middleRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(humps);
    layout->addWidget(levelBox);
    layout->addLayout(middleRow);
    layout->addLayout(buttons);
}
