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

// A regular file opened for sending; anything else (a folder, a FIFO, a device) is refused before it
// is read, so the command neither blocks on a pipe nor reads a device without end. -1 after a
// complaint.
int OpenRegularFile(const std::string& path, struct stat& st) {
    // Non-blocking, so opening a FIFO with no writer returns at once and is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Complain("cannot read " + path);
        return -1;
    }
    std::string problem;
    if (::fstat(fd, &st) != 0)
        problem = "cannot read " + path;
    else if (!S_ISREG(st.st_mode))
        problem = path + " is not a regular file; only files are sent";
    else if (st.st_size > kLargestFile)
        problem = path + " is larger than any printer takes";
    else if (st.st_size == 0)
        problem = path + " is empty; nothing to send";
    if (!problem.empty()) {
        Complain(problem);
        ::close(fd);
        return -1;
    }
    return fd;
}

std::size_t ReadSome(int fd, std::uint8_t* out, std::size_t size, bool& failed) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_ino == b.st_ino && a.st_dev == b.st_dev &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

int RunSend(const Arguments& args) {
    const std::string& path = args.positional[0];
    struct stat before {};
    const int fd = OpenRegularFile(path, before);
    if (fd < 0)
        return kExitUsage;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    Session session;
    const int status = Open(args, session);
    if (status != kExitOk)
        return status;
    // The file goes in pieces as it is read, so memory stays flat at any size; a file that changes
    // while it is read is an error, not a smaller or mixed success.
    const auto size = static_cast<std::uint64_t>(before.st_size);
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> piece(kPiece);
    std::uint64_t read = 0, written = 0;
    bool readFailed = false, linkFailed = false;
    marlinq::LabelModeWrap(true);
    while (read < size && !readFailed && !linkFailed) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size - read));
        const std::size_t got = ReadSome(fd, piece.data(), want, readFailed);
        if (got == 0)
            break;
        read += got;
        const int sent = marlinq::SendBytes(piece.data(), static_cast<int>(got));
        written += static_cast<std::uint64_t>(std::max(sent, 0));
        linkFailed = sent != static_cast<int>(got);
    }
    marlinq::LabelModeWrap(false);
    if (linkFailed) {
        Complain("sent " + std::to_string(written) + " of " + std::to_string(size) +
                 " bytes; the link to the printer failed");
        return kExitNoConnection;
    }
    struct stat after {};
    std::uint8_t extra = 0;
    bool unused = false;
    const bool grew = read == size && ReadSome(fd, &extra, 1, unused) == 1;
    if (readFailed || read != size || grew || ::fstat(fd, &after) != 0 || !SameFile(before, after)) {
        Complain(path + (readFailed ? " could not be read to its end" : " changed while it was sent") +
                 "; sent " + std::to_string(written) + " of " + std::to_string(size) + " bytes");
        return kExitFailed;
    }
    std::cout << "sent " << written << " bytes\n";
    return kExitOk;
}

} // namespace cli
