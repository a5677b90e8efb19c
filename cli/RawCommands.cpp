// The raw commands: what the user gives goes on the wire unchanged.
#include "CommandsImpl.h"
#include "Session.h"
#include "app/CommonPort.h"
#include "app/TextEscapes.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

constexpr off_t kLargestFile = 256LL * 1024 * 1024; // beyond any printer's memory

// Opens the port: raw, or with identification when asked for. An exit status.
int Open(const Arguments& args, Session& session) {
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    return args.Has("--identify") ? session.Connect(port) : session.OpenRaw(port);
}

bool DecodeOption(const Arguments& args, const char* option, std::vector<std::uint8_t>& out) {
    std::string error;
    if (!marlinq::DecodeEscapes(args.Value(option), out, error)) {
        Complain(std::string(option) + ": " + error);
        return false;
    }
    return true;
}

} // namespace

int RunQuery(const Arguments& args) {
    std::vector<std::uint8_t> request, terminator, header;
    std::string error;
    if (!marlinq::DecodeEscapes(args.positional[0], request, error)) {
        Complain(error);
        return kExitUsage;
    }
    if (request.empty()) {
        Complain("the query text is empty");
        return kExitUsage;
    }
    if (!DecodeOption(args, "--term", terminator) || !DecodeOption(args, "--header", header))
        return kExitUsage;
    int minCount = -1;
    if (args.Has("--min") && !ParseInt(args.Value("--min"), 0, 1 << 20, minCount)) {
        Complain("--min wants a count from 0 up");
        return kExitUsage;
    }
    int timeout = -1;
    if (args.Has("--timeout") && !ParseInt(args.Value("--timeout"), 1, 600000, timeout)) {
        Complain("--timeout wants milliseconds from 1 to 600000");
        return kExitUsage;
    }

    Session session;
    const int status = Open(args, session);
    if (status != kExitOk)
        return status;
    if (timeout < 0)
        timeout = marlinq::replyTimeout.load();
    constexpr int kCapacity = 64 * 1024;
    std::vector<std::uint8_t> reply(kCapacity, 0);
    marlinq::LabelModeWrap(true);
    const bool ok = marlinq::CheckConnection();
    const int n =
        ok ? marlinq::ExchangeReply(request.data(), static_cast<int>(request.size()), timeout, minCount,
                                    header.empty() ? nullptr : header.data(), static_cast<int>(header.size()),
                                    terminator.empty() ? nullptr : terminator.data(),
                                    static_cast<int>(terminator.size()), reply.data(), kCapacity)
           : -1;
    marlinq::LabelModeWrap(false);
    if (n < 0) {
        Complain("the request could not be written");
        return kExitNoConnection;
    }
    if (n == 0) {
        Complain("no reply within " + std::to_string(timeout) + " ms");
        return kExitFailed;
    }
    std::cout << "reply (" << n
              << " bytes): " << marlinq::EscapeBytes(reply.data(), static_cast<std::size_t>(n)) << "\n"
              << marlinq::HexRows(reply.data(), static_cast<std::size_t>(n));
    // What came is shown, but a reply that reached neither its terminator nor its minimum ran into
    // the time-out: the caller must not take it for a whole one.
    const auto got = static_cast<std::size_t>(n);
    const bool ended = !terminator.empty() && got >= terminator.size() &&
                       std::equal(terminator.begin(), terminator.end(),
                                  reply.begin() + static_cast<std::ptrdiff_t>(got - terminator.size()));
    const bool enough = minCount > 0 && n >= minCount;
    if ((!terminator.empty() || minCount > 0) && !ended && !enough) {
        Complain("the reply was not complete within " + std::to_string(timeout) + " ms");
        return kExitFailed;
    }
    return kExitOk;
}

namespace {

// The bytes of a regular file; anything else (a folder, a FIFO, a device) is refused before it is
// read, so the command neither blocks on a pipe nor reads a device without end.
bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    // Non-blocking, so opening a FIFO with no writer returns at once and is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Complain("cannot read " + path);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        Complain(path + " is not a regular file; only files are sent");
        ok = false;
    } else if (ok && st.st_size > kLargestFile) {
        Complain(path + " is larger than any printer takes");
        ok = false;
    } else if (ok) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got != bytes.size()) {
            Complain("cannot read " + path);
            ok = false;
        }
    } else {
        Complain("cannot read " + path);
    }
    ::close(fd);
    return ok;
}

} // namespace

int RunSend(const Arguments& args) {
    const std::string& path = args.positional[0];
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, bytes))
        return kExitUsage;
    if (bytes.empty()) {
        Complain(path + " is empty; nothing to send");
        return kExitUsage;
    }

    Session session;
    const int status = Open(args, session);
    if (status != kExitOk)
        return status;
    marlinq::LabelModeWrap(true);
    const int written = marlinq::SendBytes(bytes.data(), static_cast<int>(bytes.size()));
    marlinq::LabelModeWrap(false);
    if (written != static_cast<int>(bytes.size())) {
        Complain("sent " + std::to_string(written < 0 ? 0 : written) + " of " + std::to_string(bytes.size()) +
                 " bytes; the link to the printer failed");
        return kExitNoConnection;
    }
    std::cout << "sent " << written << " bytes\n";
    return kExitOk;
}

} // namespace cli
