#pragma once

namespace marlinq {

// The QX "Emulation" page: switches a printer between its receipt and its label emulation.
class QxEmulationPage {
public:
    static constexpr int kReceipt = 0, kLabel = 1; // choice entries

    static constexpr const char* kQuestion =
        "If you change the emulation to KVX/POS, you can no longer change the printer's settings with this "
        "utility.\nWould you like to change it?";
    static constexpr const char* kSuccess = "Success to change emulation.";
    static constexpr const char* kAfterReboot =
        "After the printer reboot, you can change printer's settings with Tessaly POS Tool.";

    enum class Outcome {
        Declined,          // the operator answered No: nothing was sent
        SwitchedToLabel,   // show kSuccess; the window stays open
        SwitchedToReceipt, // show kSuccess and kAfterReboot; close the window and disconnect
        LinkFailed,        // the switch did not reach the printer: report the port error
    };

    // Reads the printer's emulation (this refreshes the printer record). False when the link failed.
    bool Read();
    // Writes the chosen emulation. `confirm` answers kQuestion before a switch to the receipt emulation.
    template <typename Confirm> Outcome Write(Confirm&& confirm) {
        if (emulation == kReceipt && !confirm())
            return Outcome::Declined;
        return Send();
    }

    int emulation = kLabel;

private:
    Outcome Send();
};

} // namespace marlinq
