/*
 * Turns each page message into a prompt, in list order: a warning icon for a failure, an
 * information icon otherwise.
 */
#include "settings/ui/PageMessages.h"

#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

namespace marlinq::ui {

void ShowPageMessages(const std::vector<marlinq::PageMessage>& messages) {
    for (const marlinq::PageMessage& m : messages) {
        const MessageIcon icon = m.failure ? MessageIcon::Warning : MessageIcon::Information;
        // A nonzero number picks the numbered message; zero falls back to the message's own text,
        // passed through UiText.
        if (m.number != 0)
            CurrentPrompts().ShowMessage(m.number, icon);
        else
            CurrentPrompts().ShowText(UiText(m.text.c_str()), icon);
    }
}

} // namespace marlinq::ui
