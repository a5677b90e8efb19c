#include "Session.h"

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TextEscapes.h"

#include <cstdlib>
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

namespace {

// One command per process: the port's last state outlives the session that closed it, so that the
// command's exit status can still tell of it.
bool g_lostData = false;

} // namespace

bool SessionLostData() {
    return g_lostData;
}

Session::Session() = default;

Session::~Session() {
    m_identifier.EndBasicQuery();
    if (!marlinq::PrinterPortDelivered()) {
        g_lostData = true;
        Complain("the printer link failed before the printer took all the data");
    }
    marlinq::ClosePrinterPort();
}

namespace {

// Holds back the connect sequence's "Cannot open port!" (message 216), which the desktop shows for
// every failed connect: the CLI says what went wrong instead, and shows it only when the port did
// not open. Every other prompt passes through.
class HoldPortMessage final : public marlinq::Prompts {
public:
    explicit HoldPortMessage(marlinq::Prompts& inner) : m_inner(inner) {}
    void ShowMessage(int number, marlinq::Icon icon) override {
        if (number == kCannotOpenPort)
            m_held = true;
        else
            m_inner.ShowMessage(number, icon);
    }
    bool AskYesNo(int number) override { return m_inner.AskYesNo(number); }
    std::string ChooseOpenFile(const std::string& filter) override { return m_inner.ChooseOpenFile(filter); }
    std::string ChooseSaveFile(const std::string& filter, const std::string& name) override {
        return m_inner.ChooseSaveFile(filter, name);
    }
    void WaitCursor(bool on) override { m_inner.WaitCursor(on); }

    // Shows the held message, if any, through the front end's prompts.
    void Release() {
        if (m_held)
            m_inner.ShowMessage(kCannotOpenPort, marlinq::Icon::Warning);
        m_held = false;
    }

private:
    static constexpr int kCannotOpenPort = 216;
    marlinq::Prompts& m_inner;
    bool m_held = false;
};

} // namespace

int Session::Connect(const Arguments& args) {
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    return Connect(port);
}

int Session::Connect(const marlinq::PortSpec& port) {
    using marlinq::ConnectOutcome;
    HoldPortMessage hold(marlinq::CurrentPrompts());
    ConnectOutcome outcome = ConnectOutcome::OpenFailed;
    {
        marlinq::ScopedPrompts scope(hold);
        outcome =
            marlinq::ConnectPrinter(m_identifier, port.interfaceKind, kvx::Widen(port.name), port.portType);
        marlinq::FinishBasicQuery(m_identifier);
    }
    switch (outcome) {
    case ConnectOutcome::Connected:
        // Started for one of several printers: the parent names each result line by its model.
        if (std::getenv("MARLINQ_CLI_REPORT_MODEL") && marlinq::currentPrinter) {
            const std::string model = kvx::Narrow(marlinq::currentPrinter->modelName);
            std::cerr << "marlinq-cli: model "
                      << marlinq::EscapeBytes(reinterpret_cast<const std::uint8_t*>(model.data()),
                                              model.size())
                      << "\n";
        }
        return kExitOk;
    case ConnectOutcome::IdentifyFailed: {
        if (m_identifier.IdentReply().IsEmpty()) {
            Complain("no answer to the model query");
            return kExitNoConnection;
        }
        // The reply is the printer's, not ours: escaped, so no byte of it can drive the terminal.
        const std::string reply = kvx::Narrow(m_identifier.IdentReply());
        Complain("the port opened, but the printer answered \"" +
                 marlinq::EscapeBytes(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()) +
                 "\", which is no model this program serves");
        return kExitFailed;
    }
    case ConnectOutcome::EmulationFailed:
        Complain("the port opened, but the printer did not answer the receipt emulation query");
        return kExitFailed;
    case ConnectOutcome::BadInterface:
        hold.Release();
        return kExitUsage;
    case ConnectOutcome::NoProbeReply:
        Complain("the port opened, but there was no answer to the status probe");
        return kExitNoConnection;
    default:
        hold.Release();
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
