#pragma once

#include <functional>
#include <optional>
#include <string>

namespace marlinq::tago {

// What the command tester needs from one builder window for an insertion loop.
struct InsertionBuilder {
    // Shows the builder modally; true when it was closed with OK ("Close"), false for cancel
    // (which is how "Insert to label" closes it).
    std::function<bool()> showModal;
    // The lines inserted since the last call, each ending CR LF, and the inserted mark cleared;
    // nothing when the builder inserted nothing.
    std::function<std::optional<std::string>()> takeInserted;
};

// Shows the builder again and again, appending what it inserted each time, until it closes with OK
// or closes without inserting. The builder is the same object throughout, so it keeps its values.
// Returns the number of insertions.
int RunInsertionLoop(const InsertionBuilder& builder, const std::function<void(const std::string&)>& append);

} // namespace marlinq::tago
