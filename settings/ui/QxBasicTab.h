#pragma once

#include "settings/QxBasicPage.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The QX "Basic" page: label size and orientation, speed, darkness, media, tear-off and print offset,
// each with its apply box, and the front-panel Lock boxes.
class CUserSetting_QX_BasicTab : public QWidget {
    Q_OBJECT
public:
    explicit CUserSetting_QX_BasicTab(QWidget* parent = nullptr);

    marlinq::QxBasicPage& Logic() { return m_page; }
    void OnGetFromPrinter();
    void OnSetToPrinter();
    void OnUnitChanged(int index);

private:
    void TakeControls();
    void ShowValues();
    void UpdateEnables();
    QLineEdit* LengthEdit(marlinq::QxBasicPage::Item item) const;

    marlinq::QxBasicPage m_page;
    std::array<QCheckBox*, marlinq::QxBasicPage::kItemCount> m_apply{};
    std::array<QWidget*, marlinq::QxBasicPage::kItemCount> m_value{};
    std::array<QCheckBox*, 9> m_lock{}; // by lock item
    std::array<QLabel*, 4> m_lengthCaptions{};
    std::array<const char*, 4> m_lengthNames{}; // the captions' English names
    QComboBox* m_unit = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
