/*
 * Sets up each app test with a freshly reset port-manager singleton marked open as port 100, a
 * 2000 ms reply timeout, no current printer, a fake clock, a scripted connection and a prompt
 * recorder. The destructor resets the singleton and printer again.
 */
#pragma once

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "platform/Clock.h"
#include "support/PromptRecorder.h"
#include "support/ScriptedConnection.h"

#include <gtest/gtest.h>

namespace marlinq::test {

// A connected printer behind the scripted connection, on virtual time.
class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        CCommonPort::Instance().Reset();
        CCommonPort::Instance().portId = 100;
        CCommonPort::Instance().isOpen = true;
        replyTimeout = 2000;
        currentPrinter.reset();
    }
    ~AppFixture() override {
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }

    std::uint64_t Now() const { return platform::TickMs(); }

    platform::FakeClock clock;
    // Members are built in declaration order, so each scope is built from an already constructed
    // clock or connection and is destroyed before it.
    platform::ScopedClock clockScope{clock};
    ScriptedConnection fake;
    ScopedConnection connectionScope{fake};
    PromptRecorder prompts;
};

} // namespace marlinq::test
