#pragma once

namespace kvx {

// While one lives, what this thread writes to a port reaches the raw-byte trace log as '*' (line ends
// kept), so a command carrying a password leaves only its length and place behind. Ports write on the
// thread that sends, so the scope covers exactly the send it wraps.
class ScopedSecretBytes {
public:
    ScopedSecretBytes();
    ~ScopedSecretBytes();
    ScopedSecretBytes(const ScopedSecretBytes&) = delete;
    ScopedSecretBytes& operator=(const ScopedSecretBytes&) = delete;
    static bool Active();
};

} // namespace kvx
