/*
 * Stands in for ShellBackend so window tests run without a printer. Each call is counted or
 * recorded in a public field, and its answer comes from fields the test sets. facts keeps its
 * default until a successful OpenAndIdentify copies factsAfterConnect into it. The family and
 * model name are reported only once facts says the printer is identified. FinishConnect runs its
 * action at once on the calling thread.
 */
#pragma once

#include "app/ui/ShellBackend.h"

#include <map>
#include <string>
#include <vector>

// A scripted connection for window tests: records what the window asks and answers from its fields.
class FakeShellBackend : public marlinq::shell::ShellBackend {
public:
    bool OpenAndIdentify(const marlinq::shell::ConnectRequest& request) override {
        requests.push_back(request);
        // A refused connect leaves facts as it was, so nothing counts as identified.
        if (connectWorks)
            facts = factsAfterConnect;
        return connectWorks;
    }
    void ClosePort() override { ++closeCount; }
    void FinishConnect(const std::function<void()>& action) override {
        ++finishCount;
        action();
    }
    void EndBasicQuery() override { ++endQueryCount; }
    marlinq::shell::MenuPrinterFacts PrinterFacts() const override { return facts; }
    int PrinterFamily() const override { return facts.identified ? family : 0; }
    std::string PrinterModelName() const override { return facts.identified ? modelName : std::string(); }
    bool QueryPosEmulation() override {
        ++posQueryCount;
        return posQueryWorks;
    }
    std::vector<std::string> AvailablePorts(int portType) override {
        ++portListCount;
        // operator[] adds an empty list for any port type the test never filled, and that empty
        // list is returned.
        return ports[portType];
    }
    // Tests call the stored handler to act out a lost connection.
    void SetLostConnectionHandler(std::function<void()> handler) override {
        lostHandler = std::move(handler);
    }
    void AddVendorFilter(const std::string& vendor) override { vendors.push_back(vendor); }

    bool connectWorks = true;
    marlinq::shell::MenuPrinterFacts facts;
    marlinq::shell::MenuPrinterFacts factsAfterConnect{true, 1, false, false, false};
    int family = 101;
    std::string modelName = "KR-D420";
    bool posQueryWorks = true;
    std::map<int, std::vector<std::string>> ports;
    std::vector<marlinq::shell::ConnectRequest> requests;
    std::vector<std::string> vendors;
    std::function<void()> lostHandler;
    int closeCount = 0, finishCount = 0, endQueryCount = 0, posQueryCount = 0, portListCount = 0;
};
