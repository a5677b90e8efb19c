#pragma once

#include "settings/CalibrationPage.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The sensing page of the calibration window: scan the media, show the 32 counts, choose a level
// and store it with the gap count.
class CCalibration_2 : public QWidget {
    Q_OBJECT
public:
    explicit CCalibration_2(QWidget* parent = nullptr);

    void OnCheckSensingValue();
    void OnLevel(int bin);
    void OnSaveCalibration();
    void OnCancelCalibration();

    const marlinq::CalibrationPage& Page() const { return m_page; }

private:
    // Offers the finer choice between close humps; its OK replaces the Middle Gap Value.
    void OfferDetail();
    void Refresh();

    marlinq::CalibrationPage m_page;
    QLineEdit* m_length = nullptr;
    QComboBox* m_type = nullptr;
    std::array<QPushButton*, marlinq::kSensingBins> m_levels{};
    std::array<QLabel*, marlinq::kSensingBins> m_counts{};
    QButtonGroup* m_levelGroup = nullptr;
    QLineEdit* m_middle = nullptr;
    QComboBox* m_gapCount = nullptr;
    QPushButton* m_save = nullptr;
};
