/*
 * Works out the Code 128 symbol values for ^BC field data and turns them into bar modules.
 * EncodeCode128 picks a path by mode: the fixed shipping container form, the automatic subset
 * chooser (fed a plain string built from the data, or GS1Stream's output for mode D), or AsWritten
 * for the data's own '>' codes. Every path writes through one Builder into the same Code128Symbol,
 * after which Finish appends the check value. Code128Modules then expands the values into
 * alternating dark and light runs ending in the stop pattern.
 */
#include "content/preview/Code128.h"

#include <array>
#include <cctype>

namespace preview {

namespace {

// Bar and space widths of the 106 symbols (ISO/IEC 15417), then the stop pattern.
constexpr std::array<const char*, 106> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
constexpr const char* kStop = "2331112";

constexpr int kShift = 98;
constexpr int kCodeC = 99;
constexpr int kCodeB = 100; // FNC4 in subset B
constexpr int kCodeA = 101; // FNC4 in subset A
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
// Cap on pushed values; Push ignores any beyond it, and Finish still appends the check value after
// them.
constexpr std::size_t kMaxValues = 400;

enum class Set { A, B, C };

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a character in subset A or B, -1 when it has none there.
int ValueIn(Set set, unsigned char c) {
    if (set == Set::A) {
        // Subset A maps control bytes 0–31 to 64–95 and 32–95 to 0–63, so a tab (9) is 73 and
        // lower case has no value; subset B maps 32–127 to 0–95, so 'a' (97) is 65.
        return c < 32 ? c + 64 : c < 96 ? c - 32 : -1;
    }
    return c >= 32 && c < 128 ? c - 32 : -1;
}

// Collects the values and interpretation line for one symbol and tracks the subset in effect, so
// Char and Switch know what the next value means. Start must be called first to write the start
// code.
class Builder {
public:
    explicit Builder(Code128Symbol& out) : m_out(out) {}

    void Start(Set set) {
        m_set = set;
        Push(set == Set::A ? kStartA : set == Set::B ? kStartB : kStartC);
    }
    // A subset code is written only when the subset actually changes, so repeated requests for the
    // same subset add nothing.
    void Switch(Set set) {
        if (set != m_set) {
            Push(set == Set::A ? kCodeA : set == Set::B ? kCodeB : kCodeC);
            m_set = set;
        }
    }
    void Push(int value) {
        if (m_out.values.size() < kMaxValues) {
            m_out.values.push_back(value);
        }
    }
    // A character the current subset cannot carry is counted in `dropped` and kept out of both
    // values and text.
    bool Char(unsigned char c) {
        const int value = ValueIn(m_set, c);
        if (value < 0) {
            ++m_out.dropped;
            return false;
        }
        Push(value);
        m_out.text += static_cast<char>(c);
        return true;
    }
    // Callers pass two digit characters; "07" gives value 7.
    void Pair(char high, char low) {
        Push((high - '0') * 10 + (low - '0'));
        m_out.text += high;
        m_out.text += low;
    }
    void Text(char c) { m_out.text += c; }
    // A switch code was written out in the data: only the subset changes.
    void Became(Set set) { m_set = set; }
    Set Current() const { return m_set; }

private:
    Code128Symbol& m_out;
    Set m_set = Set::B;
};

void Finish(Code128Symbol& out) {
    // A start code alone is no symbol, so the values are cleared and callers see the empty result.
    if (out.values.size() < 2) {
        out.values.clear();
        return;
    }
    // The start code has weight 1 and the value at position i weight i; start B (104) then 'A'
    // (33) sums to 137, giving check value 34.
    long sum = out.values[0];
    for (std::size_t i = 1; i < out.values.size(); ++i) {
        sum += static_cast<long>(i) * out.values[i];
    }
    out.values.push_back(static_cast<int>(sum % 103));
}

// Mode N: the data as written, '>' codes choosing subsets and functions.
void AsWritten(std::string_view data, Builder& b) {
    std::size_t i = 0;
    Set start = Set::B;
    // Only a leading '>9', '>:' or '>;' picks the start subset (A, B or C); otherwise the symbol
    // starts in B and those bytes are read as data.
    if (data.size() >= 2 && data[0] == '>' && (data[1] == '9' || data[1] == ':' || data[1] == ';')) {
        start = data[1] == '9' ? Set::A : data[1] == ':' ? Set::B : Set::C;
        i = 2;
    }
    b.Start(start);
    bool shifted = false;
    while (i < data.size()) {
        const char c = data[i];
        if (c == '>' && i + 1 < data.size()) {
            const char k = data[i + 1];
            i += 2;
            const Set set = b.Current();
            if (k == '<' || k == '0' || k == '=') {
                // '>' itself, or value 94 ('~' in subset B).
                if (set != Set::C) {
                    // In both A and B, value 30 is '>'; in subset C these codes are dropped
                    // entirely.
                    b.Push(k == '=' ? 94 : 30);
                    b.Text(k == '=' ? '~' : '>');
                }
                continue;
            }
            if (k >= '1' && k <= '8') {
                // '>1' to '>8' give values 95 to 102; in subset C only '>6', '>7' and '>8'
                // (100–102) are kept.
                const int value = 94 + (k - '0');
                if (set == Set::C && value < kCodeB) {
                    continue; // the digit-pair subset has no such function
                }
                b.Push(value);
                if (value == kShift) {
                    shifted = true;
                } else if (value == kCodeC) {
                    b.Became(Set::C);
                } else if (value == kCodeB && set != Set::B) {
                    b.Became(Set::B);
                } else if (value == kCodeA && set != Set::A) {
                    b.Became(Set::A);
                }
                continue;
            }
            if (k == '9' || k == ':' || k == ';') {
                b.Switch(k == '9' ? Set::A : k == ':' ? Set::B : Set::C);
                continue;
            }
            // Not a code: the '>' stands for itself and the next character is read as usual.
            i -= 1;
            if (set != Set::C) {
                b.Char('>');
            }
            continue;
        }
        if (b.Current() == Set::C) {
            // Pairs of digits; a non-digit first is skipped, a non-digit second spoils the pair, and a
            // lone digit before a code is lost.
            if (!Digit(c)) {
                ++i;
                continue;
            }
            if (i + 1 >= data.size() || data[i + 1] == '>') {
                ++i;
                continue;
            }
            if (Digit(data[i + 1])) {
                b.Pair(c, data[i + 1]);
            }
            i += 2;
            continue;
        }
        // A shift carries one character in the other of A and B; its value goes in without text,
        // and a character neither subset has is left out without being counted as dropped.
        if (shifted) {
            const Set other = b.Current() == Set::A ? Set::B : Set::A;
            const int value = ValueIn(other, static_cast<unsigned char>(c));
            if (value >= 0) {
                b.Push(value);
            }
            shifted = false;
            ++i;
            continue;
        }
        b.Char(static_cast<unsigned char>(c));
        ++i;
    }
}

// The count of consecutive digits from `from`, 0 when `from` is at or past the end.
std::size_t DigitRun(std::string_view data, std::size_t from) {
    std::size_t n = 0;
    while (from + n < data.size() && Digit(data[from + n])) {
        ++n;
    }
    return n;
}

// Subsets chosen for the shortest symbol; '\x1D' in `data` stands for FNC1.
void Automatic(std::string_view data, Builder& b, bool fnc1First) {
    // True when a control byte other than GS appears before any byte of 96 or above, so subset A
    // suits the text ahead better than B.
    const auto needsA = [&](std::size_t from) {
        for (std::size_t k = from; k < data.size(); ++k) {
            const auto c = static_cast<unsigned char>(data[k]);
            if (c < 32 && c != 0x1D) {
                return true;
            }
            if (c >= 96) {
                return false;
            }
        }
        return false;
    };
    const std::size_t lead = DigitRun(data, 0);
    // Subset C starts for four or more leading digits, or when the data is nothing but an even
    // number of digits: "12" starts in C, "123" in B.
    if (lead >= 4 || (lead == data.size() && lead >= 2 && lead % 2 == 0)) {
        b.Start(Set::C);
    } else {
        b.Start(needsA(0) ? Set::A : Set::B);
    }
    if (fnc1First) {
        b.Push(kFnc1);
    }
    std::size_t i = 0;
    while (i < data.size()) {
        if (data[i] == 0x1D) {
            b.Push(kFnc1);
            ++i;
            continue;
        }
        const std::size_t run = DigitRun(data, i);
        if (b.Current() == Set::C) {
            // Digits go in pairs while two remain; a lone digit or any other byte sends the symbol
            // back to A or B.
            if (run >= 2) {
                b.Pair(data[i], data[i + 1]);
                i += 2;
                continue;
            }
            b.Switch(needsA(i) ? Set::A : Set::B);
        }
        const bool toEnd = i + run == data.size();
        // A run switches to C when it is even and at least 4 long, 6 or more long, or 5 long and
        // ends the data; an odd run sends its first digit in the current subset, so "AB12345"
        // gives A, B, 1, then C with pairs 23 and 45.
        if (run >= 4 && (run % 2 == 0 ? true : run >= 5) && (run >= 6 || toEnd || run % 2 == 0)) {
            if (run % 2 == 1) {
                b.Char(static_cast<unsigned char>(data[i]));
                ++i;
            }
            b.Switch(Set::C);
            continue;
        }
        const auto c = static_cast<unsigned char>(data[i]);
        // A byte missing from the current subset switches to the other of A and B if that one has
        // it; if neither does, Char counts it as dropped.
        if (ValueIn(b.Current(), c) < 0) {
            const Set other = b.Current() == Set::A ? Set::B : Set::A;
            if (ValueIn(other, c) >= 0) {
                b.Switch(other);
            }
        }
        b.Char(c);
        ++i;
    }
}

// Mode D: "(AI)data(AI)data" or plain digits; FNC1 first and after each variable-length field.
std::string GS1Stream(std::string_view data, std::string& text) {
    // Fixed lengths (data after the two-digit AI prefix) of the predefined AIs.
    const auto fixedLength = [](std::string_view ai) -> int {
        if (ai.size() < 2) {
            return -1;
        }
        const int two = (ai[0] - '0') * 10 + (ai[1] - '0');
        switch (two) {
        case 0:
            return 18;
        case 1:
        case 2:
        case 3:
            return 14;
        case 4:
            return 16;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            return 6;
        case 20:
            return 2;
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
            return 6;
        case 41:
            return 13;
        default:
            return -1;
        }
    };
    std::string stream;
    // Without parentheses the data is taken as one run of characters with spaces removed, and the
    // text is the same.
    if (data.find('(') == std::string_view::npos) {
        for (const char c : data) {
            if (c != ' ') {
                stream += c;
            }
        }
        text = stream;
        return stream;
    }
    std::size_t i = 0;
    while (i < data.size()) {
        // Anything before the first '(' is not used.
        const std::size_t open = data.find('(', i);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = data.find(')', open);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string ai(data.substr(open + 1, close - open - 1));
        const std::size_t next = data.find('(', close);
        std::string value;
        for (const char c :
             data.substr(close + 1, (next == std::string_view::npos ? data.size() : next) - close - 1)) {
            if (c != ' ') {
                value += c;
            }
        }
        const int fixed = fixedLength(ai);
        // The shipping container and trade item numbers get their check digit when it was left off.
        if ((ai == "00" || ai == "01" || ai == "02") && static_cast<int>(value.size()) == fixed - 1) {
            value += Mod10CheckDigit(value);
        }
        stream += ai + value;
        text += "(" + ai + ")" + value;
        // FNC1 goes only between a variable-length field and a field that follows it; nothing is
        // added after the last field.
        if (fixed < 0 && next != std::string_view::npos) {
            stream += '\x1D';
        }
        i = next == std::string_view::npos ? data.size() : next;
    }
    return stream;
}

} // namespace

char Mod10CheckDigit(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    // Weights 3, 1, 3, ... run from the rightmost digit and non-digits are skipped: "12" gives 2×3
    // + 1×1 = 7, so the digit is '3'.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (Digit(*it)) {
            sum += (*it - '0') * weight;
            weight = weight == 3 ? 1 : 3;
        }
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

Code128Symbol EncodeCode128(std::string_view data, char mode) {
    Code128Symbol out;
    Builder b(out);
    mode = static_cast<char>(std::toupper(static_cast<unsigned char>(mode)));
    // Mode U applies only when the data has no '>'; with one, the data is read as written.
    if (mode == 'U' && data.find('>') == std::string_view::npos) {
        // A shipping container code: 19 digits (cut or padded with zeros on the right) and its check digit.
        std::string digits;
        for (const char c : data) {
            if (Digit(c) && digits.size() < 19) {
                digits += c;
            }
        }
        // Short input is padded with zeros on the right, so "123" becomes 123 followed by sixteen
        // zeros before the check digit is added.
        digits.resize(19, '0');
        digits += Mod10CheckDigit(digits);
        b.Start(Set::C);
        b.Push(kFnc1);
        // The 20 digits make 10 pairs after the FNC1.
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
            b.Pair(digits[i], digits[i + 1]);
        }
        // The first two digits go in parentheses and the other 18 follow a space.
        out.text = "(" + digits.substr(0, 2) + ") " + digits.substr(2);
    } else if (mode == 'A' || mode == 'D') {
        std::string plain;
        bool fnc1First = mode == 'D';
        std::string text;
        if (mode == 'D') {
            plain = GS1Stream(data, text);
        } else {
            // The automatic mode keeps FNC1 ('>8') and drops subset codes: it picks its own.
            for (std::size_t i = 0; i < data.size(); ++i) {
                if (data[i] == '>' && i + 1 < data.size()) {
                    const char k = data[i + 1];
                    if (k == '8') {
                        // An FNC1 before any data starts the symbol with FNC1; later ones become
                        // GS bytes, which Automatic turns back into FNC1.
                        if (plain.empty()) {
                            fnc1First = true;
                        } else {
                            plain += '\x1D';
                        }
                        ++i;
                        continue;
                    }
                    // Subset and start codes and values 99 to 101 are dropped; '>' followed by any
                    // other character keeps both as data.
                    if (k == '9' || k == ':' || k == ';' || (k >= '5' && k <= '7')) {
                        ++i;
                        continue;
                    }
                    if (k == '<' || k == '0') {
                        plain += '>';
                        ++i;
                        continue;
                    }
                }
                plain += data[i];
            }
        }
        Automatic(plain, b, fnc1First);
        if (mode == 'D') {
            // Automatic also built a text from the stream; mode D replaces it with the
            // parenthesised form.
            out.text = text;
        }
    } else {
        AsWritten(data, b);
    }
    Finish(out);
    return out;
}

std::vector<bool> Code128Modules(const std::vector<int>& values) {
    std::vector<bool> modules;
    // Room for 11 modules per symbol and 13 for the stop pattern.
    modules.reserve(values.size() * 11 + 13);
    const auto add = [&](const char* pattern) {
        bool dark = true;
        for (const char* p = pattern; *p != '\0'; ++p) {
            // Each digit is a run width in modules, alternating dark and light and starting dark.
            modules.insert(modules.end(), static_cast<std::size_t>(*p - '0'), dark);
            dark = !dark;
        }
    };
    for (const int value : values) {
        // Values outside the table are skipped, so empty values still give the stop pattern alone.
        if (value >= 0 && value < static_cast<int>(kPatterns.size())) {
            add(kPatterns[static_cast<std::size_t>(value)]);
        }
    }
    add(kStop);
    return modules;
}

} // namespace preview
