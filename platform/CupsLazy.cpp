// The print scheduler's library, opened on first use: only runs that touch print queues (opening a
// serial or parallel port a queue may hold) load it and the two dozen libraries it depends on.
#include "platform/LazyLibrary.h"

#include <cstdarg>
#include <cstdio>
#include <cups/cups.h>

// Declares a function-local static `real` holding the symbol of the same name, looked up in the
// lazily opened library on that function's first call only. It tests false when the library or the
// symbol is absent, and every stub below checks it before calling through, returning a neutral
// value instead.
#define MARLINQ_CUPS(name)                                                                                   \
    static const auto real = platform::LazySymbol<decltype(&name)>(platform::CupsLibrary(), #name)

extern "C" {

// The variadic arguments cannot be passed on, so the resource is formatted here into a 1024-byte
// buffer and handed to the plain httpAssembleURI symbol, which is fetched under its own static.
http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                   const char* username, const char* host, int port, const char* resourcef,
                                   ...) {
    static const auto assemble =
        platform::LazySymbol<decltype(&httpAssembleURI)>(platform::CupsLibrary(), "httpAssembleURI");
    char resource[1024];
    va_list args;
    va_start(args, resourcef);
    const int n = std::vsnprintf(resource, sizeof resource, resourcef, args);
    va_end(args);
    // A formatting error or a resource that did not fit is reported as bad arguments rather than
    // as a cut URI: 1100 characters give n = 1100 >= 1024. The output is emptied whenever it has
    // room for the terminator, so the caller does not read an unset buffer.
    if (!assemble || n < 0 || n >= static_cast<int>(sizeof resource)) {
        if (uri && urilen > 0)
            uri[0] = '\0';
        return HTTP_URI_STATUS_BAD_ARGUMENTS;
    }
    return assemble(encoding, uri, urilen, scheme, username, host, port, resource);
}

http_uri_status_t httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                  const char* username, const char* host, int port, const char* resource) {
    MARLINQ_CUPS(httpAssembleURI);
    if (!real) {
        if (uri && urilen > 0)
            uri[0] = '\0';
        return HTTP_URI_STATUS_BAD_ARGUMENTS;
    }
    return real(encoding, uri, urilen, scheme, username, host, port, resource);
}

// Without the library this text is what error reports show, since CupsQueues builds its messages
// from it.
const char* cupsLastErrorString(void) {
    MARLINQ_CUPS(cupsLastErrorString);
    return real ? real() : "the print scheduler's library libcups.so.2 is not installed";
}

// Internal error ranks above IPP_STATUS_OK_CONFLICTING, so callers that compare against it treat
// every request as failed when the library is absent.
ipp_status_t cupsLastError(void) {
    MARLINQ_CUPS(cupsLastError);
    return real ? real() : IPP_STATUS_ERROR_INTERNAL;
}

const char* cupsServer(void) {
    MARLINQ_CUPS(cupsServer);
    return real ? real() : "localhost";
}

const char* cupsUser(void) {
    MARLINQ_CUPS(cupsUser);
    return real ? real() : "";
}

// 631 is the standard IPP port, used when the server string names no port.
int ippPort(void) {
    MARLINQ_CUPS(ippPort);
    return real ? real() : 631;
}

http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel) {
    MARLINQ_CUPS(httpConnect2);
    // A null connection is what CupsQueues::Connect reports as an unreachable scheduler.
    return real ? real(host, port, addrlist, family, encryption, blocking, msec, cancel) : nullptr;
}

void httpClose(http_t* http) {
    MARLINQ_CUPS(httpClose);
    if (real)
        real(http);
}

ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource) {
    MARLINQ_CUPS(cupsDoRequest);
    return real ? real(http, request, resource) : nullptr;
}

ipp_t* ippNewRequest(ipp_op_t op) {
    MARLINQ_CUPS(ippNewRequest);
    return real ? real(op) : nullptr;
}

// Without the library, ippNewRequest and cupsDoRequest returned null here, so nothing was
// allocated that needs freeing.
void ippDelete(ipp_t* ipp) {
    MARLINQ_CUPS(ippDelete);
    if (real)
        real(ipp);
}

ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                              const char* language, const char* value) {
    MARLINQ_CUPS(ippAddString);
    return real ? real(ipp, group, value_tag, name, language, value) : nullptr;
}

ipp_attribute_t* ippAddStrings(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                               int num_values, const char* language, const char* const* values) {
    MARLINQ_CUPS(ippAddStrings);
    return real ? real(ipp, group, value_tag, name, num_values, language, values) : nullptr;
}

ipp_attribute_t* ippAddInteger(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                               int value) {
    MARLINQ_CUPS(ippAddInteger);
    return real ? real(ipp, group, value_tag, name, value) : nullptr;
}

ipp_status_t ippGetStatusCode(ipp_t* ipp) {
    MARLINQ_CUPS(ippGetStatusCode);
    return real ? real(ipp) : IPP_STATUS_ERROR_INTERNAL;
}

ipp_attribute_t* ippFirstAttribute(ipp_t* ipp) {
    MARLINQ_CUPS(ippFirstAttribute);
    return real ? real(ipp) : nullptr;
}

ipp_attribute_t* ippNextAttribute(ipp_t* ipp) {
    MARLINQ_CUPS(ippNextAttribute);
    return real ? real(ipp) : nullptr;
}

const char* ippGetName(ipp_attribute_t* attr) {
    MARLINQ_CUPS(ippGetName);
    return real ? real(attr) : nullptr;
}

const char* ippGetString(ipp_attribute_t* attr, int element, const char** language) {
    MARLINQ_CUPS(ippGetString);
    return real ? real(attr, element, language) : nullptr;
}

int ippGetInteger(ipp_attribute_t* attr, int element) {
    MARLINQ_CUPS(ippGetInteger);
    return real ? real(attr, element) : 0;
}

} // extern "C"
