#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace marlinq::ui {

// Every tool window is opened through a factory registered under the tool's class name. A tool
// window file registers itself with a ToolRegistration object at namespace scope:
//   static const marlinq::ui::ToolRegistration reg("CCommunicationDlg", [](QWidget* p) {
//       return std::make_unique<CCommunicationDlg>(p); });
// A menu button whose tool has no factory stays disabled.
using ToolFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

class ToolRegistry {
public:
    static ToolRegistry& Instance();
    void Register(const QString& toolClass, ToolFactory factory);
    void Unregister(const QString& toolClass);
    bool Has(const QString& toolClass) const;
    // Every registered tool's class name, sorted.
    QStringList Names() const;
    // The factory registered for a tool (empty when none), so a test can put it back.
    ToolFactory Factory(const QString& toolClass) const;
    // A new tool window, or nullptr when the tool has no factory.
    std::unique_ptr<QDialog> Create(const QString& toolClass, QWidget* parent) const;

private:
    ToolRegistry() = default;
    struct Entries;
    Entries& Map() const;
};

struct ToolRegistration {
    ToolRegistration(const char* toolClass, ToolFactory factory);
};

} // namespace marlinq::ui
