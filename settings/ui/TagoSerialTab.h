#pragma once

#include "settings/TagoSerialPage.h"

#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;

// The TAGO "Interface" page: the serial settings of memory switch 2.
class CSerialSetting : public QWidget {
    Q_OBJECT
public:
    explicit CSerialSetting(QWidget* parent = nullptr);

    void OnGet();
    void OnSet();
    void OnDefault();

protected:
    // Enter and Escape do nothing on this page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowValues();
    void Enable(bool on);

    marlinq::TagoSerialPage m_page;
    std::array<QComboBox*, 6> m_choices{};
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
    QPushButton* m_default = nullptr;
};
