/*
 * Implements XStringT for narrow and 2-byte characters. Each buffer holds m_length bytes of text
 * followed by a NUL, is allocated zeroed and is wiped with SecureWipe before it is freed or before
 * a tail of it is reused. Assign and Append are the two write paths: when the new length fits in
 * m_capacity they reuse the buffer, and otherwise they allocate exactly the size needed, copying
 * the source before the old buffer is freed. Replace and Insert build a separate result and move
 * it in, while Delete shifts characters in place and zeroes the space it vacates. Lengths and
 * capacities are counted in bytes, and only ASCII characters get special treatment.
 */
#include "foundation/XString.h"

#include "foundation/XStringList.h"

#include <cstring>
#include <string.h> // explicit_bzero

namespace kvx {

void SecureWipe(void* data, std::size_t size) {
    // Null data or a size of 0 does nothing.
    if (data && size > 0)
        ::explicit_bzero(data, size);
}

namespace {

template <typename CharT> std::size_t TextLength(const CharT* text) {
    return text ? std::char_traits<CharT>::length(text) : 0;
}

// A zeroed buffer of chars characters plus the NUL.
template <typename CharT> CharT* AllocChars(int chars) {
    return new CharT[static_cast<std::size_t>(chars) + 1]();
}

template <typename CharT> bool IsBlank(CharT c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename CharT> bool IsDigit(CharT c) {
    return c >= '0' && c <= '9';
}

template <typename CharT> bool IsLetter(CharT c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <typename CharT> bool IsHexDigit(CharT c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <typename CharT> CharT FoldUpper(CharT c) {
    return (c >= 'a' && c <= 'z') ? static_cast<CharT>(c - 'a' + 'A') : c;
}

} // namespace

// A shared one-NUL text that methods use in place of a null pointer argument, so a null argument
// behaves as empty text.
template <typename CharT> const CharT* XStringT<CharT>::Empty() {
    static const CharT empty[1] = {0};
    return empty;
}

// Even an empty string owns a zeroed one-character buffer with capacity 0, so c_str() never
// returns null. Clear and the move operations restore this same form.
template <typename CharT> XStringT<CharT>::XStringT() : m_buffer(AllocChars<CharT>(0)) {}

template <typename CharT> XStringT<CharT>::XStringT(const CharT* text) : XStringT() {
    Assign(text, static_cast<int>(TextLength(text)));
}

template <typename CharT> XStringT<CharT>::XStringT(const CharT* text, int count) : XStringT() {
    // A negative count means measuring up to the NUL, so ("abc", -1) gives "abc". A count of 0
    // gives an empty string through Assign.
    if (count < 0)
        count = static_cast<int>(TextLength(text));
    Assign(text, count);
}

template <typename CharT> XStringT<CharT>::XStringT(View text) : XStringT() {
    Assign(text.data(), static_cast<int>(text.size()));
}

template <typename CharT> XStringT<CharT>::XStringT(const XStringT& other) : XStringT() {
    Assign(other.m_buffer, other.GetLength());
}

template <typename CharT>
XStringT<CharT>::XStringT(XStringT&& other) noexcept
    : m_buffer(other.m_buffer), m_length(other.m_length), m_capacity(other.m_capacity) {
    // The source gets a fresh empty buffer rather than null, so it stays usable. Its conversion
    // buffer stays with it and is not taken over.
    other.m_buffer = AllocChars<CharT>(0);
    other.m_length = 0;
    other.m_capacity = 0;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::operator=(const XStringT& other) {
    if (this != &other)
        Assign(other.m_buffer, other.GetLength());
    return *this;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::operator=(XStringT&& other) noexcept {
    if (this == &other)
        return *this;
    // The target's old text is wiped and freed before the source's buffer is adopted.
    FreeBuffer();
    m_buffer = other.m_buffer;
    m_length = other.m_length;
    m_capacity = other.m_capacity;
    other.m_buffer = AllocChars<CharT>(0);
    other.m_length = 0;
    other.m_capacity = 0;
    return *this;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::operator=(const CharT* text) {
    Assign(text, static_cast<int>(TextLength(text)));
    return *this;
}

template <typename CharT> XStringT<CharT>::~XStringT() {
    FreeBuffer();
    FreeConversion();
}

template <typename CharT> void XStringT<CharT>::FreeBuffer() {
    if (m_buffer) {
        // m_capacity excludes the terminator, so adding one character's size covers the NUL too.
        SecureWipe(m_buffer, static_cast<std::size_t>(m_capacity) + sizeof(CharT));
        delete[] m_buffer;
    }
    m_buffer = nullptr;
    m_length = 0;
    m_capacity = 0;
}

template <typename CharT> void XStringT<CharT>::FreeConversion() const {
    if (m_conv) {
        SecureWipe(m_conv, static_cast<std::size_t>(m_convSize) + sizeof(OtherChar));
        delete[] m_conv;
    }
    m_conv = nullptr;
    m_convSize = 0;
}

template <typename CharT> void XStringT<CharT>::Reserve(int bytes) {
    if (bytes <= m_capacity)
        return;
    // Bytes are rounded down to whole characters: on an empty XStringW, Reserve(5) allocates 2
    // characters and sets capacity 4. The length is saved first because FreeBuffer resets it to 0.
    const int chars = bytes / static_cast<int>(sizeof(CharT));
    CharT* grown = AllocChars<CharT>(chars);
    std::memcpy(grown, m_buffer, static_cast<std::size_t>(m_length));
    const int length = m_length;
    FreeBuffer();
    m_buffer = grown;
    m_length = length;
    m_capacity = chars * static_cast<int>(sizeof(CharT));
}

template <typename CharT> CharT XStringT<CharT>::GetAt(int index) const {
    // An index out of range reads as 0 instead of touching memory.
    if (index < 0 || index >= GetLength())
        return 0;
    return m_buffer[index];
}

template <typename CharT> void XStringT<CharT>::SetAt(int index, CharT c) {
    if (index >= 0 && index < GetLength())
        m_buffer[index] = c;
}

template <typename CharT> void XStringT<CharT>::Clear() {
    FreeBuffer();
    m_buffer = AllocChars<CharT>(0);
}

template <typename CharT> void XStringT<CharT>::Assign(const CharT* text, int count) {
    // A null text or a count of 0 or less releases the buffer entirely, bringing capacity back to
    // 0.
    if (!text || count <= 0) {
        Clear();
        return;
    }
    const int bytes = count * static_cast<int>(sizeof(CharT));
    if (bytes <= m_capacity) {
        // The text may lie inside this very buffer.
        std::memmove(m_buffer, text, static_cast<std::size_t>(bytes));
        // Zeroes everything after the new text, which removes the rest of a longer old text and
        // puts the NUL in place. For example, a narrow string with capacity 10 given 4 bytes has
        // bytes 4 to 10 wiped.
        SecureWipe(reinterpret_cast<char*>(m_buffer) + bytes,
                   static_cast<std::size_t>(m_capacity - bytes) + sizeof(CharT));
        m_length = bytes;
        return;
    }
    // Growth is exact: the capacity becomes the new byte length, with no spare room.
    CharT* fresh = AllocChars<CharT>(count);
    std::memcpy(fresh, text, static_cast<std::size_t>(bytes));
    FreeBuffer();
    m_buffer = fresh;
    m_length = bytes;
    m_capacity = bytes;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::Append(const CharT* text, int count) {
    if (!text || count <= 0)
        return *this;
    const int added = count * static_cast<int>(sizeof(CharT));
    const int needed = m_length + added;
    if (needed <= m_capacity) {
        std::memmove(reinterpret_cast<char*>(m_buffer) + m_length, text, static_cast<std::size_t>(added));
        m_length = needed;
        // The NUL slot was overwritten by the appended text, so a new terminator is written after
        // it.
        m_buffer[GetLength()] = 0;
        return *this;
    }
    // Copy before the old buffer is wiped: the text may be part of it.
    CharT* grown = AllocChars<CharT>(needed / static_cast<int>(sizeof(CharT)));
    std::memcpy(grown, m_buffer, static_cast<std::size_t>(m_length));
    std::memcpy(reinterpret_cast<char*>(grown) + m_length, text, static_cast<std::size_t>(added));
    FreeBuffer();
    m_buffer = grown;
    m_length = needed;
    // Capacity equals the new length, so once the buffer is full every further append reallocates.
    m_capacity = needed;
    return *this;
}

template <typename CharT> XStringT<CharT> XStringT<CharT>::Left(int n) const {
    if (n <= 0)
        return XStringT();
    // n is clamped to the length, so Left(100) on "abc" gives "abc".
    return XStringT(m_buffer, n < GetLength() ? n : GetLength());
}

template <typename CharT> XStringT<CharT> XStringT<CharT>::Right(int n) const {
    if (n <= 0)
        return XStringT();
    const int len = GetLength();
    if (n > len)
        n = len;
    return XStringT(m_buffer + (len - n), n);
}

// A negative start becomes 0, and a count of 0 or one past the end means the rest: "abcdef".Mid(2,
// 10) gives "cdef".
template <typename CharT> XStringT<CharT> XStringT<CharT>::Mid(int start, int count) const {
    const int len = GetLength();
    if (start < 0)
        start = 0;
    if (start >= len)
        return XStringT();
    const int rest = len - start;
    if (count <= 0 || count > rest)
        count = rest;
    return XStringT(m_buffer + start, count);
}

template <typename CharT> bool XStringT<CharT>::StartsWith(const CharT* text) const {
    // A null or empty prefix always matches.
    return view().starts_with(View(text ? text : Empty()));
}

template <typename CharT> bool XStringT<CharT>::EndsWith(const CharT* text) const {
    return view().ends_with(View(text ? text : Empty()));
}

template <typename CharT> int XStringT<CharT>::Find(const CharT* text, int start) const {
    const View needle(text ? text : Empty());
    // An empty needle gives -1 rather than a match at start. A negative start is searched from 0.
    if (needle.empty() || start >= GetLength())
        return -1;
    const auto pos = view().find(needle, static_cast<std::size_t>(start < 0 ? 0 : start));
    return pos == View::npos ? -1 : static_cast<int>(pos);
}

template <typename CharT> int XStringT<CharT>::Find(CharT c, int start) const {
    if (start >= GetLength())
        return -1;
    const auto pos = view().find(c, static_cast<std::size_t>(start < 0 ? 0 : start));
    return pos == View::npos ? -1 : static_cast<int>(pos);
}

// Matches are found left to right and do not overlap: "aaa" with "aa" replaced by "b" becomes "ba"
// and returns 1. Building into a separate result lets oldText or newText point into this very
// string.
template <typename CharT> int XStringT<CharT>::Replace(const CharT* oldText, const CharT* newText) {
    const View from(oldText ? oldText : Empty());
    const View to(newText ? newText : Empty());
    if (from.empty() || IsEmpty())
        return 0;
    const View text = view();
    XStringT result;
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(from, pos);
        if (hit == View::npos)
            break;
        result.Append(text.substr(pos, hit - pos));
        result.Append(to);
        pos = hit + from.size();
        ++count;
    }
    // With no match the string and its buffer are left untouched.
    if (count == 0)
        return 0;
    result.Append(text.substr(pos));
    *this = std::move(result);
    return count;
}

template <typename CharT> int XStringT<CharT>::Remove(const CharT* text) {
    return Replace(text, Empty());
}

template <typename CharT> void XStringT<CharT>::Delete(int index, int count) {
    const int len = GetLength();
    if (index < 0 || index >= len || count <= 0)
        return;
    // The count is clamped to the end, so "abcdef".Delete(4, 10) removes "ef".
    if (count > len - index)
        count = len - index;
    std::memmove(m_buffer + index, m_buffer + index + count,
                 static_cast<std::size_t>(len - index - count) * sizeof(CharT));
    // Wiping the vacated tail also writes the zero at the new end, which serves as the terminator.
    SecureWipe(m_buffer + (len - count), static_cast<std::size_t>(count) * sizeof(CharT));
    m_length = (len - count) * static_cast<int>(sizeof(CharT));
}

template <typename CharT> void XStringT<CharT>::Insert(int index, CharT c) {
    const CharT text[2] = {c, 0};
    Insert(index, text);
}

template <typename CharT> void XStringT<CharT>::Insert(int index, const CharT* text) {
    const View added(text ? text : Empty());
    if (added.empty())
        return;
    const int len = GetLength();
    // The index is clamped into 0..length, so inserting past the end appends.
    if (index < 0)
        index = 0;
    if (index > len)
        index = len;
    XStringT result(m_buffer, index);
    result.Append(added);
    result.Append(m_buffer + index, len - index);
    *this = std::move(result);
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::TrimLeft() {
    int n = 0;
    const int len = GetLength();
    // Only the six ASCII whitespace characters count as blank.
    while (n < len && IsBlank(m_buffer[n]))
        ++n;
    Delete(0, n);
    return *this;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::TrimRight() {
    int len = GetLength();
    int end = len;
    while (end > 0 && IsBlank(m_buffer[end - 1]))
        --end;
    Delete(end, len - end);
    return *this;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::MakeUpper() {
    for (int i = 0; i < GetLength(); ++i)
        m_buffer[i] = FoldUpper(m_buffer[i]);
    return *this;
}

template <typename CharT> XStringT<CharT>& XStringT<CharT>::MakeLower() {
    for (int i = 0; i < GetLength(); ++i) {
        const CharT c = m_buffer[i];
        if (c >= 'A' && c <= 'Z')
            m_buffer[i] = static_cast<CharT>(c - 'A' + 'a');
    }
    return *this;
}

template <typename CharT> int XStringT<CharT>::CompareNoCase(const CharT* text) const {
    const View other(text ? text : Empty());
    const View self = view();
    const std::size_t n = self.size() < other.size() ? self.size() : other.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Both sides are folded to ASCII upper case and compared as unsigned values. When one
        // string is a prefix of the other, the shorter one sorts first.
        const auto a = static_cast<unsigned>(FoldUpper(self[i]));
        const auto b = static_cast<unsigned>(FoldUpper(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (self.size() == other.size())
        return 0;
    return self.size() < other.size() ? -1 : 1;
}

template <typename CharT> int XStringT<CharT>::ToInt() const {
    const View text = view();
    std::size_t i = 0;
    // Empty text, a lone "-" and any non-digit give -1, just as the text "-1" does.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    if (i >= text.size())
        return -1;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
        // The cap is 2147483648 rather than 2147483647 so that "-2147483648" survives the loop and
        // negates to the int minimum. The text "2147483648" passes here but is rejected by the
        // check after negation.
        if (value > 2147483648LL)
            return -1; // out of the int range: as unusable as any other bad text
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return -1;
    return static_cast<int>(value);
}

template <typename CharT> long long XStringT<CharT>::ToUInt() const {
    const View text = view();
    // No sign is accepted, so "-5" and "" both give -1, while "4294967295" is returned whole in a
    // long long.
    if (text.empty())
        return -1;
    long long value = 0;
    for (const CharT c : text) {
        if (!IsDigit(c))
            return -1;
        value = value * 10 + (c - '0');
        if (value > 4294967295LL)
            return -1; // beyond an unsigned 32-bit value
    }
    return value;
}

template <typename CharT> bool XStringT<CharT>::IsNumber(bool allowPoint, bool allowSign) const {
    const View text = view();
    std::size_t i = 0;
    // At least one digit is required. With both flags "-.5" and "1." pass, but "." and "1.2.3"
    // fail.
    if (allowSign && !text.empty() && text[0] == '-')
        i = 1;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const CharT c = text[i];
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

template <typename CharT> bool XStringT<CharT>::IsAlnum() const {
    const View text = view();
    // A single leading '-' is allowed, but at least one ASCII letter or digit must follow, so "-"
    // alone is false.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]) && !IsLetter(text[i]))
            return false;
    }
    return true;
}

template <typename CharT> bool XStringT<CharT>::IsHexText() const {
    int digits = 0;
    for (const CharT c : view()) {
        // Spaces and tabs are skipped, and the hex digits must come to an even, nonzero count: "0A
        // 1b" is true, "ABC" false.
        if (c == ' ' || c == '\t')
            continue;
        if (!IsHexDigit(c))
            return false;
        ++digits;
    }
    return digits > 0 && digits % 2 == 0;
}

template <typename CharT>
XStringListT<CharT> XStringT<CharT>::Split(const CharT* delimiters, bool skipEmpty) const {
    XStringListT<CharT> pieces;
    const View text = view();
    if (text.empty())
        return pieces;
    const View delims(delimiters ? delimiters : Empty());
    std::size_t start = 0;
    for (;;) {
        // Each delimiter character ends a piece, so "a,,b" split on "," gives "a", "" and "b"
        // unless skipEmpty is set. Null or empty delimiters give the whole text as one piece.
        const std::size_t hit = delims.empty() ? View::npos : text.find_first_of(delims, start);
        const View piece = text.substr(start, hit == View::npos ? View::npos : hit - start);
        if (!piece.empty() || !skipEmpty)
            pieces.Add(XStringT(piece));
        if (hit == View::npos)
            break;
        start = hit + 1;
    }
    return pieces;
}

template <typename CharT> XStringT<CharT> XStringT<CharT>::AppendLine() const {
    // The original string is left unchanged.
    XStringT copy(*this);
    const CharT crlf[2] = {'\r', '\n'};
    copy.Append(crlf, 2);
    return copy;
}

// All members are instantiated here for both character kinds, matching the extern template
// declarations that stop other files from instantiating them.
template class XStringT<char>;
template class XStringT<char16_t>;

} // namespace kvx
