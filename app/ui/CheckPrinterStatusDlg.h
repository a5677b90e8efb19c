#pragma once

#include "app/StatusDecode.h"

#include <QDialog>
#include <QWidget>
#include <vector>

class QCheckBox;
class QPushButton;
class QTabWidget;

// One page of the status window: its test button and the boxes that show the decoded reply.
class CStatusCmdPage : public QWidget {
    Q_OBJECT
public:
    CStatusCmdPage(marlinq::StatusCommand command, QWidget* parent = nullptr);

    void OnTest();
    // The box of a result id (tests), or nullptr.
    QCheckBox* Box(int id) const;

private:
    marlinq::StatusCommand m_command;
    std::vector<std::pair<int, QCheckBox*>> m_boxes;
    QPushButton* m_test = nullptr;
};

// "Check Printer Status": the four status commands of TAGO-generation printers, one page each.
class CCheckPrinterStatusTabDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCheckPrinterStatusTabDlg(QWidget* parent = nullptr);

    CStatusCmdPage* Page(int index) const;
    QTabWidget* Tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs = nullptr;
    std::vector<CStatusCmdPage*> m_pages;
};
