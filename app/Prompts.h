#pragma once

#include <string>

namespace marlinq {

enum class Icon { None, Information, Warning, Error, Question };

// Everything the logic needs from the user: numbered messages, a yes/no question, file choices
// and the wait cursor. The GUI answers with dialogs, the CLI with its streams and arguments,
// tests with a recorder.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void ShowMessage(int number, Icon icon) = 0;
    virtual bool AskYesNo(int number) = 0;
    // Empty when the user chose nothing.
    virtual std::string ChooseOpenFile(const std::string& filter) = 0;
    virtual std::string ChooseSaveFile(const std::string& filter, const std::string& suggestedName) = 0;
    virtual void WaitCursor(bool on) = 0;
};

// Shows nothing and answers "no"; in place until a front end installs its own.
class SilentPrompts final : public Prompts {
public:
    void ShowMessage(int, Icon) override {}
    bool AskYesNo(int) override { return false; }
    std::string ChooseOpenFile(const std::string&) override { return {}; }
    std::string ChooseSaveFile(const std::string&, const std::string&) override { return {}; }
    void WaitCursor(bool) override {}
};

Prompts& CurrentPrompts();

class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& prompts);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

private:
    Prompts* m_previous;
};

// Shows the wait cursor for the lifetime of this object.
class WaitCursorScope {
public:
    WaitCursorScope() { CurrentPrompts().WaitCursor(true); }
    ~WaitCursorScope() { CurrentPrompts().WaitCursor(false); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

} // namespace marlinq
