#pragma once

#include "tago/RfidCommands.h"
#include "tago/RfidExchange.h"

namespace kvx {
class CKVXDeviceInfo;
}

namespace marlinq::rfid {

// The catalogue entry of the connected model, whose ranges the configuration obeys; null without one.
const kvx::CKVXDeviceInfo* RfidSpecification();

// The "RFID Configuration" window's logic: the encoder's tag type, power, transponder position,
// retries and label count.
class RfidSetting {
public:
    RfidConfig config;
    // "Set" stays disabled until the printer has told its values once.
    bool setEnabled = false;

    // Asks the five values; they change only when every question was answered.
    RfidResult Get();
    // Checks the transponder position against the model's range, then sends the configuration.
    RfidResult Set();
    // The model's defaults into the fields; nothing is sent.
    RfidResult Default();
    RfidResult AutoCalibrate();
};

// True for a transponder position written as a decimal integer (an optional "-", then digits).
bool ParsePosition(const std::string& text, int& value);

} // namespace marlinq::rfid
