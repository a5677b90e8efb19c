#pragma once

#include "settings/TagoPageValues.h"

#include <vector>

namespace marlinq::ui {

// Shows a TAGO page's messages one after another: numbered ones from the string table, the page's own
// texts in the user's language.
void ShowPageMessages(const std::vector<marlinq::PageMessage>& messages);

} // namespace marlinq::ui
