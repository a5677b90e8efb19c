#pragma once

#include <QString>

class QWidget;

namespace marlinq::ui {

enum class MessageIcon { None, Information, Warning, Error, Question };

// What the windows show the operator: numbered messages, free texts and yes/no questions, plus the
// wait cursor. The desktop program shows message boxes; tests install a recorder that never blocks.
class UiPrompts {
public:
    virtual ~UiPrompts() = default;
    virtual void ShowText(const QString& text, MessageIcon icon) = 0;
    virtual bool AskYesNo(const QString& text, const QString& caption) = 0;
    virtual void SetWaitCursor(bool on) = 0;
    void ShowMessage(int number, MessageIcon icon);
};

// The prompts in use; message boxes unless something else was installed.
UiPrompts& CurrentPrompts();
// Installs prompts (not owned); nullptr goes back to message boxes.
void InstallPrompts(UiPrompts* prompts);

// Message boxes parented to the active window.
class MessageBoxPrompts : public UiPrompts {
public:
    void ShowText(const QString& text, MessageIcon icon) override;
    bool AskYesNo(const QString& text, const QString& caption) override;
    void SetWaitCursor(bool on) override;
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor() { CurrentPrompts().SetWaitCursor(true); }
    ~WaitCursor() { CurrentPrompts().SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace marlinq::ui
