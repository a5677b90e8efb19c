#pragma once

#include "foundation/XString.h"

#include <memory>
#include <mutex>
#include <vector>

namespace kvx {

// An ordered list of string copies guarded by its own mutex; every operation (the count too)
// waits at most kLockWaitMs for it. When the wait runs out the operation does nothing and
// returns its empty result (-1, false, an empty string).
template <typename CharT> class XStringListT {
public:
    using String = XStringT<CharT>;
    static constexpr int kLockWaitMs = 10000;

    XStringListT() = default;
    XStringListT(const XStringListT& other);
    XStringListT& operator=(const XStringListT& other);
    ~XStringListT() = default;

    void Add(const String& text);
    void Append(const XStringListT& other);
    int GetCount() const;
    String GetAt(int index) const; // copy; empty when out of range
    // Reference to the element; valid while the element is in the list. Out of range: an empty string.
    const String& ElementAt(int index) const;
    int Find(const CharT* text, bool ignoreCase = false) const;
    bool RemoveHead();
    void RemoveAll();

private:
    std::unique_lock<std::timed_mutex> Lock() const;

    mutable std::timed_mutex m_mutex;
    std::vector<std::unique_ptr<String>> m_items;
};

using XStringWList = XStringListT<char16_t>;
using XStringAList = XStringListT<char>;

extern template class XStringListT<char>;
extern template class XStringListT<char16_t>;

} // namespace kvx
