#include "Session.h"

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TextEscapes.h"
#include "ports/DriverHelper.h"
#include "ports/PortListMng.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <sys/stat.h>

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

// A print queue that prints to the device could not be stopped: its jobs may reach the printer while
// we use it.
void WarnIfNotParked() {
    if (kvx::CDriverHelper::Instance().ParkFailed())
        Complain("warning: a print queue prints to this device and could not be paused (no right to manage "
                 "printers): nothing was parked, so its jobs may reach the printer meanwhile");
}

// The group whose members may open the device: the node's own group where it has one other than root,
// else the one a Debian system gives such devices.
std::string DeviceGroup(const std::string& device, int interfaceKind) {
    struct stat info {};
    if (!device.empty() && ::stat(device.c_str(), &info) == 0 && info.st_gid != 0) {
        if (const group* g = ::getgrgid(info.st_gid))
            return g->gr_name;
    }
    const bool serial =
        interfaceKind == marlinq::kInterfaceSerial || interfaceKind == marlinq::kInterfaceBluetooth;
    return serial ? "dialout" : "lp";
}

const char* DeviceKindText(int interfaceKind) {
    switch (interfaceKind) {
    case marlinq::kInterfaceUsb:
        return "a USB printer (usblp) device";
    case marlinq::kInterfaceParallel:
        return "a parallel port";
    default:
        return "a serial port";
    }
}

} // namespace

std::string OpenFailureText(int error, const std::string& device, const std::string& portName,
                            int interfaceKind) {
    const std::string what = device.empty() ? portName : device;
    switch (error) {
    case EACCES:
    case EPERM: {
        const std::string group = DeviceGroup(device, interfaceKind);
        return "no permission to open " + what + ": it is for members of the group \"" + group +
               "\"; add yourself with \"sudo usermod -aG " + group +
               " $USER\" and log in again (README, \"Device permissions\")";
    }
    case EBUSY:
        return what + " is in use by another program; close that program and try again";
    case ENOENT:
    case ENXIO:
        return device.empty() ? "no printer port is called \"" + portName + "\""
                              : "no such device: " + device;
    case ENODEV:
    case ENOTTY:
        return what + " is not " + DeviceKindText(interfaceKind);
    case EHOSTDOWN:
        return interfaceKind == marlinq::kInterfaceParallel
                   ? "the printer on " + what + " is off-line or switched off"
                   : "the printer on " + what +
                         " is not ready: its DSR or CTS line is off (switched off or "
                         "cable unplugged?)";
    default:
        return "cannot open " + what + ": " + std::strerror(error);
    }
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
        WarnIfNotParked();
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
    default: {
        std::string device;
        const int error = kvx::CPortListMng::Instance().LastOpenError(device);
        if (outcome == ConnectOutcome::OpenFailed && error != 0)
            Complain(OpenFailureText(error, device, port.name, port.interfaceKind));
        else
            hold.Release();
        return kExitNoConnection;
    }
    }
}

int Session::OpenRaw(const marlinq::PortSpec& port) {
    marlinq::InterfaceSettings s;
    if (!marlinq::SettingsForInterface(port.interfaceKind, s))
        return kExitUsage;
    marlinq::replyTimeout = s.replyTimeoutMs;
    marlinq::CCommonPort::Instance().interfaceKind = port.interfaceKind;
    if (!marlinq::OpenPrinterPort(kvx::Widen(port.name), port.portType, s.readThread, s.overlapped, false)) {
        std::string device;
        const int error = kvx::CPortListMng::Instance().LastOpenError(device);
        if (error != 0)
            Complain(OpenFailureText(error, device, port.name, port.interfaceKind));
        else
            marlinq::CurrentPrompts().ShowMessage(216, marlinq::Icon::Warning);
        return kExitNoConnection;
    }
    if (port.interfaceKind == marlinq::kInterfaceEthernet)
        marlinq::CurrentConnection().SetUsePing(marlinq::CCommonPort::Instance().portId);
    WarnIfNotParked();
    return kExitOk;
}

} // namespace cli
