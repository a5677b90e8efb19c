/*
 * Keeps one process-wide map from tool class names to dialog factories. ToolRegistration objects
 * fill it during static initialisation, and callers later ask Has, Names or Create. The registry
 * object holds no data of its own: every member reaches the single function-local Entries through
 * Map. A std::map keeps the names sorted, which is the order Names returns.
 */
#include "app/ui/ToolRegistry.h"

#include <QDialog>
#include <map>

namespace marlinq::ui {

struct ToolRegistry::Entries {
    std::map<QString, ToolFactory> factories;
};

ToolRegistry& ToolRegistry::Instance() {
    static ToolRegistry registry;
    return registry;
}

ToolRegistry::Entries& ToolRegistry::Map() const {
    // Built on first use, so registrations from other files' static objects find it in any order.
    static Entries entries;
    return entries;
}

void ToolRegistry::Register(const QString& toolClass, ToolFactory factory) {
    // Registering an empty factory removes the tool instead, so Register stores no empty factories
    // in the map.
    if (!factory) {
        Unregister(toolClass);
        return;
    }
    // A second registration under the same name replaces the first factory.
    Map().factories[toolClass] = std::move(factory);
}

void ToolRegistry::Unregister(const QString& toolClass) {
    Map().factories.erase(toolClass);
}

bool ToolRegistry::Has(const QString& toolClass) const {
    return Map().factories.count(toolClass) != 0;
}

QStringList ToolRegistry::Names() const {
    QStringList names;
    for (const auto& [name, factory] : Map().factories)
        names.push_back(name);
    return names;
}

ToolFactory ToolRegistry::Factory(const QString& toolClass) const {
    const auto it = Map().factories.find(toolClass);
    // Returns a copy of the factory, so a caller can keep it and register it again after replacing
    // it.
    return it == Map().factories.end() ? ToolFactory{} : it->second;
}

std::unique_ptr<QDialog> ToolRegistry::Create(const QString& toolClass, QWidget* parent) const {
    const auto it = Map().factories.find(toolClass);
    if (it == Map().factories.end() || !it->second)
        return nullptr;
    return it->second(parent);
}

ToolRegistration::ToolRegistration(const char* toolClass, ToolFactory factory) {
    ToolRegistry::Instance().Register(QString::fromLatin1(toolClass), std::move(factory));
}

} // namespace marlinq::ui
