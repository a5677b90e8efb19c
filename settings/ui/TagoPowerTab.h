/*
 * Declares the power-save page widget: a mode combo box and time field fed from a TagoPowerPage,
 * with Get From Printer and Set to Printer buttons.
 */
#pragma once

#include "settings/TagoPowerPage.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// The TAGO "Power" page: power-save mode and time.
class CUserSetting_TAGO_PowerTab : public QWidget {
    Q_OBJECT
public:
    explicit CUserSetting_TAGO_PowerTab(QWidget* parent = nullptr);

    void OnGetFromPrinter();
    void OnSetToPrinter();

private:
    marlinq::TagoPowerPage m_page;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_time = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
