#pragma once

#include <string>
#include <vector>

namespace clitest {

// One command line against the emulator, run once cleanly and then once per fault.
struct FaultVerb {
    std::vector<std::string> emulator; // emulator options (family, model, fields)
    std::vector<std::string> words;    // the command line after "--port PORT"
    std::string keptFile;              // a file the verb writes: a failed run must leave its old text
};

struct FaultRow {
    std::vector<std::string> faults; // "--fault" values
    int status;                      // the exit status the command line must end with
    std::string message;             // part of stderr (stdout when the status is 0); "a|b": either
    // The verb goes on past a failed item (a page that reads the rest of its values): the printer
    // then received a clean run's commands with some left out, rather than the start of them.
    bool goesOn = false;
    std::string notShown;  // a text stdout must not carry (a value the printer never gave)
    std::string asksAgain; // a query the verb repeats, back to back, when it got no answer
};

// How a link that went down is told, depending on when the verb's next step notices it: a write the
// printer did not take, a query it did not answer, the port message of a failed connection check, or
// the loss itself.
inline const std::string kLinkLost =
    "did not reach the printer|query got no answer|Port error!|the connection to the printer was lost";

// Runs the verb once without faults (it must succeed), then every row. Each row checks the exit
// status and message, that the command line ended by itself within the deadline, that the printer
// received the start of what the clean run sent (nothing twice, nothing a clean run does not send),
// all of it when the status is 0, and that keptFile still holds its old text when the status is not 0.
void RunFaultTable(const FaultVerb& verb, const std::vector<FaultRow>& rows);

} // namespace clitest
