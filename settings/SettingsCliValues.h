#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace marlinq::cli_values {

// The words the command line takes for each choice, in the order of the page's entries.
inline const std::vector<const char*> kOrientationWords = {"top-to-bottom", "bottom-to-top"};
inline const std::vector<const char*> kPrintModeWords = {"transfer", "direct"};
inline const std::vector<const char*> kMediaWords = {"web", "continuous", "mark"};
inline const std::vector<const char*> kHandlingWords = {"tear-off", "cutter", "peel-off"};
inline const std::vector<const char*> kFeedWords = {"feed", "calibrate", "length", "none"};
inline const std::vector<const char*> kEnableWords = {"disable", "enable"};
inline const std::vector<const char*> kEmulationWords = {"receipt", "label"};

// The basic page's Lock boxes by key.
struct LockKey {
    const char* key;
    int item;
};
inline constexpr LockKey kLockKeys[] = {{"lock.label", 3}, {"lock.speed", 1},   {"lock.darkness", 2},
                                        {"lock.media", 7}, {"lock.tearoff", 6}, {"lock.offset", 5}};

// KEY=VALUE words in the order given; false with a message for a malformed or repeated one.
using Assignments = std::vector<std::pair<std::string, std::string>>;
bool SplitAssignments(const std::vector<std::string>& words, std::size_t first, Assignments& out,
                      std::string& error);

// A word of a fixed choice list, or its index written as a number; -1 when it is neither.
int ChoiceIndex(const std::vector<const char*>& words, const std::string& value);
// A decimal integer within [min, max] (no sign other than "-", no blanks).
bool ParseIntIn(const std::string& text, int min, int max, int& value);
// "0"/"1" (also "off"/"on", "no"/"yes").
bool ParseFlag(const std::string& text, bool& value);

// Printing named values as "key=value" lines (control bytes as \xHH) or as one JSON object.
class NamedValues {
public:
    void Add(std::string key, std::string value, bool quoted = true);
    std::string Text(bool json) const;

private:
    struct Entry {
        std::string key, value;
        bool quoted;
    };
    std::vector<Entry> m_entries;
};

std::string JsonQuote(const std::string& text);

} // namespace marlinq::cli_values
