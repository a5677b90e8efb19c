/*
 * Lists and controls the local print queues of a CUPS scheduler over one connection, which each
 * object opens on first need and closes when it is destroyed. Every public call goes through
 * Connect first, then builds an IPP request, sends it with cupsDoRequest and reads statuses up to
 * IPP_STATUS_OK_CONFLICTING as success. Pause and Resume share Simple, and SetDeviceUri addresses
 * a queue the same way while sending a new device URI. DevicePathOfUri stands apart and turns a
 * device URI into the device file it writes to.
 */
#include "platform/CupsQueues.h"

#include <cups/cups.h>

namespace platform {
namespace {

http_t* Http(void* p) {
    return static_cast<http_t*>(p);
}

// Queues are always addressed at localhost, whatever server the connection went to.
std::string PrinterUri(const std::string& name) {
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.c_str());
    return uri;
}

// Gives "<what>: <library message>", falling back to "unknown error" when the library returns
// null.
std::string LastError(const char* what) {
    std::string text = what;
    text += ": ";
    const char* message = cupsLastErrorString();
    text += message != nullptr ? message : "unknown error";
    return text;
}

} // namespace

CupsQueues::CupsQueues(std::string server) : m_server(std::move(server)) {}

CupsQueues::~CupsQueues() {
    if (m_http != nullptr)
        httpClose(Http(m_http));
}

// An open connection is reused, so only the first call pays for connecting. A failed attempt
// leaves m_http null, and the next call tries again.
bool CupsQueues::Connect(std::string& error) {
    if (m_http != nullptr)
        return true;
    std::string host = m_server.empty() ? std::string(cupsServer()) : m_server;
    int port = ippPort();
    // A socket path starts with '/' and is passed whole with the default port. Otherwise the text
    // after the last colon is the port: "printhost:8631" connects to "printhost" on port 8631.
    if (!host.empty() && host.front() != '/') {
        const std::size_t colon = host.rfind(':');
        if (colon != std::string::npos) {
            port = std::atoi(host.c_str() + colon + 1);
            host.resize(colon);
        }
    }
    // A scheduler that is not there must not hold up a port open for long.
    m_http =
        httpConnect2(host.c_str(), port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 3000, nullptr);
    if (m_http == nullptr) {
        error = "cannot reach the print scheduler at " + host;
        return false;
    }
    return true;
}

bool CupsQueues::List(std::vector<PrintQueue>& queues, std::string& error) {
    if (!Connect(error))
        return false;
    static const char* const kAttributes[] = {"printer-name", "device-uri", "printer-state",
                                              "printer-state-message"};
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    // Local queues only: remote ones print elsewhere and cannot hold our port.
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type-mask", CUPS_PRINTER_REMOTE);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
    ipp_t* response = cupsDoRequest(Http(m_http), request, "/");
    // Status codes up to IPP_STATUS_OK_CONFLICTING are the successful ones. An empty scheduler
    // answers not-found, which returns true with `queues` left as it was.
    if (response == nullptr || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        // No queues at all is an answer, not a failure.
        const bool none = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
        if (!none)
            error = LastError("list of print queues");
        ippDelete(response);
        return none;
    }
    // The response lists attributes flat, and a nameless attribute separates one group from the
    // next. The leading operation group matches no key, so at its separator `current` has no name
    // and is dropped. The last printer has no separator after it, which is why the push after the
    // loop is needed.
    PrintQueue current;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (name == nullptr) {
            if (!current.name.empty())
                queues.push_back(current);
            current = PrintQueue{};
            continue;
        }
        const std::string key = name;
        // Each string is fetched twice so that null is tested first, since building a std::string
        // from a null pointer is undefined.
        if (key == "printer-name" && ippGetString(a, 0, nullptr) != nullptr)
            current.name = ippGetString(a, 0, nullptr);
        else if (key == "device-uri" && ippGetString(a, 0, nullptr) != nullptr)
            current.deviceUri = ippGetString(a, 0, nullptr);
        else if (key == "printer-state")
            current.state = ippGetInteger(a, 0);
        else if (key == "printer-state-message" && ippGetString(a, 0, nullptr) != nullptr)
            current.stateMessage = ippGetString(a, 0, nullptr);
    }
    if (!current.name.empty())
        queues.push_back(current);
    ippDelete(response);
    return true;
}

bool CupsQueues::Simple(int operation, const std::string& name, const std::string& message,
                        std::string& error) {
    if (!Connect(error))
        return false;
    ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(operation));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!message.empty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr,
                     message.c_str());
    // The response is only freed, never read. cupsDoRequest records the request's status, and
    // cupsLastError then reports it.
    ippDelete(cupsDoRequest(Http(m_http), request, "/admin/"));
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        error = LastError(name.c_str());
        return false;
    }
    return true;
}

bool CupsQueues::Pause(const std::string& name, const std::string& message, std::string& error) {
    return Simple(IPP_OP_PAUSE_PRINTER, name, message, error);
}

bool CupsQueues::Resume(const std::string& name, std::string& error) {
    return Simple(IPP_OP_RESUME_PRINTER, name, {}, error);
}

bool CupsQueues::SetDeviceUri(const std::string& name, const std::string& uri, std::string& error) {
    if (!Connect(error))
        return false;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, uri.c_str());
    ippDelete(cupsDoRequest(Http(m_http), request, "/admin/"));
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        error = LastError(name.c_str());
        return false;
    }
    return true;
}

std::string DevicePathOfUri(const std::string& uri) {
    static const char* const kSchemes[] = {"file:", "serial:", "parallel:"};
    for (const char* scheme : kSchemes) {
        const std::string prefix = scheme;
        if (uri.rfind(prefix, 0) != 0)
            continue;
        std::string rest = uri.substr(prefix.size());
        if (rest.rfind("//", 0) == 0)
            rest.erase(0, 2);
        rest.resize(std::min(rest.find('?'), rest.size()));
        if (rest.empty() || rest.front() != '/')
            return {};
        return rest;
    }
    return {};
}

} // namespace platform
