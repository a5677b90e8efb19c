#pragma once

// "--control PATH": a Unix socket through which a test, a demo or a fleet tool changes the running
// emulator, one line per request and one line per answer:
//
//   status            -> "ok ready=0 paper-out=1 head-open=0 pause=0 ribbon-out=0 held=1 labels=0
//                          connections=1 offline=0"
//   set FIELD=VALUE   -> "ok" or "error MESSAGE" (any --set field; "set paper-out=0" prints what was held)
//   fault SPEC        -> "ok" or "error MESSAGE" (adds one --fault); "fault clear" removes them all
//   help              -> "ok status | set FIELD=VALUE | fault SPEC | fault clear | help"
//
// The socket is made for its owner only (mode 0600) and answers only peers of the same user (or root).

#include "sim/Printer.h"

#include <string>
#include <thread>

namespace sim {

class ControlSocket {
public:
    explicit ControlSocket(Printer& printer) : m_printer(printer) {}
    ~ControlSocket();
    ControlSocket(const ControlSocket&) = delete;
    ControlSocket& operator=(const ControlSocket&) = delete;

    // Makes the socket at path: an existing socket nobody listens on is replaced, any other existing file
    // is left alone and the start fails. False with a message.
    bool Start(const std::string& path, std::string& error);
    void Stop();

    // One request line without its end; the answer without its line end.
    std::string Answer(const std::string& line);

private:
    void Loop();

    Printer& m_printer;
    std::string m_path;
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

} // namespace sim
