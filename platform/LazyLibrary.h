#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A shared library opened the first time one of its functions is called, so a program run that never
// needs it (the command line identifying one printer, say) pays nothing for it or for everything it
// pulls in. When the library is missing, its functions report failure the way each one does anyway.
class LazyLibrary {
public:
    // The names are tried in order (sonames, newest first).
    LazyLibrary(std::initializer_list<const char*> names);
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The address of a function of the library, or nullptr when it or the library is missing.
    void* Symbol(const char* name);
    bool Available();
    // Why the library could not be opened ("" when it was).
    std::string Error();

private:
    void Open();

    std::vector<std::string> m_names;
    std::once_flag m_once;
    void* m_handle = nullptr;
    std::string m_error;
};

// Typed look-up, resolved once per call site.
template <typename Function> Function LazySymbol(LazyLibrary& library, const char* name) {
    return reinterpret_cast<Function>(library.Symbol(name));
}

LazyLibrary& CupsLibrary();
LazyLibrary& SpeechLibrary();

} // namespace platform
