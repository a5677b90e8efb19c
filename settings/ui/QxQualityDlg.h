#pragma once

#include "app/ui/KVXDialog.h"
#include "settings/PrintQuality.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Configure Print Quality": prints a grid of sample labels over the printer's speeds and a range of
// darkness values, and stores the speed and darkness of the label the user picks.
class CUserSetting_QX_QualityDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CUserSetting_QX_QualityDlg(QWidget* parent = nullptr);

    void OnMode();
    void OnCountChanged();
    void OnPrintSamples();
    void OnSetToPrinter();
    const marlinq::PrintQuality& Logic() const { return m_logic; }

private:
    void ToLogic();
    void ShowChosen();

    marlinq::PrintQuality m_logic;
    QRadioButton* m_automatic;
    QRadioButton* m_manual;
    QComboBox* m_count;
    QComboBox* m_speed;
    QComboBox* m_darkness;
    QComboBox* m_identifier;
    QLineEdit* m_darknessText;
    QLineEdit* m_speedText;
    QCheckBox* m_save;
    QPushButton* m_print;
    QPushButton* m_set;
};
