#pragma once

#include "app/ui/KVXDialog.h"
#include "tago/RfidRead.h"

class QComboBox;
class QRadioButton;

namespace marlinq::ui {
class RfidCellGrid;
}

// "RFID Read": reads tag memory into a grid of 64 cells, or has the printer print it.
class CRFIDRead : public CKVXDialog {
    Q_OBJECT
public:
    explicit CRFIDRead(QWidget* parent = nullptr);
    marlinq::rfid::RfidRead& Logic() { return m_logic; }

private:
    void TakeValues();
    void OnRead();
    void OnPrint();
    void OnBank();

    marlinq::rfid::RfidRead m_logic;
    QRadioButton* m_metal;
    QComboBox* m_start;
    QComboBox* m_count;
    QRadioButton* m_user;
    QRadioButton* m_ascii;
    QRadioButton* m_hex;
    marlinq::ui::RfidCellGrid* m_grid;
};
