/*
 * Serves a line-based control protocol for the emulated printer on a Unix-domain socket. Start
 * replaces only a dead socket file, binds and listens with owner-only permissions, opens a wake
 * pipe and runs Loop on its own thread. Stop writes one byte to that pipe, joins the thread,
 * closes the descriptors and removes the socket file. Loop polls the pipe, the listener and each
 * client, and answers every complete line with one line through Answer and SendLine. It accepts
 * peers of the same user or root, and Answer reads and changes m_printer from that thread.
 */
#include "sim/ControlSocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace sim {

namespace {

// Longest request line accepted; a client whose unterminated text grows past it is answered with
// an error and dropped.
constexpr std::size_t kMaxLine = 4096;
// With this many clients connected, the listener is left out of poll, so new connections wait in
// the backlog.
constexpr std::size_t kMaxClients = 8;

// pending holds the bytes read that do not yet end in a newline.
struct Client {
    int fd = -1;
    std::string pending;
};

// Rejects an empty path and one that does not fit sun_path with its terminating NUL; the copy
// includes that NUL.
bool MakeAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Someone else's emulator may still be serving an existing socket; only a dead one is replaced.
bool SomeoneListens(const sockaddr_un& address) {
    // A successful connect means a live listener; if no probe socket can be made, the file counts
    // as dead and is replaced.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    const bool listening = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return listening;
}

bool PeerAllowed(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) {
        return false;
    }
    // Only the same user as this process, or root, is let in; a peer whose credentials cannot be
    // read is refused.
    return peer.uid == ::getuid() || peer.uid == 0;
}

void SendLine(int fd, const std::string& line) {
    const std::string bytes = line + "\n";
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // A full socket buffer is waited on for up to a second per stall.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0) {
                return; // a peer that reads nothing loses its answer, the emulator goes on
            }
        } else {
            return;
        }
    }
}

// Drops trailing CR, space and tab, and leading space and tab, so a line "status\r" from a CRLF
// client becomes "status".
std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) {
        ++start;
    }
    return text.substr(start);
}

} // namespace

// Stop returns at once if Start never succeeded or Stop already ran, so destruction then does
// nothing more.
ControlSocket::~ControlSocket() {
    Stop();
}

bool ControlSocket::Start(const std::string& path, std::string& error) {
    sockaddr_un address{};
    if (!MakeAddress(path, address)) {
        error = "--control wants a socket path shorter than " + std::to_string(sizeof address.sun_path) +
                " bytes, got \"" + path + "\"";
        return false;
    }
    struct stat existing {};
    // lstat, not stat, so a symlink at the path is seen as not a socket and left alone.
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = "--control: " + path + " exists and is not a socket; left alone";
            return false;
        }
        if (SomeoneListens(address)) {
            error = "--control: " + path + " is in use by another program";
            return false;
        }
        ::unlink(path.c_str());
    }
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0) {
        error = std::string("--control: socket: ") + std::strerror(errno);
        return false;
    }
    // The socket file takes its mode at bind time: made for the owner only from the start, so no one
    // else can connect in between.
    const mode_t saved = ::umask(0177);
    const int bound = ::bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // errno is saved before umask is restored; a later chmod or listen failure reports its own
    // errno instead.
    const int bindErrno = errno;
    ::umask(saved);
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(m_listenFd, 8) != 0) {
        error = "--control: cannot listen on " + path + ": " + std::strerror(bound != 0 ? bindErrno : errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        // The socket file exists only if bind succeeded, so only then is it removed.
        if (bound == 0) {
            ::unlink(path.c_str());
        }
        return false;
    }
    // The wake pipe is nonblocking, so Stop's one-byte write cannot block.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("--control: pipe: ") + std::strerror(errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        ::unlink(path.c_str());
        return false;
    }
    m_path = path;
    // The thread starts only after every descriptor is open and m_path is set, since Stop relies
    // on all of them.
    m_thread = std::thread([this] { Loop(); });
    return true;
}

void ControlSocket::Stop() {
    if (m_listenFd < 0) {
        return;
    }
    // Any byte on the wake pipe makes Loop's poll return and the loop exit, before the descriptors
    // are closed.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
    if (m_thread.joinable()) {
        m_thread.join();
    }
    ::close(m_listenFd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listenFd = -1;
    m_wake[0] = m_wake[1] = -1;
    ::unlink(m_path.c_str());
}

// Splits the trimmed line at its first space into verb and argument. Every reply is a single line
// starting with "ok" or "error".
std::string ControlSocket::Answer(const std::string& request) {
    const std::string line = Trim(request);
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
    // status with any argument falls through to the unknown-request answer.
    if (verb == "status" && argument.empty()) {
        const PrinterState state = m_printer.State();
        const auto flag = [](bool on) { return on ? "1" : "0"; };
        return std::string("ok ready=") + flag(state.ReadyToPrint()) + " paper-out=" + flag(state.paperOut) +
               " head-open=" + flag(state.headOpen) + " pause=" + flag(state.paused) +
               " ribbon-out=" + flag(state.ribbonOut) + " held=" + std::to_string(state.heldLabels.size()) +
               " labels=" + std::to_string(state.LabelCount()) +
               " connections=" + std::to_string(m_printer.Connections()) +
               " offline=" + flag(m_printer.Offline());
    }
    if (verb == "set") {
        const auto eq = argument.find('=');
        // eq == 0 refuses an empty field name; "a=b" gives field "a" and value "b", and an empty
        // value is passed on.
        if (eq == std::string::npos || eq == 0) {
            return "error set wants FIELD=VALUE";
        }
        std::string message;
        if (!m_printer.SetField(argument.substr(0, eq), argument.substr(eq + 1), &message)) {
            return "error " + message;
        }
        return "ok";
    }
    if (verb == "fault") {
        if (argument == "clear") {
            m_printer.SetFault({});
            return "ok";
        }
        // ParseFault gets the current faults together with the spec, and the result is set only if
        // parsing succeeds.
        FaultConfig faults = m_printer.Fault();
        std::string message;
        if (argument.empty() || !ParseFault(argument, faults, message)) {
            return "error " + (message.empty() ? std::string("fault wants SPEC or clear") : message);
        }
        m_printer.SetFault(faults);
        return "ok";
    }
    if (verb == "help" && argument.empty()) {
        return "ok status | set FIELD=VALUE | fault SPEC | fault clear | help";
    }
    // The echoed request is cut to 80 bytes.
    return "error unknown request \"" + line.substr(0, 80) + "\"";
}

void ControlSocket::Loop() {
    std::vector<Client> clients;
    for (;;) {
        std::vector<pollfd> fds;
        // Slot 0 is the wake pipe and slot 1 the listener, so client i sits at fds[i + 2]. clients
        // is not changed until after the read loop, which keeps this match.
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_listenFd, static_cast<short>(clients.size() < kMaxClients ? POLLIN : 0), 0});
        for (const Client& client : clients) {
            fds.push_back({client.fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // Any event on the wake pipe ends the loop, even with client input pending.
        if (fds[0].revents != 0) {
            break;
        }
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (fds[i + 2].revents == 0) {
                continue;
            }
            Client& client = clients[i];
            char buffer[1024];
            const ssize_t got = ::read(client.fd, buffer, sizeof buffer);
            // A spurious wakeup leaves the client as it was; a read of 0 or a hard error closes
            // it.
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            bool close = got <= 0;
            if (got > 0) {
                client.pending.append(buffer, static_cast<std::size_t>(got));
                // Each complete line of up to kMaxLine bytes gets one answer, in order. A newline
                // further out stops this loop, and the length check below drops the client.
                for (auto end = client.pending.find('\n'); end != std::string::npos && end <= kMaxLine;
                     end = client.pending.find('\n')) {
                    SendLine(client.fd, Answer(client.pending.substr(0, end)));
                    client.pending.erase(0, end + 1);
                }
                if (client.pending.size() > kMaxLine) {
                    SendLine(client.fd, "error line longer than " + std::to_string(kMaxLine) + " bytes");
                    close = true;
                }
            }
            if (close) {
                ::close(client.fd);
                client.fd = -1;
            }
        }
        // Closed clients are removed only here, after the loop that indexed fds by client.
        std::erase_if(clients, [](const Client& client) { return client.fd < 0; });
        if ((fds[1].revents & POLLIN) != 0) {
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            // accept4 makes the client nonblocking like the listener; a peer that fails
            // PeerAllowed is closed without an answer.
            if (fd >= 0 && PeerAllowed(fd)) {
                clients.push_back({fd, {}});
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    // Remaining clients are closed when the loop ends; the listener and pipe are closed by Stop.
    for (const Client& client : clients) {
        ::close(client.fd);
    }
}

} // namespace sim
