#pragma once

namespace marlinq {

// How a settings page's write ended.
enum class PageOutcome {
    Done,
    Refused,     // a value is out of range or missing: nothing was sent
    LinkFailed,  // the printer did not get everything or did not answer: report the port error
    WriteFailed, // the printer is there but did not take a write: the page has shown its own message
};

} // namespace marlinq
