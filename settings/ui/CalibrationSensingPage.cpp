/*
 * The widget for the sensing calibration page: it drives a CalibrationPage model m_page, runs its
 * Scan on a worker thread and shows the resulting level counts, marks and chart. Refresh copies
 * the model's state into every widget and is called after each change. OnCheckSensingValue checks
 * the input, disables controls through SetScanning and starts the worker; progress and the final
 * ScanFinished reach the GUI thread as queued calls, and stopping is the atomic flag the progress
 * callback returns. The destructor and a new scan both join any earlier worker first.
 */
#include "settings/ui/CalibrationSensingPage.h"

#include "app/TrafficWatch.h"
#include "app/ui/DeferredMessages.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/ui/CalibrationExtraDlg.h"
#include "settings/ui/SensingChartView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

using marlinq::CalibrationPage;
using marlinq::kSensingBins;
using marlinq::ui::UiText;

namespace {

constexpr int kRowsPerColumn = 8;

// The marked humps stand out; every other count is grey.
const QString kMarkedStyle = QStringLiteral(
    "QLabel { background-color: palette(highlight); color: palette(highlighted-text); font-weight: bold; }");
// Applied to each count's label in Refresh according to the model's marks.
const QString kPlainStyle = QStringLiteral("QLabel { color: gray; }");

QString LevelCaption(int bin, int binWidth) {
    const int level = marlinq::LevelValue(bin, binWidth);
    // The 8-level scale reads "008 :" to "256 :"; the 32-level one "32 :" to "1024 :".
    return binWidth == 8 ? QString::asprintf("%3.3d :", level) : QString::asprintf("%d :", level);
}

} // namespace

CCalibration_2::CCalibration_2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CCalibration_2"));

    // The length field starts from the model's value.
    m_length = new QLineEdit(QString::number(m_page.labelLengthMm), this);
    m_length->setObjectName(QStringLiteral("labelLength"));
    // A validator still lets partial text through, so OnCheckSensingValue checks the range again.
    m_length->setValidator(new QIntValidator(marlinq::kMinScanLengthMm, marlinq::kMaxScanLengthMm, m_length));
    m_length->setMaximumWidth(80);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("sensingType"));
    m_type->addItems({QStringLiteral("G"), QStringLiteral("B")});
    auto* check = new QPushButton(UiText("Check Sensing Value"), this);
    check->setObjectName(QStringLiteral("checkButton"));
    check->setAutoDefault(false);
    m_check = check;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("scanProgress"));
    // Range 0 to 1 at value 0 shows an empty bar until the first tick sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setEnabled(false);
    m_stop = new QPushButton(UiText("Stop"), this);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setAutoDefault(false);
    m_stop->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(UiText("Label Length"), this));
    top->addWidget(m_length);
    top->addWidget(new QLabel(UiText("mm"), this));
    top->addSpacing(16);
    top->addWidget(new QLabel(UiText("Sensing Type"), this));
    top->addWidget(m_type);
    top->addStretch();
    top->addWidget(check);

    auto* levelBox = new QGroupBox(UiText("Sensing Level"), this);
    auto* grid = new QGridLayout(levelBox);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    m_levelGroup = new QButtonGroup(this);
    for (int i = 0; i < kSensingBins; ++i) {
        auto* button = new QPushButton(LevelCaption(i, m_page.binWidth), levelBox);
        button->setObjectName(QStringLiteral("level%1").arg(i));
        button->setCheckable(true);
        button->setAutoDefault(false);
        auto* count = new QLabel(QString::fromStdString(marlinq::CountText(0)), levelBox);
        count->setObjectName(QStringLiteral("count%1").arg(i));
        // Wide enough for five digits plus a small margin.
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 6);
        m_levels[static_cast<std::size_t>(i)] = button;
        m_counts[static_cast<std::size_t>(i)] = count;
        m_levelGroup->addButton(button, i);
        // Bin i goes to row i % 8 and the column pair 2 * (i / 8): bin 13 lands in row 5, columns
        // 2 and 3.
        const int column = 2 * (i / kRowsPerColumn);
        grid->addWidget(button, i % kRowsPerColumn, column);
        grid->addWidget(count, i % kRowsPerColumn, column + 1);
    }
    connect(m_levelGroup, &QButtonGroup::idClicked, this, &CCalibration_2::OnLevel);

    m_middle = new QLineEdit(this);
    m_middle->setObjectName(QStringLiteral("middleGapValue"));
    m_middle->setReadOnly(true);
    m_middle->setFixedWidth(80);
    m_gapCount = new QComboBox(this);
    m_gapCount->setObjectName(QStringLiteral("gapCount"));
    for (int n = marlinq::kMinGapCount; n <= marlinq::kMaxGapCount; ++n)
        m_gapCount->addItem(QString::number(n));
    // Items run from kMinGapCount upward, so index 0 is kMinGapCount.
    m_gapCount->setCurrentIndex(m_page.gapCountIndex);
    m_save = new QPushButton(UiText("Save Calibration"), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setAutoDefault(false);
    auto* cancel = new QPushButton(UiText("Cancel Calibration"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(UiText("Middle Gap Value"), this));
    bottom->addWidget(m_middle);
    bottom->addSpacing(16);
    bottom->addWidget(new QLabel(UiText("Gap Count"), this));
    bottom->addWidget(m_gapCount);
    bottom->addStretch();
    bottom->addWidget(m_save);
    bottom->addWidget(cancel);

    m_chart = new CSensingChartView(this);
    auto* middle = new QHBoxLayout;
    middle->addWidget(levelBox);
    middle->addWidget(m_chart, 1);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_stop);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(progressRow);
    layout->addLayout(middle);
    layout->addLayout(bottom);

    connect(check, &QPushButton::clicked, this, &CCalibration_2::OnCheckSensingValue);
    connect(m_stop, &QPushButton::clicked, this, &CCalibration_2::OnStopScan);
    connect(m_save, &QPushButton::clicked, this, &CCalibration_2::OnSaveCalibration);
    connect(cancel, &QPushButton::clicked, this, &CCalibration_2::OnCancelCalibration);
    // Every widget's first state comes from the model.
    Refresh();
}

void CCalibration_2::Refresh() {
    const bool anySelected = m_page.selectedLevel >= 0;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is off while
    // the states are set; with selectedLevel -1 every button ends unchecked.
    m_levelGroup->setExclusive(false);
    for (int i = 0; i < kSensingBins; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_levels[at]->setEnabled(m_page.LevelEnabled(i));
        m_levels[at]->setChecked(i == m_page.selectedLevel);
        m_counts[at]->setText(QString::fromStdString(marlinq::CountText(m_page.counts[at])));
        m_counts[at]->setStyleSheet(m_page.marks[at] ? kMarkedStyle : kPlainStyle);
    }
    m_levelGroup->setExclusive(true);
    // With no level selected the middle field shows 0.
    m_middle->setText(anySelected ? QString::number(m_page.middleGapValue) : QString::number(0));
    m_middle->setEnabled(m_page.saveEnabled);
    m_gapCount->setEnabled(m_page.saveEnabled);
    m_save->setEnabled(m_page.saveEnabled);
    m_chart->SetChart(marlinq::ChartOf(m_page));
}

// The worker uses this object's members, so it is stopped and joined before they go away.
CCalibration_2::~CCalibration_2() {
    StopAndWait();
}

// The flag is set first so the progress callback returns false at its next call and the worker can
// end, then it is joined.
void CCalibration_2::StopAndWait() {
    m_stopRequested = true;
    if (m_worker.joinable())
        m_worker.join();
}

// Only sets the flag; the worker ends at its next tick, and ScanFinished restores the controls.
void CCalibration_2::OnStopScan() {
    m_stopRequested = true;
    m_stop->setEnabled(false);
}

// The cancel button has no member, so it is looked up by name. Level buttons and save are only
// disabled here; when the scan ends, Refresh sets them from the model.
void CCalibration_2::SetScanning(bool scanning) {
    // Nothing else may talk to the printer while the scan's worker does.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_check, m_length, m_type, findChild<QPushButton*>(QStringLiteral("cancelButton"))})
        w->setEnabled(!scanning);
    if (scanning) {
        for (QAbstractButton* b : m_levelGroup->buttons())
            b->setEnabled(false);
        m_save->setEnabled(false);
    }
    m_stop->setEnabled(scanning);
    m_progress->setEnabled(scanning);
}

void CCalibration_2::OnCheckSensingValue() {
    bool ok = false;
    const int length = m_length->text().toInt(&ok);
    // The same bounds as the validator, checked here because the field can hold partial or empty
    // text.
    if (!ok || length < marlinq::kMinScanLengthMm || length > marlinq::kMaxScanLengthMm) {
        marlinq::ui::CurrentPrompts().ShowText(UiText("Label Length must be 1 to 999 mm."),
                                               marlinq::ui::MessageIcon::Warning);
        return;
    }
    m_page.labelLengthMm = length;
    // Index 1 is the "B" entry, black mark; any other index means gap.
    m_page.type = m_type->currentIndex() == 1 ? marlinq::SensingType::BlackMark : marlinq::SensingType::Gap;
    m_page.gapCountIndex = m_gapCount->currentIndex();
    // Check is disabled while a scan runs, so a worker left here has already posted its result and
    // the join returns.
    if (m_worker.joinable())
        m_worker.join();
    // The counts go on screen before a message is read over them.
    m_messages = std::make_unique<marlinq::ui::DeferredMessages>();
    // Reset before the thread starts so a stop from the previous scan does not end this one.
    m_stopRequested = false;
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_scanning = true;
    SetScanning(true);
    m_worker = std::thread([this] {
        // Runs on the worker: widget changes are posted to the GUI thread, and the return value
        // tells Scan whether to go on. max(total, 1) keeps a real range, since 0 to 0 would turn
        // the bar into a busy indicator.
        const auto tick = [this](int waited, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, waited, total] {
                    m_progress->setRange(0, std::max(total, 1));
                    m_progress->setValue(waited);
                },
                Qt::QueuedConnection);
            return !m_stopRequested.load();
        };
        const CalibrationPage::ScanOutcome outcome = m_page.Scan(tick);
        // The outcome goes to the GUI thread, where ScanFinished joins this thread.
        QMetaObject::invokeMethod(
            this, [this, outcome] { ScanFinished(outcome); }, Qt::QueuedConnection);
    });
}

void CCalibration_2::ScanFinished(CalibrationPage::ScanOutcome outcome) {
    if (m_worker.joinable())
        m_worker.join();
    // Controls come back before Refresh, which then sets the level buttons and save from the
    // model.
    SetScanning(false);
    m_progress->setValue(0);
    Refresh();
    // Messages held back during the scan are released only after Refresh has put the counts on
    // screen.
    if (m_messages) {
        m_messages->Release();
        m_messages.reset();
    }
    if (outcome == CalibrationPage::ScanOutcome::Stopped)
        marlinq::ui::CurrentPrompts().ShowText(UiText("The scan was stopped: nothing was read."),
                                               marlinq::ui::MessageIcon::Information);
    else if (outcome == CalibrationPage::ScanOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
    else if (outcome == CalibrationPage::ScanOutcome::CloseHumps)
        OfferDetail();
    m_scanning = false; // only now: the finer choice above belongs to the scan
}

// Does nothing without an analysis. The dialog works on a copy of the detail, and only a positive
// middle value from an accepted dialog reaches the model.
void CCalibration_2::OfferDetail() {
    if (!m_page.Analysis())
        return;
    marlinq::CalibrationDetail detail(*m_page.Analysis(), m_page.counts, m_page.GapCount(), m_page.binWidth,
                                      m_page.prefix);
    CCalibrationExtra extra(detail, this);
    if (extra.exec() == QDialog::Accepted && extra.MiddleValue() > 0)
        m_page.TakeDetailValue(extra.MiddleValue());
    Refresh();
}

// The model decides what choosing a bin does; Refresh then shows its new state.
void CCalibration_2::OnLevel(int bin) {
    m_page.ChooseLevel(bin);
    Refresh();
}

// The gap count is read from the box at save time, since changing the box alone does not update
// the model.
void CCalibration_2::OnSaveCalibration() {
    m_page.gapCountIndex = m_gapCount->currentIndex();
    const marlinq::PageOutcome outcome = m_page.Save();
    Refresh();
    if (outcome == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Refresh runs before a link failure is reported, so the page shows the model's state behind the
// message.
void CCalibration_2::OnCancelCalibration() {
    const marlinq::PageOutcome outcome = m_page.Cancel();
    Refresh();
    if (outcome == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}
