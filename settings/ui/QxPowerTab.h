/*
 * Declares the QX power tab, which shows a QxPowerPage in two Disable/Enable combos and two number
 * fields, read by Get and written by Set.
 */
#pragma once

#include "settings/QxPowerPage.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QLineEdit;

// The QX "Power" page: power-off and power-save timers.
class UserSetting_QX_PowerTab : public QWidget {
    Q_OBJECT
public:
    explicit UserSetting_QX_PowerTab(QWidget* parent = nullptr);

    void OnGetFromPrinter();
    void OnSetToPrinter();

private:
    marlinq::QxPowerPage m_page;
    QComboBox* m_powerOff = nullptr;
    QComboBox* m_powerSave = nullptr;
    QLineEdit* m_offMinutes = nullptr;
    QLineEdit* m_saveSeconds = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
