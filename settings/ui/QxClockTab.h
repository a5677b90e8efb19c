#pragma once

#include "settings/QxClockPage.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;
class QPushButton;

// The QX "Real-Time Clock" page: the printer's clock from the computer's or from the pickers.
class UserSetting_QX_TimeTab : public QWidget {
    Q_OBJECT
public:
    explicit UserSetting_QX_TimeTab(QWidget* parent = nullptr);

    void OnSetToPrinter();
    // The time the pickers hold, as the page would send it.
    marlinq::ClockTime PickedTime() const;

private:
    void UpdateEnabled();

    marlinq::QxClockPage m_page;
    QCheckBox* m_setClock;
    QRadioButton* m_computer;
    QRadioButton* m_chosen;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QPushButton* m_set;
};
