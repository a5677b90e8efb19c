/*
 * Find and replace over a UTF-16 edit-box text, all working on half-open selections. FindNextIn is
 * the search step. ReplaceIn runs it on a copy taken before editing, then shifts the match into
 * the edited text. ReplaceAllIn rebuilds the whole text in one pass over a snapshot.
 */
#include "app/FindReplace.h"

namespace marlinq {

std::optional<TextSelection> FindNextIn(std::u16string_view text, TextSelection selection,
                                        std::u16string_view find) {
    // An empty pattern gives nothing, as does a selection whose end lies past the text.
    if (find.empty() || selection.end > text.size())
        return std::nullopt;
    const std::size_t at = text.find(find, selection.end);
    if (at == std::u16string_view::npos)
        return std::nullopt;
    return TextSelection{at, at + find.size()};
}

std::optional<TextSelection> ReplaceIn(std::u16string& text, TextSelection selection,
                                       std::u16string_view find, std::u16string_view replacement) {
    if (selection.start > selection.end || selection.end > text.size())
        return std::nullopt;
    // The search runs over the text as it was when the request came.
    const std::u16string before = text;
    // The next match is found before the replace, from the old selection end. Example: text
    // "abab", selection [0,2), find "ab", replacement "x": next is [2,4), shift is 1 - 2 = -1, so
    // the result is [1,3) in "xab".
    const auto next = FindNextIn(before, selection, find);
    std::ptrdiff_t shift = 0;
    // An empty selection replaces nothing and keeps the shift at zero, but the next occurrence is
    // still returned.
    if (selection.end > selection.start) {
        text.replace(selection.start, selection.end - selection.start, replacement);
        shift = static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(find.size());
    }
    if (!next)
        return std::nullopt;
    return TextSelection{static_cast<std::size_t>(static_cast<std::ptrdiff_t>(next->start) + shift),
                         static_cast<std::size_t>(static_cast<std::ptrdiff_t>(next->end) + shift)};
}

int ReplaceAllIn(std::u16string& text, std::u16string_view find, std::u16string_view replacement,
                 std::vector<TextSelection>* selected) {
    if (find.empty())
        return 0;
    const std::u16string before = text;
    std::u16string out;
    int count = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = before.find(find, from);
        if (at == std::u16string::npos)
            break;
        // Copies the untouched run between the previous match and this one; from always points
        // just past the last match in before.
        out.append(before, from, at - from);
        if (selected)
            selected->push_back(TextSelection{out.size(), out.size() + find.size()});
        out.append(replacement);
        // Skipping the whole match keeps occurrences non-overlapping: in "aaa", find "aa" is
        // replaced once.
        from = at + find.size();
        ++count;
    }
    out.append(before, from, std::u16string::npos);
    text = std::move(out);
    return count;
}

} // namespace marlinq
