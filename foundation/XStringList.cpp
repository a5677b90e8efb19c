/*
 * Keeps an ordered list of owned string copies behind one timed mutex that every method takes
 * through Lock, giving up after kLockWaitMs and then returning its empty result. Methods that read
 * another list copy its elements under that list's lock, release it, then take this list's lock to
 * insert, so the two locks are never held together. Allocation and freeing of removed strings
 * happen outside the lock wherever the order of locals allows.
 */
#include "foundation/XStringList.h"

#include <chrono>

namespace kvx {

// The returned lock may not own the mutex when the deadline passes, so every caller checks
// owns_lock before touching m_items.
template <typename CharT> std::unique_lock<std::timed_mutex> XStringListT<CharT>::Lock() const {
    // A wall-clock deadline maps to pthread_mutex_timedlock, which thread checkers understand (the
    // steady-clock form does not); a clock step only stretches or shortens a wait that never happens.
    return std::unique_lock<std::timed_mutex>(m_mutex, std::chrono::system_clock::now() +
                                                           std::chrono::milliseconds(kLockWaitMs));
}

// The new list starts empty with its own mutex; if the other list's lock times out it stays empty.
template <typename CharT> XStringListT<CharT>::XStringListT(const XStringListT& other) {
    Append(other);
}

// Self-assignment returns early, since it would only copy every element onto itself.
template <typename CharT> XStringListT<CharT>& XStringListT<CharT>::operator=(const XStringListT& other) {
    if (this == &other)
        return *this;
    // Copy the other list under its own lock first, so the two locks are never held together.
    std::vector<std::unique_ptr<String>> copies;
    {
        auto theirs = other.Lock();
        // On a timeout here or at the second lock, this list keeps its old contents and the copies
        // are discarded.
        if (!theirs.owns_lock())
            return *this;
        copies.reserve(other.m_items.size());
        for (const auto& item : other.m_items)
            copies.push_back(std::make_unique<String>(*item));
    }
    auto mine = Lock();
    if (mine.owns_lock())
        m_items = std::move(copies);
    return *this;
}

template <typename CharT> void XStringListT<CharT>::Add(const String& text) {
    // The copy is made before locking, so allocation does not hold the mutex; on timeout it is
    // freed unadded.
    auto copy = std::make_unique<String>(text);
    auto lock = Lock();
    if (lock.owns_lock())
        m_items.push_back(std::move(copy));
}

template <typename CharT> void XStringListT<CharT>::Append(const XStringListT& other) {
    // The snapshot is taken before this list is locked, so appending a list to itself doubles it
    // instead of deadlocking.
    std::vector<std::unique_ptr<String>> copies;
    {
        auto theirs = other.Lock();
        if (!theirs.owns_lock())
            return;
        copies.reserve(other.m_items.size());
        for (const auto& item : other.m_items)
            copies.push_back(std::make_unique<String>(*item));
    }
    auto mine = Lock();
    if (!mine.owns_lock())
        return;
    for (auto& copy : copies)
        m_items.push_back(std::move(copy));
}

template <typename CharT> int XStringListT<CharT>::GetCount() const {
    auto lock = Lock();
    // A timeout gives 0, the same as an empty list.
    if (!lock.owns_lock())
        return 0;
    return static_cast<int>(m_items.size());
}

template <typename CharT> XStringT<CharT> XStringListT<CharT>::GetAt(int index) const {
    auto lock = Lock();
    if (!lock.owns_lock() || index < 0 || index >= static_cast<int>(m_items.size()))
        return String();
    return *m_items[static_cast<std::size_t>(index)];
}

template <typename CharT> const XStringT<CharT>& XStringListT<CharT>::ElementAt(int index) const {
    // One shared empty string per character type serves every out-of-range index or timeout.
    static const String empty;
    auto lock = Lock();
    if (!lock.owns_lock() || index < 0 || index >= static_cast<int>(m_items.size()))
        return empty;
    return *m_items[static_cast<std::size_t>(index)];
}

template <typename CharT> int XStringListT<CharT>::Find(const CharT* text, bool ignoreCase) const {
    if (!text)
        return -1;
    auto lock = Lock();
    if (!lock.owns_lock())
        return -1;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const String& item = *m_items[i];
        // Returns the first match, so duplicates after it are never reported.
        if (ignoreCase ? item.CompareNoCase(text) == 0 : item == text)
            return static_cast<int>(i);
    }
    return -1;
}

template <typename CharT> bool XStringListT<CharT>::RemoveHead() {
    // head is declared before the lock, so it is destroyed after the lock is released and the
    // string is freed outside it.
    std::unique_ptr<String> head;
    auto lock = Lock();
    if (!lock.owns_lock() || m_items.empty())
        return false;
    head = std::move(m_items.front());
    // Erasing the front shifts every remaining pointer down one place.
    m_items.erase(m_items.begin());
    return true;
}

template <typename CharT> void XStringListT<CharT>::RemoveAll() {
    // Swapping into gone frees the strings only after the lock is released.
    std::vector<std::unique_ptr<String>> gone;
    auto lock = Lock();
    if (lock.owns_lock())
        gone.swap(m_items);
}

template class XStringListT<char>;
template class XStringListT<char16_t>;

} // namespace kvx
