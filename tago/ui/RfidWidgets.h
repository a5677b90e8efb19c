#pragma once

#include "tago/RfidCommands.h"
#include "tago/RfidExchange.h"

#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace marlinq::ui {

// The data cells of the RFID windows: one byte each, numbered from 0, in rows of eight.
class RfidCellGrid : public QWidget {
    Q_OBJECT
public:
    RfidCellGrid(int count, bool readOnly, QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(m_cells.size()); }
    QLineEdit* Cell(int index) const { return m_cells[static_cast<std::size_t>(index)]; }
    std::vector<std::string> Texts() const;
    void SetTexts(const std::vector<std::string>& texts);
    // Two hex digits or one character per cell.
    void SetCellLimit(int chars);
    void SetOpen(const std::vector<bool>& open);

private:
    void OnEdited(int index);
    std::vector<QLineEdit*> m_cells;
};

// The 20 boxes of a lock payload: five areas, each with a left and right box in the rows "Mask" and
// "Action".
class LockPayloadGrid : public QWidget {
    Q_OBJECT
public:
    explicit LockPayloadGrid(QWidget* parent = nullptr);
    rfid::LockBits Bits() const;
    QCheckBox* Box(int area, bool action, bool left) const;

private:
    std::vector<QCheckBox*> m_boxes; // LockBitIndex order
};

// Shows the outcome of an RFID operation: its message in the active language, or the port message
// when the link failed without a message of its own.
void ShowRfidResult(const rfid::RfidResult& result);

// The stored DefaultTagPassword of this program.
std::string StoredTagPassword();

} // namespace marlinq::ui
