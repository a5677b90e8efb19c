/*
 * Captures each argument of the printf-like formatter as a tagged union. From picks the Kind at
 * compile time from the argument's static type, and the formatter reads the arguments as a
 * FormatArgs span. Text pointers and XStringT values are held by address, so a FormatArg must not
 * outlive the value it was built from.
 */
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

namespace kvx {

template <typename CharT> class XStringT;

// One argument of the printf-like formatter. Arguments are captured by type at the call, so a
// conversion can never read the wrong kind of value off a variadic stack.
struct FormatArg {
    enum class Kind { Int, UInt, Double, NarrowText, WideText, NarrowString, WideString };
    Kind kind = Kind::Int;
    union {
        std::int64_t i;
        std::uint64_t u;
        double d;
        const char* narrowText;
        const char16_t* wideText;
        const XStringT<char>* narrowString;
        const XStringT<char16_t>* wideString;
    };

    // A default-built argument reads as the integer 0.
    FormatArg() : i(0) {}

    template <typename T> static FormatArg From(const T& value) {
        FormatArg a;
        using U = std::remove_cv_t<T>;
        // bool is tested first because it is an unsigned integral type and would otherwise become
        // UInt; here true gives Int 1.
        if constexpr (std::is_same_v<U, bool>) {
            a.kind = Kind::Int;
            a.i = value ? 1 : 0;
        } else if constexpr (std::is_enum_v<U>) {
            a.kind = Kind::Int;
            a.i = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            a.kind = Kind::Int;
            a.i = value;
        } else if constexpr (std::is_integral_v<U>) {
            a.kind = Kind::UInt;
            a.u = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            a.kind = Kind::Double;
            a.d = static_cast<double>(value);
        } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
            a.kind = Kind::NarrowText;
            a.narrowText = nullptr;
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            a.kind = Kind::NarrowText;
            a.narrowText = value;
        } else if constexpr (std::is_convertible_v<const T&, const char16_t*>) {
            a.kind = Kind::WideText;
            a.wideText = value;
        } else if constexpr (std::is_same_v<U, XStringT<char>>) {
            a.kind = Kind::NarrowString;
            a.narrowString = &value;
        } else if constexpr (std::is_same_v<U, XStringT<char16_t>>) {
            a.kind = Kind::WideString;
            a.wideString = &value;
        } else if constexpr (std::is_pointer_v<U>) {
            a.kind = Kind::UInt;
            a.u = reinterpret_cast<std::uintptr_t>(value);
        } else {
            // The condition depends on T, so it fails only when this branch is instantiated,
            // turning an unsupported argument type into a compile error.
            static_assert(sizeof(T) == 0, "type not supported by the formatter");
        }
        return a;
    }
};

using FormatArgs = std::span<const FormatArg>;

} // namespace kvx
