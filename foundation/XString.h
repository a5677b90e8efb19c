#pragma once

#include "foundation/FormatArg.h"

#include <array>
#include <string>
#include <string_view>

namespace kvx {

template <typename CharT> class XStringListT;

// The library's own string: a heap text that is always NUL-terminated, grows to exactly what it
// needs and is overwritten with zeros before any buffer is given back, so that printer data and
// passwords do not linger in freed memory.
// XStringW holds 2-byte characters (char16_t), XStringA narrow characters in a code page.
template <typename CharT> class XStringT {
public:
    using Char = CharT;
    using View = std::basic_string_view<CharT>;
    using OtherChar = std::conditional_t<std::is_same_v<CharT, char>, char16_t, char>;

    XStringT();
    XStringT(const CharT* text); // NOLINT(google-explicit-constructor): literal texts convert freely
    XStringT(const CharT* text, int count);
    explicit XStringT(View text);
    XStringT(const XStringT& other);
    XStringT(XStringT&& other) noexcept;
    XStringT& operator=(const XStringT& other);
    XStringT& operator=(XStringT&& other) noexcept;
    XStringT& operator=(const CharT* text);
    ~XStringT();

    // Characters, length and raw access.
    int GetLength() const { return m_length / static_cast<int>(sizeof(CharT)); }
    int GetByteLength() const { return m_length; }
    int GetCapacity() const { return m_capacity; } // bytes, NUL excluded
    bool IsEmpty() const { return m_length == 0; }
    const CharT* c_str() const { return m_buffer; }
    operator const CharT*() const { return m_buffer; } // NOLINT(google-explicit-constructor)
    View view() const { return View(m_buffer, static_cast<std::size_t>(GetLength())); }
    CharT GetAt(int index) const;
    CharT operator[](int index) const { return GetAt(index); }
    void SetAt(int index, CharT c);

    void Clear();
    void Assign(const CharT* text, int count);
    XStringT& Append(const CharT* text, int count);
    XStringT& Append(View text) { return Append(text.data(), static_cast<int>(text.size())); }
    XStringT& Append(CharT c) { return Append(&c, 1); }
    XStringT& operator+=(const XStringT& other) { return Append(other.view()); }
    XStringT& operator+=(const CharT* text) { return Append(View(text ? text : Empty())); }
    XStringT& operator+=(CharT c) { return Append(c); }
    friend XStringT operator+(const XStringT& a, const XStringT& b) {
        XStringT r(a);
        r += b;
        return r;
    }
    bool operator==(const XStringT& other) const { return view() == other.view(); }
    bool operator==(const CharT* text) const { return view() == View(text ? text : Empty()); }
    bool operator<(const XStringT& other) const { return view() < other.view(); }

    // printf-like formatting (see FormatV); %@ inserts a whole XString of the same kind.
    template <typename... Args> XStringT& Format(const CharT* format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> packed{FormatArg::From(args)...};
        // Built apart so that this string may itself be one of the arguments.
        XStringT result;
        result.AppendFormatV(format, FormatArgs(packed.data(), packed.size()));
        return *this = std::move(result);
    }
    template <typename... Args> XStringT& AppendFormat(const CharT* format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> packed{FormatArg::From(args)...};
        return AppendFormatV(format, FormatArgs(packed.data(), packed.size()));
    }
    // A conversion with no argument left, or with an argument of the wrong kind, appends nothing.
    XStringT& AppendFormatV(const CharT* format, FormatArgs args);

    XStringT Left(int n) const;
    XStringT Right(int n) const;
    XStringT Mid(int start, int count = 0) const; // count 0: to the end
    bool StartsWith(const CharT* text) const;
    bool EndsWith(const CharT* text) const;
    int Find(const CharT* text, int start = 0) const;
    int Find(CharT c, int start = 0) const;
    int Replace(const CharT* oldText, const CharT* newText); // count of replacements
    int Remove(const CharT* text);
    void Delete(int index, int count = 1);
    void Insert(int index, CharT c);
    void Insert(int index, const CharT* text);
    XStringT& TrimLeft();
    XStringT& TrimRight();
    XStringT& Trim() { return TrimRight().TrimLeft(); }
    XStringT& MakeUpper();
    XStringT& MakeLower();
    int CompareNoCase(const CharT* text) const; // ASCII letters folded

    int ToInt() const;        // optional '-', decimal digits; otherwise (or beyond int) -1
    long long ToUInt() const; // decimal digits only, at most 4294967295; otherwise -1
    bool IsNumber(bool allowPoint, bool allowSign) const;
    bool IsAlnum() const;
    bool IsHexText() const;
    // Pieces between any of the delimiters; an empty string gives no pieces at all.
    XStringListT<CharT> Split(const CharT* delimiters, bool skipEmpty) const;
    XStringT AppendLine() const; // copy with "\r\n"

    // Code-page conversion into the string's own conversion buffer, valid until the next
    // conversion or destruction. XStringW gives narrow text, XStringA wide text.
    const OtherChar* ToMultiByte(int codePage) const;
    int GetConversionLength() const { return m_convSize; } // bytes, NUL excluded

    static XStringT FromCodePage(const XStringT<OtherChar>& text, int codePage);

    static XStringT ModulePath();
    static XStringT ModuleFolder();

private:
    static const CharT* Empty();
    void Reserve(int bytes); // exact growth, old buffer wiped
    void FreeBuffer();
    void FreeConversion() const;

    CharT* m_buffer = nullptr;
    int m_length = 0;   // bytes
    int m_capacity = 0; // bytes, NUL excluded
    mutable OtherChar* m_conv = nullptr;
    mutable int m_convSize = 0;
};

using XStringW = XStringT<char16_t>;
using XStringA = XStringT<char>;

extern template class XStringT<char>;
extern template class XStringT<char16_t>;

// Overwrites memory with zeros in a way the compiler may not drop as a dead store.
void SecureWipe(void* data, std::size_t size);

// Narrow <-> wide helpers for the common case of plain ASCII/UTF-8 literals.
XStringW Widen(std::string_view utf8);
std::string Narrow(const XStringW& text); // UTF-8

} // namespace kvx
