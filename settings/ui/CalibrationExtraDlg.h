#pragma once

#include "settings/CalibrationPage.h"

#include <QDialog>
#include <array>

class QPushButton;

// "Calibration Extra": seven detail levels between two close humps; OK hands the chosen one back.
class CCalibrationExtra : public QDialog {
    Q_OBJECT
public:
    CCalibrationExtra(const marlinq::CalibrationDetail& detail, QWidget* parent = nullptr);

    int MiddleValue() const { return m_detail.MiddleValue(); }
    const marlinq::CalibrationDetail& Detail() const { return m_detail; }

private:
    marlinq::CalibrationDetail m_detail;
    std::array<QPushButton*, marlinq::kDetailLevels> m_levels{};
};
