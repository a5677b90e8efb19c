#pragma once

#include <string>
#include <vector>

namespace marlinq {

// The text a QX page writes its changes with: "~" commands first, then "^XA", the "^" commands in the
// order they were added, "^XZ" and last "^XA^JUS^XZ", which makes the printer keep them. Every
// command ends with CR LF.
class SettingBatch {
public:
    // Commands starting with "~" go before "^XA"; all others between "^XA" and "^XZ".
    void Add(std::string command);
    std::string Text() const;
    // Clears the shared command buffer, appends the text and writes it; the printer does not answer.
    // The write's result (bytes written, 0 when not open, -1 when the connection check failed).
    int Send() const;
    // The same for a text built already.
    static int SendText(const std::string& text);

private:
    std::vector<std::string> m_tilde;
    std::vector<std::string> m_caret;
};

} // namespace marlinq
