#pragma once

#include "settings/CalibrationPage.h"

#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <thread>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class CSensingChartView;
namespace marlinq::ui {
class DeferredMessages;
}

// The sensing page of the calibration window: scan the media, show the 32 counts (as numbers and as a
// bar chart), choose a level and store it with the gap count. The scan waits for the printer on a
// worker, with a progress bar and a Stop, so the window keeps answering.
class CCalibration_2 : public QWidget {
    Q_OBJECT
public:
    explicit CCalibration_2(QWidget* parent = nullptr);
    ~CCalibration_2() override;

    bool Scanning() const { return m_scanning; }
    void OnStopScan();
    // Ends a running scan (the window closes): stops the wait and waits for the worker.
    void StopAndWait();

    void OnCheckSensingValue();
    void OnLevel(int bin);
    void OnSaveCalibration();
    void OnCancelCalibration();

    const marlinq::CalibrationPage& Page() const { return m_page; }

private:
    // Offers the finer choice between close humps; its OK replaces the Middle Gap Value.
    void OfferDetail();
    void Refresh();
    void ScanFinished(marlinq::CalibrationPage::ScanOutcome outcome);
    void SetScanning(bool scanning);

    marlinq::CalibrationPage m_page;
    QLineEdit* m_length = nullptr;
    QComboBox* m_type = nullptr;
    std::array<QPushButton*, marlinq::kSensingBins> m_levels{};
    std::array<QLabel*, marlinq::kSensingBins> m_counts{};
    QButtonGroup* m_levelGroup = nullptr;
    QLineEdit* m_middle = nullptr;
    QComboBox* m_gapCount = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_stop = nullptr;
    QProgressBar* m_progress = nullptr;
    CSensingChartView* m_chart = nullptr;
    bool m_scanning = false;
    std::atomic<bool> m_stopRequested{false};
    std::unique_ptr<marlinq::ui::DeferredMessages> m_messages;
    std::thread m_worker;
};
