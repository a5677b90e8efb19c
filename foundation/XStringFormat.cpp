// The printf-like formatter of XStringW / XStringA.
#include "foundation/XString.h"

#include <cstdio>
#include <string>

namespace kvx {

namespace {

enum class Length { Default, Char, Short, LongLong };

// The collected conversion text reduced to what the C printf should see: flags, width and
// precision. Length modifiers are dropped (the argument's real type is known) but remembered,
// because "%hX" and "%I64X" change the printed width of a negative value.
struct Conversion {
    std::string printfPart;
    Length length = Length::Default;
};

template <typename CharT> bool IsConversion(CharT c) {
    switch (c) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'e':
    case 'E':
    case 'c':
    case 'C':
    case 's':
    case 'S':
    case '@':
    case '%':
        return true;
    default:
        return false;
    }
}

bool IsIntegral(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt;
}

template <typename CharT>
Conversion Reduce(const std::basic_string<CharT>& raw, FormatArgs args, std::size_t& next) {
    Conversion conv;
    int hCount = 0;
    int lCount = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const CharT c = raw[i];
        if (c == '-' || c == '+' || c == ' ' || c == '#' || c == '.' || (c >= '0' && c <= '9')) {
            conv.printfPart += static_cast<char>(c);
        } else if (c == '*') {
            // Width or precision from the argument list, as printf does.
            if (next < args.size() && IsIntegral(args[next])) {
                const long long v = args[next].kind == FormatArg::Kind::Int
                                        ? args[next].i
                                        : static_cast<long long>(args[next].u);
                conv.printfPart += std::to_string(v < -255 ? -255 : (v > 255 ? 255 : v));
            }
            if (next < args.size())
                ++next;
        } else if (c == 'h') {
            ++hCount;
        } else if (c == 'l' || c == 'q' || c == 'L' || c == 'j' || c == 'z' || c == 't') {
            if (c == 'l')
                ++lCount;
            if (c == 'q' || c == 'j')
                lCount = 2;
        } else if (c == 'I') {
            // "I64" / "I32" of the Microsoft runtime.
            if (i + 2 < raw.size() && raw[i + 1] == '6' && raw[i + 2] == '4') {
                lCount = 2;
                i += 2;
            } else if (i + 2 < raw.size() && raw[i + 1] == '3' && raw[i + 2] == '2') {
                i += 2;
            }
        }
        // Anything else has no meaning for printf and is left out.
    }
    if (lCount >= 2)
        conv.length = Length::LongLong;
    else if (hCount >= 2)
        conv.length = Length::Char;
    else if (hCount == 1)
        conv.length = Length::Short;
    return conv;
}

// Prints one numeric conversion into a 256-character buffer; the argument is given the C type
// the conversion letter expects. Returns the printed text, or nothing for an argument of the wrong kind.
std::string PrintNumber(char letter, const Conversion& conv, const FormatArg& arg) {
    char buffer[256];
    int n = -1;
    const std::string prefix = "%" + conv.printfPart;
    switch (letter) {
    case 'd':
    case 'i': {
        if (!IsIntegral(arg))
            return {};
        long long v = arg.kind == FormatArg::Kind::Int ? arg.i : static_cast<long long>(arg.u);
        if (conv.length == Length::Short)
            v = static_cast<short>(v);
        else if (conv.length == Length::Char)
            v = static_cast<signed char>(v);
        n = std::snprintf(buffer, sizeof buffer, (prefix + "lld").c_str(), v);
        break;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        if (!IsIntegral(arg))
            return {};
        unsigned long long v =
            arg.kind == FormatArg::Kind::UInt ? arg.u : static_cast<unsigned long long>(arg.i);
        // A negative int prints as its 32-bit pattern, as with a C int; 64 bits only when asked for.
        if (arg.kind == FormatArg::Kind::Int && conv.length != Length::LongLong && arg.i < 0 &&
            arg.i >= -2147483648LL)
            v = static_cast<std::uint32_t>(arg.i);
        if (conv.length == Length::Short)
            v = static_cast<unsigned short>(v);
        else if (conv.length == Length::Char)
            v = static_cast<unsigned char>(v);
        const std::string fmt = prefix + "ll" + letter;
        n = std::snprintf(buffer, sizeof buffer, fmt.c_str(), v);
        break;
    }
    default: {
        double v = 0;
        if (arg.kind == FormatArg::Kind::Double)
            v = arg.d;
        else
            return {};
        const std::string fmt = prefix + letter;
        n = std::snprintf(buffer, sizeof buffer, fmt.c_str(), v);
        break;
    }
    }
    if (n < 0)
        return {};
    if (n >= static_cast<int>(sizeof buffer))
        n = static_cast<int>(sizeof buffer) - 1;
    return std::string(buffer, static_cast<std::size_t>(n));
}

// Appends a text of the other character size: narrow bytes widen as Latin-1, wide characters
// beyond Latin-1 narrow to '?'.
template <typename CharT, typename FromT>
void AppendOther(XStringT<CharT>& out, const FromT* text, std::size_t n) {
    std::basic_string<CharT> converted(n, CharT(0));
    for (std::size_t i = 0; i < n; ++i) {
        unsigned v =
            sizeof(FromT) == 1 ? static_cast<unsigned char>(text[i]) : static_cast<unsigned>(text[i]);
        if (sizeof(CharT) == 1 && v > 0xFF)
            v = '?';
        converted[i] = static_cast<CharT>(v);
    }
    out.Append(std::basic_string_view<CharT>(converted));
    SecureWipe(converted.data(), converted.size() * sizeof(CharT));
}

template <typename CharT> void AppendText(XStringT<CharT>& out, const FormatArg& arg) {
    using K = FormatArg::Kind;
    switch (arg.kind) {
    case K::NarrowText:
        if (!arg.narrowText)
            return;
        if constexpr (sizeof(CharT) == 1)
            out.Append(std::string_view(arg.narrowText));
        else
            AppendOther(out, arg.narrowText, std::char_traits<char>::length(arg.narrowText));
        return;
    case K::WideText:
        if (!arg.wideText)
            return;
        if constexpr (sizeof(CharT) == 2)
            out.Append(std::u16string_view(arg.wideText));
        else
            AppendOther(out, arg.wideText, std::char_traits<char16_t>::length(arg.wideText));
        return;
    case K::NarrowString:
        if (!arg.narrowString)
            return;
        if constexpr (sizeof(CharT) == 1)
            out.Append(arg.narrowString->view());
        else
            AppendOther(out, arg.narrowString->c_str(),
                        static_cast<std::size_t>(arg.narrowString->GetLength()));
        return;
    case K::WideString:
        if (!arg.wideString)
            return;
        if constexpr (sizeof(CharT) == 2)
            out.Append(arg.wideString->view());
        else
            AppendOther(out, arg.wideString->c_str(), static_cast<std::size_t>(arg.wideString->GetLength()));
        return;
    default:
        return;
    }
}

} // namespace

template <typename CharT>
XStringT<CharT>& XStringT<CharT>::AppendFormatV(const CharT* format, FormatArgs args) {
    if (!format)
        return *this;
    // Built apart and appended once: the format or an argument may be this string itself, and
    // every argument must be seen as it was at the call.
    XStringT out;
    const View f(format);
    out.Reserve(static_cast<int>((f.size() + 64) * sizeof(CharT))); // scratch only; the result grows exactly
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < f.size()) {
        // Plain run up to the next '%'.
        std::size_t run = i;
        while (run < f.size() && f[run] != '%')
            ++run;
        if (run > i)
            out.Append(f.substr(i, run - i));
        if (run >= f.size())
            break;
        std::size_t j = run + 1;
        std::basic_string<CharT> raw;
        while (j < f.size() && !IsConversion(f[j]))
            raw += f[j++];
        if (j >= f.size())
            break; // a conversion cut off by the end of the format prints nothing
        const CharT letter = f[j];
        i = j + 1;
        if (letter == '%') {
            out.Append(static_cast<CharT>('%'));
            continue;
        }
        const Conversion conv = Reduce(raw, args, next);
        if (next >= args.size())
            continue; // no argument left
        const FormatArg& arg = args[next++];
        switch (letter) {
        case 'c':
        case 'C':
            if (IsIntegral(arg)) {
                const auto v =
                    arg.kind == FormatArg::Kind::Int ? static_cast<unsigned long long>(arg.i) : arg.u;
                if (v != 0)
                    out.Append(sizeof(CharT) == 1 && v > 0xFF ? CharT('?') : static_cast<CharT>(v));
            }
            break;
        case 's':
        case 'S':
        case '@':
            AppendText(out, arg);
            break;
        default: {
            const std::string printed = PrintNumber(static_cast<char>(letter), conv, arg);
            const std::basic_string<CharT> widened(printed.begin(), printed.end());
            out.Append(View(widened));
            break;
        }
        }
    }
    Append(out.view());
    return *this;
}

template XStringT<char>& XStringT<char>::AppendFormatV(const char*, FormatArgs);
template XStringT<char16_t>& XStringT<char16_t>::AppendFormatV(const char16_t*, FormatArgs);

} // namespace kvx
