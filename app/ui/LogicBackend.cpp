/*
 * Adapts the program's shared printer connection to the window's backend interface. Connecting and
 * identification go through the printer identifier and the connection functions. Printer facts are
 * read from the current printer model, and port lists come from the port manager or from an
 * injected lister. The constructor installs a window-closing hook on the shared port object, and
 * the destructor ends the basic query and then clears both port hooks.
 */
#include "app/ui/LogicBackend.h"

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/InterfacePortNames.h"
#include "app/PortProviders.h"
#include "app/PrinterModel.h"
#include "device/KVXDeviceList.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <mutex>

namespace marlinq::ui {

LogicBackend::LogicBackend() : m_prompts(m_bridge) {
    // A loss found on the window thread closes the tool window in front; worker threads have none.
    CCommonPort::Instance().closeActiveWindow = [] {
        // Calls from worker threads, or with no application object, return without closing
        // anything.
        if (!QCoreApplication::instance() ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        QWidget* front = QApplication::activeModalWidget();
        // Only a modal window that has a parent widget is closed, so a parentless top-level window
        // stays open.
        if (front && front->parentWidget())
            front->close();
    };
}

LogicBackend::~LogicBackend() {
    // The basic query is ended before the shared port's hooks are cleared.
    m_identifier.EndBasicQuery();
    CCommonPort& port = CCommonPort::Instance();
    port.onConnectionLost = nullptr;
    port.closeActiveWindow = nullptr;
}

bool LogicBackend::OpenAndIdentify(const shell::ConnectRequest& request) {
    const kvx::XStringW name = kvx::Widen(request.portName);
    // Any outcome other than Connected reports failure.
    return ConnectPrinter(m_identifier, request.interfaceKind, name) == ConnectOutcome::Connected;
}

void LogicBackend::ClosePort() {
    ClosePrinterPort();
}

void LogicBackend::FinishConnect(const std::function<void()>& action) {
    // The query thread takes the lock itself, so it is joined before the lock is taken.
    m_identifier.EndBasicQuery();
    std::lock_guard lock(connectionLock());
    action();
}

void LogicBackend::EndBasicQuery() {
    m_identifier.EndBasicQuery();
}

shell::MenuPrinterFacts LogicBackend::PrinterFacts() const {
    shell::MenuPrinterFacts facts;
    // Without an identified printer every fact keeps its default, including identified.
    if (const PrinterModel* printer = currentPrinter.get()) {
        facts.identified = true;
        facts.qxSettings = printer->qxSettings;
        facts.posEmulation = printer->posEmulation != 0;
        facts.hasRfid = printer->hasRfid != 0;
        facts.hasBasic = printer->hasBasic != 0;
    }
    return facts;
}

int LogicBackend::PrinterFamily() const {
    return currentPrinter ? currentPrinter->family : 0;
}

std::string LogicBackend::PrinterModelName() const {
    return currentPrinter ? kvx::Narrow(currentPrinter->modelName) : std::string();
}

bool LogicBackend::QueryPosEmulation() {
    return m_identifier.QueryPosEmulation();
}

std::vector<std::string> LogicBackend::AvailablePorts(int portType) {
    // An installed lister replaces the port manager completely, for USB as well.
    if (m_lister)
        return m_lister(portType);
    const kvx::XStringWList list = kvx::CPortListMng::Instance().GetPortList(portType);
    if (portType == kvx::kPortUsb)
        return UsbPortChoices(list);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        std::string name = kvx::Narrow(list.GetAt(i));
        // After narrowing, empty names and repeats are skipped, and the rest are sorted.
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(name);
    }
    shell::SortPortNames(names);
    return names;
}

void LogicBackend::SetLostConnectionHandler(std::function<void()> handler) {
    CCommonPort::Instance().onConnectionLost = std::move(handler);
}

void LogicBackend::AddVendorFilter(const std::string& vendor) {
    kvx::CKVXDeviceList& catalogue = kvx::CKVXDeviceList::Instance();
    const kvx::XStringW name = kvx::Widen(vendor);
    // The vendor is added only once, so a repeated call leaves the filter unchanged.
    if (catalogue.vendorFilter.Find(name.c_str()) < 0)
        catalogue.vendorFilter.Add(name);
}

} // namespace marlinq::ui
