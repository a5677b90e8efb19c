#pragma once

#include <QDialog>

class CCalibration_2;
class CExtendTabCtrl;

// "Manual Calibration": the media-sensor calibration window. Its one page sits in a tab control whose
// tab row is not shown.
class CCalibrationTabDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCalibrationTabDialog(QWidget* parent = nullptr);

    CExtendTabCtrl* Tabs() const { return m_tabs; }
    CCalibration_2* SensingPage() const { return m_sensing; }

private:
    CExtendTabCtrl* m_tabs;
    CCalibration_2* m_sensing;
};
