/*
 * Provides the widgets shared by the RFID dialogs: a grid of one-byte edit cells, the lock payload
 * check boxes, a result message helper and a reader for the stored tag password. RfidCellGrid
 * places cells eight to a row and limits each through SetCellLimit. It moves focus forward when a
 * cell is full, and its owner fills and reads it through SetTexts, Texts and SetOpen.
 * LockPayloadGrid keeps its boxes in a vector indexed by rfid::LockBitIndex, so Bits reads them
 * straight into an rfid::LockBits.
 */
#include "tago/ui/RfidWidgets.h"

#include "app/TrafficWatch.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/TagPassword.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace marlinq::ui {

namespace {
constexpr int kCellsPerRow = 8;
}

RfidCellGrid::RfidCellGrid(int count, bool readOnly, QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(2);
    for (int i = 0; i < count; ++i) {
        auto* cell = new QLineEdit(this);
        cell->setObjectName(QStringLiteral("cell%1").arg(i));
        cell->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 14);
        cell->setAlignment(Qt::AlignCenter);
        cell->setReadOnly(readOnly);
        // Editable cells start disabled and wait for SetOpen to enable them. Read-only cells start
        // enabled so their text reads normally.
        cell->setEnabled(readOnly);
        cell->setToolTip(QString::number(i));
        // Cell i goes to row i / 8 and column i % 8; for example, cell 19 lands at row 2, column
        // 3.
        layout->addWidget(cell, i / kCellsPerRow, i % kCellsPerRow);
        m_cells.push_back(cell);
        if (!readOnly)
            connect(cell, &QLineEdit::textEdited, this, [this, i] { OnEdited(i); });
    }
    SetCellLimit(2);
}

std::vector<std::string> RfidCellGrid::Texts() const {
    std::vector<std::string> texts;
    for (const QLineEdit* cell : m_cells)
        texts.push_back(cell->text().toStdString());
    return texts;
}

void RfidCellGrid::SetTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setText(i < texts.size() ? QString::fromStdString(texts[i]) : QString());
}

void RfidCellGrid::SetCellLimit(int chars) {
    for (QLineEdit* cell : m_cells) {
        // Read-only cells get no length limit or validator.
        if (cell->isReadOnly())
            continue;
        cell->setMaxLength(chars);
        // Hex cells take hex digits only; an ASCII cell takes any one printable character.
        const QString pattern =
            chars == 2 ? QStringLiteral("[0-9A-Fa-f]{0,2}") : QStringLiteral("[\\x20-\\x7E]?");
        cell->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), cell));
    }
}

void RfidCellGrid::SetOpen(const std::vector<bool>& open) {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setEnabled(i < open.size() && open[i]);
}

void RfidCellGrid::OnEdited(int index) {
    QLineEdit* cell = Cell(index);
    // Focus moves only once the cell is full, for example after the second hex digit.
    if (cell->text().size() < cell->maxLength())
        return;
    // Skips disabled cells, and leaves focus where it is when no later cell is enabled.
    for (int next = index + 1; next < Count(); ++next)
        if (Cell(next)->isEnabled()) {
            Cell(next)->setFocus();
            Cell(next)->selectAll();
            return;
        }
}

LockPayloadGrid::LockPayloadGrid(QWidget* parent) : QWidget(parent), m_boxes(20, nullptr) {
    static const char* const kCaptions[rfid::kLockAreas] = {"Kill\nPass", "Access\nPass", "EPC\nMemory",
                                                            "TID\nMemory", "User\nMemory"};
    static const char* const kNames[rfid::kLockAreas] = {"kill", "access", "epc", "tid", "user"};
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(UiText("Mask"), this), 1, 0);
    layout->addWidget(new QLabel(UiText("Action"), this), 2, 0);
    for (int area = 0; area < rfid::kLockAreas; ++area) {
        auto* caption = new QLabel(UiText(kCaptions[area]), this);
        caption->setAlignment(Qt::AlignCenter);
        // Each caption spans its area's two columns: area a uses columns 1 + 2a and 2 + 2a.
        layout->addWidget(caption, 0, 1 + area * 2, 1, 2);
        for (const bool action : {false, true})
            for (const bool left : {true, false}) {
                auto* box = new QCheckBox(this);
                box->setObjectName(QStringLiteral("%1%2%3")
                                       .arg(QString::fromLatin1(kNames[area]))
                                       .arg(action ? QStringLiteral("Action") : QStringLiteral("Mask"))
                                       .arg(left ? QStringLiteral("Left") : QStringLiteral("Right")));
                // Mask boxes sit in row 1 and Action boxes in row 2. The EPC area's right Action
                // box, for example, lands at row 2, column 6.
                layout->addWidget(box, action ? 2 : 1, 1 + area * 2 + (left ? 0 : 1));
                // Boxes are stored by LockBitIndex rather than by creation order, so Bits and Box
                // find the same box for a given area, row and side.
                m_boxes[static_cast<std::size_t>(rfid::LockBitIndex(area, action, left))] = box;
            }
    }
}

rfid::LockBits LockPayloadGrid::Bits() const {
    rfid::LockBits bits{};
    // Reads one box per bit in index order. Every index below bits.size() must have been filled by
    // the constructor.
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = m_boxes[i]->isChecked();
    return bits;
}

QCheckBox* LockPayloadGrid::Box(int area, bool action, bool left) const {
    return m_boxes[static_cast<std::size_t>(rfid::LockBitIndex(area, action, left))];
}

void ShowRfidResult(const rfid::RfidResult& result) {
    // With no message, only a failed link is reported. A result with neither a message nor a link
    // failure shows nothing.
    if (result.message.empty()) {
        if (result.linkFailed)
            ReportLinkFailure();
        return;
    }
    // The message is translated and the detail is appended untranslated. The icon is informational
    // only when the result is Ok.
    CurrentPrompts().ShowText(UiText(result.message.c_str()) + QString::fromStdString(result.detail),
                              result.Ok() ? MessageIcon::Information : MessageIcon::Warning);
}

std::string StoredTagPassword() {
    // Reads the password from the settings store named for this program.
    const QtSettingsStore store(QtSettingsStore::ProgramName());
    return rfid::ReadDefaultTagPassword(store);
}

} // namespace marlinq::ui
