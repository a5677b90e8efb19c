/*
 * Loads a shared library the first time it is needed, trying its names in order until one opens.
 * Open runs only once, guarded by call_once, so callers on several threads share a single attempt.
 * Symbol, Available and Error each call Open first, so none of them needs an earlier call.
 */
#include "platform/LazyLibrary.h"

#include <dlfcn.h>

namespace platform {

LazyLibrary::LazyLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        m_names.emplace_back(name);
}

void LazyLibrary::Open() {
    std::call_once(m_once, [this] {
        for (const std::string& name : m_names) {
            // RTLD_NOW resolves every symbol at load, so a missing one makes this name fail.
            // RTLD_LOCAL keeps the library's symbols from libraries loaded later.
            m_handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (m_handle)
                return;
            const char* why = ::dlerror();
            // Only the first failure's message is kept.
            if (m_error.empty() && why)
                m_error = why;
        }
    });
}

void* LazyLibrary::Symbol(const char* name) {
    Open();
    return m_handle ? ::dlsym(m_handle, name) : nullptr;
}

bool LazyLibrary::Available() {
    Open();
    return m_handle != nullptr;
}

std::string LazyLibrary::Error() {
    Open();
    return m_handle ? std::string() : m_error;
}

LazyLibrary& CupsLibrary() {
    static LazyLibrary library{"libcups.so.2"};
    return library;
}

LazyLibrary& SpeechLibrary() {
    static LazyLibrary library{"libespeak-ng.so.1"};
    return library;
}

} // namespace platform
