#pragma once

#include "Arguments.h"
#include "app/Identify.h"
#include "app/PortSpec.h"

#include <string>

namespace cli {

// One printer connection for the length of a command; the port is closed when it ends.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The full connect sequence with identification. An exit status; kExitOk when connected.
    int Connect(const marlinq::PortSpec& port);
    // The same for the port --port names; a usage error (kExitUsage) when it does not parse.
    int Connect(const Arguments& args);
    // Only open the port: nothing goes on the wire.
    int OpenRaw(const marlinq::PortSpec& port);

    marlinq::CPrinterIdentifier& Identifier() { return m_identifier; }

private:
    marlinq::CPrinterIdentifier m_identifier;
};

// Reads --port into `port`; a usage message on stderr and false when it does not parse.
bool PortFromArguments(const Arguments& args, marlinq::PortSpec& port);

// Why a port did not open, from the errno value of the open and the device it tried (empty when the
// name led to none): no permission (with the group to join), in use, no such device, the wrong kind of
// device, a printer whose lines say it is not there.
std::string OpenFailureText(int error, const std::string& device, const std::string& portName,
                            int interfaceKind);

// Whether a session of this run closed its port with bytes the printer never took (said on stderr).
bool SessionLostData();

// The text "marlinq-cli: " + message on stderr.
void Complain(const std::string& message);

} // namespace cli
