/*
 * Test double for the window prompts: it keeps every shown text and icon, keeps each question and
 * answers it with answer, and counts wait-cursor nesting, all without blocking.
 */
#pragma once

#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QString>
#include <vector>

// Records what the windows would have shown; never blocks. Installed for the lifetime of the object.
class RecordingPrompts : public marlinq::ui::UiPrompts {
public:
    RecordingPrompts() { marlinq::ui::InstallPrompts(this); }
    ~RecordingPrompts() override { marlinq::ui::InstallPrompts(nullptr); }
    void ShowText(const QString& text, marlinq::ui::MessageIcon icon) override {
        texts.push_back(text);
        icons.push_back(icon);
    }
    bool AskYesNo(const QString& text, const QString&) override {
        questions.push_back(text);
        return answer;
    }
    // Turning the cursor on adds one and off takes one away, so a balanced sequence leaves zero.
    void SetWaitCursor(bool on) override { waitDepth += on ? 1 : -1; }
    // Loads the resource text for number and counts exact matches among shown texts; a text shown
    // twice gives 2, a different wording gives 0.
    int Count(int number) const {
        const QString text = marlinq::ui::LoadResourceText(number);
        int n = 0;
        for (const QString& t : texts)
            n += t == text ? 1 : 0;
        return n;
    }

    std::vector<QString> texts;
    std::vector<marlinq::ui::MessageIcon> icons;
    std::vector<QString> questions;
    bool answer = false;
    int waitDepth = 0;
};
