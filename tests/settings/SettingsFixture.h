#pragma once

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "foundation/XString.h"
#include "platform/Clock.h"
#include "support/PromptRecorder.h"
#include "support/ScriptedConnection.h"

#include <gtest/gtest.h>
#include <string>

namespace marlinq::test {

// Bytes from a hex text such as "1B 1C 1F 00 03".
inline Bytes H(std::string_view hex) {
    Bytes out;
    int nibbles = 0, value = 0;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        if (v < 0)
            continue;
        value = value * 16 + v;
        if (++nibbles == 2) {
            out.push_back(static_cast<std::uint8_t>(value));
            nibbles = value = 0;
        }
    }
    return out;
}

inline Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A connected printer of a chosen kind behind the scripted connection, on virtual time.
class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() {
        CCommonPort::Instance().Reset();
        CCommonPort::Instance().portId = 100;
        CCommonPort::Instance().isOpen = true;
        CCommonPort::Instance().closeActiveWindow = [this] { ++windowsClosed; };
        CCommonPort::Instance().onConnectionLost = [this] { ++disconnects; };
        replyTimeout = 2000;
        UsePrinter(101, u"KR-Q410");
    }
    ~SettingsFixture() override {
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }

    PrinterModel& UsePrinter(int family, const char16_t* model) {
        currentPrinter = std::make_unique<PrinterModel>();
        currentPrinter->family = family;
        currentPrinter->qxSettings = family == 1 ? 0 : 1;
        currentPrinter->modelName = model;
        currentPrinter->catalogueName = model;
        return *currentPrinter;
    }

    // TextQuery n answered with `reply` (nothing arrives when it is empty).
    void ExpectText(std::uint8_t item, std::string_view reply) {
        auto& step = fake.ExpectWriteBytes({0x1B, 0x1C, 0x3F, item});
        if (!reply.empty())
            step.Reply(reply);
    }
    void ExpectByteQuery(std::uint8_t code, const Bytes& reply) {
        auto& step = fake.ExpectWriteBytes({0x1B, 0x19, 0x1A, code});
        if (!reply.empty())
            step.ReplyBytes(reply);
    }
    // The status probe a page sends after its writes, to learn that the printer is still there.
    void ExpectConfirm() { fake.ExpectWrite("^cp\r\n").Reply("00"); }
    void ExpectSwitch(int x) { fake.ExpectControl({0x1B, 0x19, 0x19, 'P', static_cast<std::uint8_t>(x)}); }

    // Times (virtual ms) of the recorded writes.
    std::vector<std::uint64_t> WriteTimes() const {
        std::vector<std::uint64_t> times;
        for (const auto& w : fake.Writes())
            times.push_back(w.atMs);
        return times;
    }

    int windowsClosed = 0;
    int disconnects = 0;
    platform::FakeClock clock;
    platform::ScopedClock clockScope{clock};
    ScriptedConnection fake;
    ScopedConnection connectionScope{fake};
    PromptRecorder prompts;
};

} // namespace marlinq::test
