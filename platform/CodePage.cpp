#include "platform/CodePage.h"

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
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: skip one unit and mark the loss.
        out += replacement;
        const std::size_t skip = inLeft < unitBytes ? inLeft : unitBytes;
        in += skip;
        inLeft -= skip;
    }
    char* outPtr = buf.data();
    std::size_t outLeft = buf.size();
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buf.data(), buf.size() - outLeft);
    iconv_close(cd);
    return out;
}

} // namespace

int CodePageForLocale(std::string_view locale) {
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
    return {};
}

std::string WideToCodePage(std::u16string_view text, int codePage) {
    const std::string name = IconvName(codePage);
    if (name.empty() || text.empty())
        return {};
    return Convert("UTF-16LE", name.c_str(), reinterpret_cast<const char*>(text.data()), text.size() * 2, 2,
                   "?");
}

std::u16string CodePageToWide(std::string_view text, int codePage) {
    const std::string name = IconvName(codePage);
    if (name.empty() || text.empty())
        return {};
    const std::string bytes =
        Convert(name.c_str(), "UTF-16LE", text.data(), text.size(), 1, std::string("?\0", 2));
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

} // namespace platform
