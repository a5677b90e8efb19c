#pragma once

// "--render-labels DIR": the emulator draws every label it prints into DIR, one PNG per label
// (label-0001.png, ...), with the label preview. It keeps the commands of the label being built;
// when the label is printed it renders them with what the printer's memory holds at that moment,
// and what the preview did not understand goes to the label's record as warnings.

#include "sim/Command.h"
#include "sim/PrinterState.h"

#include <string>

namespace sim {

class LabelPictures {
public:
    // Empty `dir`: nothing is drawn. False with a message when the folder cannot be made.
    bool Open(const std::string& dir, std::string& error);
    bool Active() const { return !m_dir.empty(); }

    // Every command, in order, before the printer acts on it.
    void Feed(const Command& command);
    // A label was added to the record: draws it, notes warnings in it. False when a picture could not be
    // written (the message goes into the label too).
    bool LabelMade(const PrinterState& state, LabelRecord& label);
    // A label was made but is held until the printer is ready: its commands stay with it, so it is drawn
    // as it was sent when it prints.
    void LabelHeld(LabelRecord& label);

    int Written() const { return m_written; }

private:
    void Append(std::string& buffer, const std::string& raw);
    std::string TakeInput(bool zpl);

    std::string m_dir;
    std::string m_format; // the "^XA" format being built
    std::string m_lines;  // the TAGO lines since the last print
    // The latest "^PW", "^LL", "^PO" and "^CW": a printer keeps them from format to format.
    std::string m_zplSize;
    std::string m_tagoSize; // the latest "SW" and "SL"
    bool m_inFormat = false;
    int m_written = 0;
};

} // namespace sim
