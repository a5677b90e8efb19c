#pragma once

#include "app/ui/KVXDialog.h"
#include "tago/RfidWriteRead.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace marlinq::ui {
class LockPayloadGrid;
class RfidCellGrid;
} // namespace marlinq::ui

// "RFID Write": tag passwords, data for the EPC or user bank, a lock payload, and one label printed
// while the printer encodes the tag.
class CRFIDWriteRead : public CKVXDialog {
    Q_OBJECT
public:
    // `defaultPassword`: eight hex digits; empty takes the stored DefaultTagPassword.
    explicit CRFIDWriteRead(QWidget* parent = nullptr, const std::string& defaultPassword = {});
    marlinq::rfid::RfidWriteRead& Logic() { return m_logic; }

private:
    void TakeGridChoices();
    void ShowGrid();
    void OnSetData();
    void OnResetData();
    void OnBank();
    void OnTicks();
    void OnWrite();
    void OnPassword();
    void OnPopupRead();

    marlinq::rfid::RfidWriteRead m_logic;
    QLineEdit* m_access;
    QLineEdit* m_kill;
    QComboBox* m_start;
    QComboBox* m_count;
    QRadioButton* m_hex;
    QRadioButton* m_ascii;
    QRadioButton* m_epc;
    QRadioButton* m_user;
    QPushButton* m_setData;
    QPushButton* m_resetData;
    marlinq::ui::RfidCellGrid* m_grid;
    marlinq::ui::LockPayloadGrid* m_payload;
    QCheckBox* m_unlock;
    QCheckBox* m_data;
    QCheckBox* m_lock;
    QPushButton* m_write;
};
