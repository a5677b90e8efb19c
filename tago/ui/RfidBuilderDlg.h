/*
 * Declares the RFID builder windows: a base that handles Insert and Close and implements
 * LineInserter, and five subclasses that only add fields to the body and turn them into a line.
 * The subclasses depend on the base's body layout existing before their constructors run.
 */
#pragma once

#include "app/ui/KVXDialog.h"
#include "app/ui/LineInserter.h"
#include "tago/RfidBuilders.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace marlinq::ui {
class LockPayloadGrid;
class RfidCellGrid;
} // namespace marlinq::ui

// The command tester's RFID builders.
class CRfidBuilderBase : public CKVXDialog, public marlinq::ui::LineInserter {
    Q_OBJECT
public:
    CRfidBuilderBase(const char* objectName, const char* caption, QWidget* parent);

    // True from a successful Insert until TakeLine.
    bool Inserted() const override { return m_inserted; }
    std::string TakeLine() override;

protected:
    // Subclasses fill this in their constructors; it sits above the Insert and Close buttons.
    QVBoxLayout* Body() const { return m_body; }
    // Builds the line from the fields; empty when the fields are refused (the builder said why).
    virtual std::string BuildLine() = 0;

private:
    // Builds the line; on success, stores it, marks it inserted and closes the window with reject.
    void OnInsert();

    QVBoxLayout* m_body;
    bool m_inserted = false;
    // The last accepted line; TakeLine leaves it, and only the next successful Insert replaces it.
    std::string m_line;
};

class CTagoRfidWriteCommand : public CRfidBuilderBase {
    Q_OBJECT
public:
    explicit CTagoRfidWriteCommand(QWidget* parent = nullptr);

protected:
    std::string BuildLine() override;

private:
    void OnSetData();
    void OnResetData();
    void ShowChoosing(bool choosing);

    QRadioButton* m_hex;
    QRadioButton* m_ascii;
    QComboBox* m_start;
    QComboBox* m_count;
    QPushButton* m_setData;
    QPushButton* m_resetData;
    // Cells for the data; Set Data opens them from BuilderOpenCells for the chosen range.
    marlinq::ui::RfidCellGrid* m_cells;
};

class CTagoRfidReadCommand : public CRfidBuilderBase {
    Q_OBJECT
public:
    explicit CTagoRfidReadCommand(QWidget* parent = nullptr);

protected:
    std::string BuildLine() override;

private:
    // Only the second button of each pair is kept; an unchecked one means the first is chosen.
    QRadioButton* m_ascii;
    QComboBox* m_start;
    QComboBox* m_count;
    QRadioButton* m_print;
};

class CTagoRfidPasswordCommand : public CRfidBuilderBase {
    Q_OBJECT
public:
    // `defaultPassword`: eight hex digits; empty takes the stored DefaultTagPassword.
    explicit CTagoRfidPasswordCommand(QWidget* parent = nullptr, const std::string& defaultPassword = {});

protected:
    std::string BuildLine() override;

private:
    // Declared before the edits, which are built from it in the initializer list.
    std::string m_default;
    QLineEdit* m_access;
    QLineEdit* m_kill;
};

class CTAGORfidSecurityCommand : public CRfidBuilderBase {
    Q_OBJECT
public:
    explicit CTAGORfidSecurityCommand(QWidget* parent = nullptr);

protected:
    std::string BuildLine() override;

private:
    void OnMode();

    QRadioButton* m_payloadMode;
    QRadioButton* m_autoMode;
    marlinq::ui::LockPayloadGrid* m_payload;
    QCheckBox* m_unlock;
    QRadioButton* m_lockAll;
    QRadioButton* m_unlockAll;
};

class CTagoRfidKillCommand : public CRfidBuilderBase {
    Q_OBJECT
public:
    explicit CTagoRfidKillCommand(QWidget* parent = nullptr);

protected:
    std::string BuildLine() override;
};
