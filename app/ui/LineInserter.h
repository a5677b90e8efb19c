#pragma once

#include <string>

namespace marlinq::ui {

// A builder window the command tester opens again and again: "Insert to label" marks a line as
// inserted and closes the window with the cancel result; the tester takes the line (which clears the
// mark) and opens the same object again, so the values entered stay. "Close" ends with the OK result.
class LineInserter {
public:
    virtual ~LineInserter() = default;
    virtual bool Inserted() const = 0;
    // The text inserted last: one or more lines, each ending CR LF. Clears the inserted mark.
    virtual std::string TakeLine() = 0;
};

} // namespace marlinq::ui
