/*
 * CurrentConnection uses an atomically swapped installed pointer, falling back to the port-manager
 * connection when none is installed. ScopedConnection installs one and restores the previous
 * pointer on destruction, so nested scopes must end in reverse order.
 */
#include "app/Connection.h"

#include "app/PortManagerConnection.h"

#include <atomic>

namespace marlinq {

namespace {

std::atomic<Connection*>& Installed() {
    static std::atomic<Connection*> installed{nullptr};
    return installed;
}

} // namespace

Connection& CurrentConnection() {
    Connection* c = Installed().load();
    return c ? *c : PortManagerConnection::Instance();
}

ScopedConnection::ScopedConnection(Connection& connection) : m_previous(Installed().exchange(&connection)) {}

ScopedConnection::~ScopedConnection() {
    Installed().store(m_previous);
}

} // namespace marlinq
