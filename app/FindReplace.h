#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// A selection in an edit box: [start, end) in UTF-16 units.
struct TextSelection {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const TextSelection&) const = default;
};

// The send box's find and replace: case-sensitive, forward only, no wrap-around.

// The next occurrence of `find` from the end of the selection, or nothing.
std::optional<TextSelection> FindNextIn(std::u16string_view text, TextSelection selection,
                                        std::u16string_view find);

// Replaces a non-empty selection by `replacement`, then selects the next occurrence after it (found
// in the text as it was, shifted by the change in length). The new selection, or nothing when no
// further occurrence follows; `text` holds the result either way.
std::optional<TextSelection> ReplaceIn(std::u16string& text, TextSelection selection,
                                       std::u16string_view find, std::u16string_view replacement);

// Every non-overlapping occurrence, left to right; the count replaced. `selected` receives, for each
// one, where it stood when it was selected for replacement (shifted by the replacements before it).
int ReplaceAllIn(std::u16string& text, std::u16string_view find, std::u16string_view replacement,
                 std::vector<TextSelection>* selected = nullptr);

} // namespace marlinq
