#pragma once

#include <cstddef>
#include <cstdint>

namespace kvx {

// Growable byte FIFO. Bytes are always kept from the start of the buffer; growth is geometric (to
// the larger of count + added and one and a half times the capacity), so filling a queue in small
// appends takes linear time; every byte area is wiped with zeros before it is freed or given up.
// No lock of its own: the owner guards it.
class CKVXQueue {
public:
    CKVXQueue(); // zeroed 64-byte buffer
    explicit CKVXQueue(std::size_t capacity);
    CKVXQueue(const CKVXQueue& other);
    CKVXQueue& operator=(const CKVXQueue& other);
    CKVXQueue(CKVXQueue&& other) noexcept;
    CKVXQueue& operator=(CKVXQueue&& other) noexcept;
    virtual ~CKVXQueue();

    void Reset(std::size_t capacity);
    void Append(const std::uint8_t* bytes, std::size_t n);
    void Append(const char* bytes, std::size_t n) { Append(reinterpret_cast<const std::uint8_t*>(bytes), n); }
    std::size_t AppendText(const char* text); // bytes of a NUL-terminated narrow text, NUL excluded
    void Prepend(const std::uint8_t* bytes, std::size_t n);
    std::size_t MoveTo(CKVXQueue& target, std::size_t n);
    std::size_t Take(std::uint8_t* buffer, std::size_t n);
    std::size_t TakeUpTo(std::size_t n, std::uint8_t* buffer); // n 0: all
    void Clear();                                              // wipe, free, then a zeroed 8-byte buffer
    void Wipe(); // zeros over the held bytes, count 0, buffer kept

    const std::uint8_t* Data() const { return m_buffer; }
    std::size_t Count() const { return m_count; }
    std::size_t Capacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }

private:
    void Grow(std::size_t needed);
    std::size_t GrownCapacity(std::size_t needed) const;

    std::uint8_t* m_buffer = nullptr;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
};

// The same queue under a second name, for blocks of outgoing data.
class CKVXData : public CKVXQueue {
public:
    using CKVXQueue::CKVXQueue;
};

} // namespace kvx
