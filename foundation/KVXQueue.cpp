#include "foundation/KVXQueue.h"

#include "foundation/XString.h"

#include <cstring>
#include <new>
#include <utility>

namespace kvx {

namespace {

constexpr std::size_t kInitialCapacity = 64;
constexpr std::size_t kClearedCapacity = 8;

std::uint8_t* AllocateZeroed(std::size_t capacity) {
    // Never a null buffer, even for capacity 0, so Data() is always safe to hand out.
    auto* buffer = new std::uint8_t[capacity == 0 ? 1 : capacity];
    std::memset(buffer, 0, capacity == 0 ? 1 : capacity);
    return buffer;
}

void WipeAndFree(std::uint8_t* buffer, std::size_t capacity) {
    if (buffer == nullptr)
        return;
    SecureWipe(buffer, capacity == 0 ? 1 : capacity);
    delete[] buffer;
}

} // namespace

CKVXQueue::CKVXQueue() : CKVXQueue(kInitialCapacity) {}

CKVXQueue::CKVXQueue(std::size_t capacity) : m_buffer(AllocateZeroed(capacity)), m_capacity(capacity) {}

CKVXQueue::CKVXQueue(const CKVXQueue& other)
    : m_buffer(AllocateZeroed(other.m_capacity)), m_count(other.m_count), m_capacity(other.m_capacity) {
    if (m_count > 0)
        std::memcpy(m_buffer, other.m_buffer, m_count);
}

CKVXQueue& CKVXQueue::operator=(const CKVXQueue& other) {
    if (this == &other)
        return *this;
    CKVXQueue copy(other);
    *this = std::move(copy);
    return *this;
}

CKVXQueue::CKVXQueue(CKVXQueue&& other) noexcept
    : m_buffer(std::exchange(other.m_buffer, nullptr)), m_count(std::exchange(other.m_count, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

CKVXQueue& CKVXQueue::operator=(CKVXQueue&& other) noexcept {
    if (this == &other)
        return *this;
    WipeAndFree(m_buffer, m_capacity);
    m_buffer = std::exchange(other.m_buffer, nullptr);
    m_count = std::exchange(other.m_count, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

CKVXQueue::~CKVXQueue() {
    WipeAndFree(m_buffer, m_capacity);
}

void CKVXQueue::Reset(std::size_t capacity) {
    std::uint8_t* fresh = AllocateZeroed(capacity);
    WipeAndFree(m_buffer, m_capacity);
    m_buffer = fresh;
    m_capacity = capacity;
    m_count = 0;
}

std::size_t CKVXQueue::GrownCapacity(std::size_t needed) const {
    // Half as much again as held: a queue filled in small appends is copied a bounded number of
    // times per byte (linear time in total), at most a third of the buffer left unused.
    const std::size_t geometric = m_capacity + m_capacity / 2;
    return needed > geometric ? needed : geometric;
}

void CKVXQueue::Grow(std::size_t needed) {
    // A moved-from queue has no buffer at all; it comes back to life on the next write.
    if (needed <= m_capacity && m_buffer != nullptr)
        return;
    const std::size_t capacity = GrownCapacity(needed);
    // Held bytes copied, only the rest zeroed: the new buffer is written once.
    auto* fresh = new std::uint8_t[capacity];
    if (m_count > 0)
        std::memcpy(fresh, m_buffer, m_count);
    std::memset(fresh + m_count, 0, capacity - m_count);
    WipeAndFree(m_buffer, m_capacity);
    m_buffer = fresh;
    m_capacity = capacity;
}

void CKVXQueue::Append(const std::uint8_t* bytes, std::size_t n) {
    if (n == 0 || bytes == nullptr)
        return;
    Grow(m_count + n);
    std::memmove(m_buffer + m_count, bytes, n);
    m_count += n;
}

std::size_t CKVXQueue::AppendText(const char* text) {
    if (text == nullptr)
        return 0;
    const std::size_t n = std::strlen(text);
    Append(text, n);
    return n;
}

void CKVXQueue::Prepend(const std::uint8_t* bytes, std::size_t n) {
    if (n == 0 || bytes == nullptr)
        return;
    if (m_count + n > m_capacity || m_buffer == nullptr) {
        const std::size_t capacity = GrownCapacity(m_count + n);
        std::uint8_t* fresh = AllocateZeroed(capacity);
        std::memcpy(fresh, bytes, n);
        if (m_count > 0)
            std::memcpy(fresh + n, m_buffer, m_count);
        WipeAndFree(m_buffer, m_capacity);
        m_buffer = fresh;
        m_capacity = capacity;
    } else {
        std::memmove(m_buffer + n, m_buffer, m_count);
        std::memmove(m_buffer, bytes, n);
    }
    m_count += n;
}

std::size_t CKVXQueue::MoveTo(CKVXQueue& target, std::size_t n) {
    if (&target == this || m_count == 0 || n == 0)
        return 0;
    const std::size_t moved = n < m_count ? n : m_count;
    target.Append(m_buffer, moved);
    const std::size_t rest = m_count - moved;
    if (rest > 0)
        std::memmove(m_buffer, m_buffer + moved, rest);
    SecureWipe(m_buffer + rest, moved);
    m_count = rest;
    return moved;
}

std::size_t CKVXQueue::Take(std::uint8_t* buffer, std::size_t n) {
    if (m_count == 0 || n == 0)
        return 0;
    const std::size_t taken = n < m_count ? n : m_count;
    if (buffer != nullptr)
        std::memcpy(buffer, m_buffer, taken);
    const std::size_t rest = m_count - taken;
    if (rest > 0)
        std::memmove(m_buffer, m_buffer + taken, rest);
    // The bytes given up behind the kept ones are zeroed too: no copy of printer data stays behind.
    SecureWipe(m_buffer + rest, taken);
    m_count = rest;
    return taken;
}

std::size_t CKVXQueue::TakeUpTo(std::size_t n, std::uint8_t* buffer) {
    return Take(buffer, n == 0 ? m_count : n);
}

void CKVXQueue::Clear() {
    Reset(kClearedCapacity);
}

void CKVXQueue::Wipe() {
    if (m_buffer != nullptr && m_count > 0)
        SecureWipe(m_buffer, m_count);
    m_count = 0;
}

} // namespace kvx
