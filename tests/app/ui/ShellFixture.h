/*
 * A test fixture for the main window that gives each test its own settings folder and a settings
 * store on it, a prompt recorder and a fake backend. The constructor gathers every tool name from
 * both menu button tables and swaps each tool's registered factory for one that records the
 * opening and closes its dialog as soon as the event loop runs. The destructor restores the saved
 * factories, or unregisters tools that had none, so later tests get the real tool windows again.
 * MakeWindow builds a window on the fake backend and the store, and StoredFile opens the settings
 * file that the store writes.
 */
#pragma once

#include "FakeShellBackend.h"
#include "RecordingPrompts.h"
#include "app/MenuRules.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/ToolRegistry.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

// A private settings folder, a prompts recorder and tool windows that close themselves at once.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-test"));
        // A tool that appears in both menus is kept once, because tools is a set.
        for (auto buttons : {marlinq::shell::QmrMenuButtons(), marlinq::shell::QxMenuButtons()}) {
            for (const auto& button : buttons)
                tools.insert(QString::fromLatin1(button.tool));
        }
        for (const QString& tool : tools) {
            // The current factory must be saved before RegisterTool overwrites it, or the
            // destructor could not restore it.
            saved[tool] = marlinq::ui::ToolRegistry::Instance().Factory(tool);
            RegisterTool(tool, {});
        }
    }
    ~ShellFixture() override {
        // The real tool windows' factories come back for the tests that follow.
        for (const QString& tool : tools) {
            if (saved[tool])
                marlinq::ui::ToolRegistry::Instance().Register(tool, saved[tool]);
            else
                marlinq::ui::ToolRegistry::Instance().Unregister(tool);
        }
    }

    // A tool window that records its opening, runs onOpen and closes itself.
    void RegisterTool(const QString& tool, std::function<void()> onOpen) {
        // The factory captures this, so it must not outlive the fixture; the destructor replaces
        // every such registration.
        marlinq::ui::ToolRegistry::Instance().Register(tool, [this, tool, onOpen](QWidget* parent) {
            opened.push_back(tool);
            if (onOpen)
                onOpen();
            auto dialog = std::make_unique<QDialog>(parent);
            // The zero-delay timer accepts the dialog on the next pass of the event loop, so a
            // modal run ends without input. Because the dialog is the timer's context object, the
            // call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog.get(), &QDialog::accept);
            return dialog;
        });
    }

    std::unique_ptr<CMarlinqDlg> MakeWindow(MainWindowSetup setup = {}) {
        return std::make_unique<CMarlinqDlg>(backend, *store, std::move(setup));
    }

    // Reads the native settings file in the redirected folder under the "KORVANE" organisation and
    // the application name given to the store.
    QSettings StoredFile() const {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVANE"),
                         QStringLiteral("marlinq-test"));
    }

    QTemporaryDir dir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    FakeShellBackend backend;
    RecordingPrompts prompts;
    std::set<QString> tools;
    std::map<QString, marlinq::ui::ToolFactory> saved;
    std::vector<QString> opened;
};
