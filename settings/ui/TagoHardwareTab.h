#pragma once

#include "settings/TagoHardwarePage.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

// The TAGO "Hardware Info" page: hardware version and USB serial number, each with Get, Set and
// Initialize. The printer id row exists but stays hidden, as it always has.
class CHardwareInfoSetting : public QWidget {
    Q_OBJECT
public:
    explicit CHardwareInfoSetting(QWidget* parent = nullptr);

    void OnGet(int row);
    void OnSet(int row);
    void OnInitialize(int row);
    QLineEdit* Field(int row) const { return m_fields[static_cast<std::size_t>(row)]; }

private:
    void OnEdited(int row);

    marlinq::TagoHardwarePage m_page;
    std::array<QLineEdit*, marlinq::TagoHardwarePage::kRowCount> m_fields{};
};
