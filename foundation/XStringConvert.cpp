// Code-page conversions, UTF-8 helpers and the executable's path for XStringW / XStringA.
#include "foundation/XString.h"
#include "platform/CodePage.h"
#include "platform/ModulePath.h"

#include <cstring>
#include <string>

namespace kvx {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Stores text (NUL added) as a freshly allocated conversion buffer.
template <typename T> T* CopyOut(const std::basic_string<T>& text) {
    T* out = new T[text.size() + 1]();
    if (!text.empty())
        std::memcpy(out, text.data(), text.size() * sizeof(T));
    return out;
}

template <typename T> void WipeString(std::basic_string<T>& text) {
    if (!text.empty())
        SecureWipe(text.data(), text.size() * sizeof(T));
}

} // namespace

template <typename CharT>
const typename XStringT<CharT>::OtherChar* XStringT<CharT>::ToMultiByte(int codePage) const {
    std::basic_string<OtherChar> converted;
    if constexpr (sizeof(CharT) == 2)
        converted = platform::WideToCodePage(view(), codePage);
    else
        converted = platform::CodePageToWide(view(), codePage);
    FreeConversion();
    m_conv = CopyOut(converted);
    m_convSize = static_cast<int>(converted.size() * sizeof(OtherChar));
    WipeString(converted);
    return m_conv;
}

template <typename CharT>
XStringT<CharT> XStringT<CharT>::FromCodePage(const XStringT<OtherChar>& text, int codePage) {
    std::basic_string<CharT> converted;
    if constexpr (sizeof(CharT) == 2)
        converted = platform::CodePageToWide(text.view(), codePage);
    else
        converted = platform::WideToCodePage(text.view(), codePage);
    XStringT result{View(converted)};
    WipeString(converted);
    return result;
}

template <typename CharT> XStringT<CharT> XStringT<CharT>::ModulePath() {
    if constexpr (sizeof(CharT) == 2)
        return Widen(platform::ModulePath());
    else
        return XStringT(View(platform::ModulePath()));
}

template <typename CharT> XStringT<CharT> XStringT<CharT>::ModuleFolder() {
    if constexpr (sizeof(CharT) == 2)
        return Widen(platform::ModuleFolder());
    else
        return XStringT(View(platform::ModuleFolder()));
}

template const char* XStringT<char16_t>::ToMultiByte(int) const;
template const char16_t* XStringT<char>::ToMultiByte(int) const;
template XStringT<char16_t> XStringT<char16_t>::FromCodePage(const XStringT<char>&, int);
template XStringT<char> XStringT<char>::FromCodePage(const XStringT<char16_t>&, int);
template XStringT<char16_t> XStringT<char16_t>::ModulePath();
template XStringT<char> XStringT<char>::ModulePath();
template XStringT<char16_t> XStringT<char16_t>::ModuleFolder();
template XStringT<char> XStringT<char>::ModuleFolder();

XStringW Widen(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out += static_cast<char16_t>(b0);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
            minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
            minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
            minimum = 0x10000;
        } else {
            out += kReplacement; // stray continuation byte or invalid lead
            ++i;
            continue;
        }
        std::size_t k = 1;
        bool ok = true;
        for (; k <= static_cast<std::size_t>(extra); ++k) {
            if (i + k >= n || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (!ok) {
            out += kReplacement;
            i += k; // skip what was consumed of the broken sequence
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    XStringW result{std::u16string_view(out)};
    WipeString(out);
    return result;
}

std::string Narrow(const XStringW& text) {
    std::string out;
    const std::u16string_view w = text.view();
    out.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        char32_t cp = w[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement; // unpaired surrogate
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace kvx
