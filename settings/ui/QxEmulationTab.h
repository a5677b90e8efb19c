/*
 * Declares the Emulation tab: one emulation choice, Get and Set buttons, and the QxEmulationPage
 * that reads and writes the setting.
 */
#pragma once

#include "settings/QxEmulationPage.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The QX "Emulation" page: receipt or label emulation.
class CUserSetting_QX_EmulationTab : public QWidget {
    Q_OBJECT
public:
    explicit CUserSetting_QX_EmulationTab(QWidget* parent = nullptr);

    void OnGetFromPrinter();
    void OnSetToPrinter();

private:
    marlinq::QxEmulationPage m_page;
    QComboBox* m_emulation = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
