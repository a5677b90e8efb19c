#pragma once

#include "settings/QxAdvancedPage.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The QX "Advanced" page: media handling and feed action; backfeed and mirror stay disabled.
class CUserSetting_QX_AdvancedTab : public QWidget {
    Q_OBJECT
public:
    explicit CUserSetting_QX_AdvancedTab(QWidget* parent = nullptr);

    marlinq::QxAdvancedPage& Logic() { return m_page; }
    void OnGetFromPrinter();
    void OnSetToPrinter();

private:
    void TakeControls();
    void ShowValues();
    void UpdateEnables();

    marlinq::QxAdvancedPage m_page;
    std::array<QCheckBox*, 4> m_apply{};
    QComboBox* m_handling = nullptr;
    QComboBox* m_feed = nullptr;
    QComboBox* m_backfeed = nullptr;
    QCheckBox* m_mirror = nullptr;
    QLineEdit* m_peelCount = nullptr; // enabled with "Peel Off"; hidden and never sent
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
