#pragma once

#include "app/Identify.h"
#include "app/ui/LogicPromptsBridge.h"
#include "app/ui/ShellBackend.h"

#include <functional>
#include <memory>

namespace marlinq::ui {

// The main window's connection: the program's one shared printer connection and identification.
class LogicBackend final : public shell::ShellBackend {
public:
    using PortLister = std::function<std::vector<std::string>(int portType)>;

    LogicBackend();
    ~LogicBackend() override;

    bool OpenAndIdentify(const shell::ConnectRequest& request) override;
    void ClosePort() override;
    void FinishConnect(const std::function<void()>& action) override;
    void EndBasicQuery() override;
    shell::MenuPrinterFacts PrinterFacts() const override;
    int PrinterFamily() const override;
    std::string PrinterModelName() const override;
    bool QueryPosEmulation() override;
    std::vector<std::string> AvailablePorts(int portType) override;
    void SetLostConnectionHandler(std::function<void()> handler) override;
    void AddVendorFilter(const std::string& vendor) override;

    // Where the port lists come from (the port manager's lists by default).
    void SetPortLister(PortLister lister) { m_lister = std::move(lister); }

private:
    LogicPromptsBridge m_bridge;
    marlinq::ScopedPrompts m_prompts;
    marlinq::CPrinterIdentifier m_identifier;
    PortLister m_lister;
};

} // namespace marlinq::ui
