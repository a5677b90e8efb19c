#pragma once

#include "app/ui/KVXDialog.h"
#include "tago/RfidSetting.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "RFID Configuration": the encoder's tag type, writing power, transponder position, retries and
// label count, read from and written to the printer.
class CRFIDSetting : public CKVXDialog {
    Q_OBJECT
public:
    explicit CRFIDSetting(QWidget* parent = nullptr);
    marlinq::rfid::RfidSetting& Logic() { return m_logic; }

private:
    void OnGet();
    void OnSet();
    void OnDefault();
    void OnAutoCalibration();
    void ShowValues();
    void TakeValues();

    marlinq::rfid::RfidSetting m_logic;
    QComboBox* m_type;
    QComboBox* m_power;
    QLineEdit* m_position;
    QComboBox* m_retry;
    QComboBox* m_labels;
    QPushButton* m_set;
};
