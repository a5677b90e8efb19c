#include "settings/SpeechEngine.h"

#include <dlfcn.h>
#include <initializer_list>

namespace marlinq {

bool SpeechEngineAvailable() {
    static const bool available = [] {
        // Loaded only to learn that it is there; nothing of it is called here.
        for (const char* name : {"libespeak-ng.so.1", "libespeak-ng.so"})
            if (void* handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
                ::dlclose(handle);
                return true;
            }
        return false;
    }();
    return available;
}

} // namespace marlinq
