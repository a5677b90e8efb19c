#pragma once

#include "app/MenuRules.h"

#include <QWidget>
#include <map>
#include <span>

class QLabel;
class QPushButton;

namespace marlinq::shell {
class ShellBackend;
}

// A tool menu panel: grouped buttons, each opening one tool window modally through the tool registry.
class CMenuViewBase : public QWidget {
    Q_OBJECT
public:
    CMenuViewBase(int dialogId, std::span<const marlinq::shell::MenuButton> buttons,
                  marlinq::shell::ShellBackend& backend, QWidget* parent);

    void SetTitle(const QString& title);
    QPushButton* Button(int id) const;
    // Enables each button by its rule; a button whose tool has no window yet stays disabled.
    void ApplyStates(const std::vector<marlinq::shell::ButtonState>& states);
    void DisableAll();

protected:
    virtual void OnButton(const marlinq::shell::MenuButton& button);
    // Constructs the tool window, runs it modally and destroys it; false when it has no factory.
    bool RunTool(const char* toolClass);
    marlinq::shell::ShellBackend& Backend() const { return m_backend; }

private:
    marlinq::shell::ShellBackend& m_backend;
    QLabel* m_title = nullptr;
    std::map<int, QPushButton*> m_buttons;
};

// The panel for TAGO-generation printers.
class CMain_QMRMenuView : public CMenuViewBase {
    Q_OBJECT
public:
    CMain_QMRMenuView(marlinq::shell::ShellBackend& backend, QWidget* parent = nullptr);
    void ApplyQmrMenuRules(bool connected);

protected:
    void OnButton(const marlinq::shell::MenuButton& button) override;
};

// The panel for QX-generation printers, also shown before any printer is identified.
class CMain_QXMenuView : public CMenuViewBase {
    Q_OBJECT
public:
    CMain_QXMenuView(marlinq::shell::ShellBackend& backend, QWidget* parent = nullptr);
    void ApplyQxMenuRules(bool connected);

protected:
    void OnButton(const marlinq::shell::MenuButton& button) override;
};
