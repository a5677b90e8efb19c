/*
 * Converts between UTF-16 text and code pages through iconv, after picking the process code page
 * once from locale variables. CodePageToWide and WideToCodePage are lossy and put '?' where a
 * character cannot pass. CodePageToWideKeepingBytes instead keeps each byte that does not decode
 * and re-encode to itself as one char16_t in the kByteStandIn range, and WideToCodePage writes
 * such units back as the same byte. FirstNotInCodePage runs both directions on each character to
 * find the first one that would not survive, and pure-ASCII input never reaches iconv.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <vector>

namespace platform {

namespace {

std::atomic<int> g_systemCodePage{0}; // 0: not chosen yet

// Converts with iconv, replacing what the target cannot hold by '?' (unitBytes: size of one
// input unit to skip over on a bad sequence).
std::string Convert(const char* from, const char* to, const char* data, std::size_t size,
                    std::size_t unitBytes, const std::string& replacement) {
    std::string out;
    // Empty input, or a pair of encodings iconv cannot open, gives an empty result.
    if (size == 0)
        return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    std::vector<char> buf(size * 4 + 16);
    char* in = const_cast<char*>(data);
    std::size_t inLeft = size;
    while (inLeft > 0) {
        char* outPtr = buf.data();
        std::size_t outLeft = buf.size();
        const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buf.data(), buf.size() - outLeft);
        if (r != static_cast<std::size_t>(-1))
            break;
        // The buffer is emptied into out after each iconv call, so E2BIG just repeats the loop
        // with the whole buffer free again.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: skip one unit and mark the loss.
        out += replacement;
        // unitBytes is 2 for UTF-16LE input, so a whole code unit is dropped, and 1 for byte
        // input; it is clamped at the end of the data.
        const std::size_t skip = inLeft < unitBytes ? inLeft : unitBytes;
        in += skip;
        inLeft -= skip;
    }
    char* outPtr = buf.data();
    std::size_t outLeft = buf.size();
    // The flushing call writes any shift sequence the target needs at the end.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buf.data(), buf.size() - outLeft);
    iconv_close(cd);
    return out;
}

// One iconv descriptor for a call; closed when the call ends.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (Ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as far as the input is valid; the count of input bytes taken. Output is appended.
    std::size_t Strict(const char* data, std::size_t size, std::string& out) {
        // Resets the shift state, since each descriptor serves several calls.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(data);
        std::size_t inLeft = size;
        char buf[4096];
        while (inLeft > 0) {
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            const std::size_t r = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buf, sizeof buf - outLeft);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buf, sizeof buf - outLeft);
        // Stops at the first invalid or incomplete sequence: for 5 bytes whose fourth is invalid
        // it returns 3.
        return size - inLeft;
    }

private:
    iconv_t m_cd;
};

std::u16string FromUtf16Le(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

bool IsByteStandIn(std::u16string_view text, std::size_t i) {
    const char16_t c = text[i];
    // A unit in the range that follows a high surrogate counts as part of an ordinary pair, not as
    // a kept byte.
    const bool afterHigh = i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
    return c >= kByteStandIn && c <= kByteStandIn + 0xFF && !afterHigh;
}

} // namespace

int CodePageForLocale(std::string_view locale) {
    // Prefix match on the locale string: "ko_KR.UTF-8" gives 949, "zh_HK" gives 950, and an empty
    // or unlisted one such as "en_US" gives 1252.
    auto starts = [&](std::string_view p) { return locale.substr(0, p.size()) == p; };
    if (starts("ko"))
        return 949;
    if (starts("ja"))
        return 932;
    if (starts("zh_CN") || starts("zh_SG"))
        return 936;
    if (starts("zh_TW") || starts("zh_HK"))
        return 950;
    if (starts("ru") || starts("uk") || starts("be") || starts("bg"))
        return 1251;
    if (starts("pl") || starts("cs") || starts("hu") || starts("sk") || starts("sl") || starts("hr") ||
        starts("ro"))
        return 1250;
    if (starts("el"))
        return 1253;
    if (starts("tr"))
        return 1254;
    return 1252;
}

int SystemCodePage() {
    int cp = g_systemCodePage.load();
    if (cp != 0)
        return cp;
    // Takes the first non-empty value of LC_ALL, LC_CTYPE and LANG, the order in which POSIX lets
    // them override each other.
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::string locale;
    for (const char* n : names) {
        const char* v = std::getenv(n);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    cp = CodePageForLocale(locale);
    int expected = 0;
    // Only replaces 0, so when threads race, or SetSystemCodePage runs meanwhile, the value stored
    // first wins and every caller returns it.
    g_systemCodePage.compare_exchange_strong(expected, cp);
    return g_systemCodePage.load();
}

void SetSystemCodePage(int codePage) {
    g_systemCodePage.store(codePage);
}

std::string IconvName(int codePage) {
    switch (codePage) {
    case kCodePageUtf8:
        return "UTF-8";
    case 949:
        return "CP949";
    case 932:
        return "CP932";
    case 936:
        return "CP936";
    case 950:
        return "CP950";
    case 20127:
        return "ASCII";
    case 28591:
        return "ISO-8859-1";
    default:
        break;
    }
    if ((codePage >= 1250 && codePage <= 1258) || codePage == 437 || codePage == 850 || codePage == 852 ||
        codePage == 866 || codePage == 874)
        return "CP" + std::to_string(codePage);
    // An empty name means no converter: WideToCodePage and CodePageToWide then return empty, and
    // CodePageToWideKeepingBytes maps every byte into the kByteStandIn range.
    return {};
}

namespace {

// Every code page served here keeps the 128 ASCII codes as they are, so plain ASCII text (nearly all
// of the device catalogue, read at every start) needs no converter.
bool IsAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string WideToCodePage(std::u16string_view text, int codePage) {
    const std::string name = IconvName(codePage);
    if (name.empty() || text.empty())
        return {};
    if (IsAscii(text))
        return std::string(text.begin(), text.end());
    auto convert = [&](std::u16string_view part) {
        return Convert("UTF-16LE", name.c_str(), reinterpret_cast<const char*>(part.data()), part.size() * 2,
                       2, "?");
    };
    std::string out;
    std::size_t from = 0;
    // Splits the text at kept-byte units: [X, kByteStandIn+0x81, Y] becomes convert(X), the byte
    // 0x81, then convert(Y).
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsByteStandIn(text, i))
            continue;
        out += convert(text.substr(from, i - from));
        out += static_cast<char>(text[i] - kByteStandIn);
        from = i + 1;
    }
    out += convert(text.substr(from));
    return out;
}

std::size_t FirstNotInCodePage(std::u16string_view text, int codePage) {
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        const std::u16string_view one = text.substr(i, pair ? 2 : 1);
        const std::string bytes = WideToCodePage(one, codePage);
        // A character that encodes to nothing or comes back different, such as one that was turned
        // into '?', fails here.
        if (bytes.empty() || CodePageToWide(bytes, codePage) != one)
            return i;
        i += one.size();
    }
    return std::u16string_view::npos;
}

std::u16string CodePageToWideKeepingBytes(std::string_view bytes, int codePage) {
    const std::string name = IconvName(codePage);
    std::u16string out;
    if (name.empty() || bytes.empty()) {
        // Without a converter each byte b becomes kByteStandIn + b; empty input gives empty
        // output.
        for (const char b : bytes)
            out += static_cast<char16_t>(kByteStandIn + static_cast<unsigned char>(b));
        return out;
    }
    Iconv decode("UTF-16LE", name.c_str());
    Iconv encode(name.c_str(), "UTF-16LE");
    if (!decode.Ok() || !encode.Ok())
        return CodePageToWideKeepingBytes(bytes, 0);
    // Takes bytes[at, at+size) when they decode and encode back to themselves.
    auto roundTrips = [&](std::size_t at, std::size_t size, std::u16string& text) {
        std::string units;
        if (decode.Strict(bytes.data() + at, size, units) != size || units.empty())
            return false;
        std::string back;
        // Decoding alone is not enough: a sequence whose re-encoding differs from the original
        // bytes is never taken as text.
        if (encode.Strict(units.data(), units.size(), back) != units.size() || back != bytes.substr(at, size))
            return false;
        text = FromUtf16Le(units);
        return true;
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The longest valid run first; a run that does not come back whole is taken a character at a time.
        std::string units;
        const std::size_t valid = decode.Strict(bytes.data() + at, bytes.size() - at, units);
        std::u16string text;
        if (valid > 0 && roundTrips(at, valid, text)) {
            out += text;
            at += valid;
            continue;
        }
        // The slow pass covers that valid run, or one byte when even the first byte is invalid;
        // e.g. with 5 bytes whose first 3 decode but do not re-encode to themselves, bytes 0 to 2
        // are handled here and the rest start the next outer pass.
        const std::size_t end = at + (valid > 0 ? valid : 1);
        while (at < end) {
            std::size_t taken = 0;
            // At each position the shortest window of 1 to 4 bytes that round-trips wins; a window
            // may reach past end, and the outer loop then resumes after it.
            for (std::size_t size = 1; size <= 4 && at + size <= bytes.size() && taken == 0; ++size)
                if (roundTrips(at, size, text))
                    taken = size;
            if (taken == 0) {
                out += static_cast<char16_t>(kByteStandIn + static_cast<unsigned char>(bytes[at]));
                taken = 1;
            }
            // text is empty when no window matched, because roundTrips assigns it only on success
            // and it is cleared after each use.
            out += text;
            text.clear();
            at += taken;
        }
    }
    return out;
}

std::u16string CodePageToWide(std::string_view text, int codePage) {
    const std::string name = IconvName(codePage);
    if (name.empty() || text.empty())
        return {};
    if (IsAscii(text))
        return std::u16string(text.begin(), text.end());
    // The replacement is two bytes because the output is UTF-16LE: '?' followed by a zero byte;
    // unitBytes 1 skips one input byte per bad sequence.
    return FromUtf16Le(Convert(name.c_str(), "UTF-16LE", text.data(), text.size(), 1, std::string("?\0", 2)));
}

} // namespace platform
