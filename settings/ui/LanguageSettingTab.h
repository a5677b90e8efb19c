#pragma once

#include "settings/LanguageSetting.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The "Language" page: the printer's default code page and international character set.
class CLanguageSetting : public QWidget {
    Q_OBJECT
public:
    explicit CLanguageSetting(QWidget* parent = nullptr);

    marlinq::LanguageSetting& Logic() { return m_page; }
    void OnGet();
    void OnSet();

private:
    marlinq::LanguageSetting m_page;
    QComboBox* m_codePage = nullptr;
    QComboBox* m_ics = nullptr;
    QCheckBox* m_lock = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
};
