#include "Session.h"

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/Prompts.h"

#include <iostream>

namespace cli {

void Complain(const std::string& message) {
    std::cerr << "marlinq-cli: " << message << "\n";
}

bool PortFromArguments(const Arguments& args, marlinq::PortSpec& port) {
    std::string error;
    if (!marlinq::ParsePortSpec(args.Value("--port"), port, error)) {
        Complain(error);
        return false;
    }
    return true;
}

Session::Session() = default;

Session::~Session() {
    m_identifier.EndBasicQuery();
    marlinq::ClosePrinterPort();
}

int Session::Connect(const marlinq::PortSpec& port) {
    using marlinq::ConnectOutcome;
    const ConnectOutcome outcome =
        marlinq::ConnectPrinter(m_identifier, port.interfaceKind, kvx::Widen(port.name), port.portType);
    marlinq::FinishBasicQuery(m_identifier);
    switch (outcome) {
    case ConnectOutcome::Connected:
        return kExitOk;
    case ConnectOutcome::IdentifyFailed:
        if (m_identifier.IdentReply().IsEmpty()) {
            Complain("no answer to the model query");
            return kExitNoConnection;
        }
        Complain("the printer answered \"" + kvx::Narrow(m_identifier.IdentReply()) +
                 "\", which is no model this program serves");
        return kExitFailed;
    case ConnectOutcome::EmulationFailed:
        return kExitFailed;
    case ConnectOutcome::BadInterface:
        return kExitUsage;
    case ConnectOutcome::NoProbeReply:
        Complain("no answer to the status probe");
        return kExitNoConnection;
    default:
        return kExitNoConnection;
    }
}

int Session::OpenRaw(const marlinq::PortSpec& port) {
    marlinq::InterfaceSettings s;
    if (!marlinq::SettingsForInterface(port.interfaceKind, s))
        return kExitUsage;
    marlinq::replyTimeout = s.replyTimeoutMs;
    marlinq::CCommonPort::Instance().interfaceKind = port.interfaceKind;
    if (!marlinq::OpenPrinterPort(kvx::Widen(port.name), port.portType, s.readThread, s.overlapped, false)) {
        marlinq::CurrentPrompts().ShowMessage(216, marlinq::Icon::Warning);
        return kExitNoConnection;
    }
    if (port.interfaceKind == marlinq::kInterfaceEthernet)
        marlinq::CurrentConnection().SetUsePing(marlinq::CCommonPort::Instance().portId);
    return kExitOk;
}

} // namespace cli
