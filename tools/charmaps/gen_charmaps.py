#!/usr/bin/env python3
"""Writes content/CharMapsData.cpp: the byte -> Unicode maps of the 31 printer code pages.

Run at development time only (the program never calls iconv for these maps):
    python3 tools/charmaps/gen_charmaps.py > content/CharMapsData.cpp

Sources, per page:
- Python's codecs module (cp437, cp850, cp860, cp863, cp865, cp1252, cp866, cp852, cp858, cp862,
  cp864, cp1253, cp1254, cp1257, cp1251, cp737, cp775, cp1255, cp855, cp857, cp1256, cp1258,
  cp1250, cp874, iso8859_7, shift_jis for the half-width katakana).
- glibc iconv (the "TCVN" and "VISCII" charsets), each byte converted on its own so that iconv's
  TCVN decoder cannot compose a letter with the combining mark that follows it.
- The printer's own charts for what no published page holds: block elements from U+2581 at 0x80
  (Katakana), Arabic-Indic extended digits from U+06F0 at 0x80 (Farsi), the Khmer block from U+1780
  at 0x80, and the single positions where the printer's chart differs from the published page
  (0xD5 of PC850, 0xA3 of WPC1250, 0x9E of WPC1256, 0x80-0xA0 of CP874).
Conventions: 0x00-0x7F follow ASCII on the printer's own pages except VISCII (whose letters live below
0x20 too), the published pages keep their own lower half (PC864 has the Arabic percent sign at 0x25);
a position the printer leaves empty is U+FFFD; on the Windows pages an undefined position maps to the
byte value itself.
"""
import codecs
import subprocess
import sys
import unicodedata

EMPTY = 0xFFFD


def published(name, windows):
    out = []
    for b in range(256):
        try:
            out.append(ord(bytes([b]).decode(name)))
        except UnicodeDecodeError:
            out.append(b if windows else EMPTY)
    return out


def iconv_page(charset):
    out = []
    for b in range(256):
        r = subprocess.run(["iconv", "-f", charset, "-t", "UTF-32LE"], input=bytes([b]),
                           capture_output=True)
        text = r.stdout.decode("utf-32-le") if r.returncode == 0 else ""
        out.append(ord(text[0]) if len(text) == 1 else EMPTY)
    return out


def ascii_lower(upper_from):
    out = list(range(128)) + [EMPTY] * 128
    for b in range(128, 256):
        out[b] = upper_from(b)
    return out


def katakana():
    def upper(b):
        if 0x80 <= b <= 0x9E:  # the block elements U+2581..U+259F
            return 0x2581 + (b - 0x80)
        if 0xA1 <= b <= 0xDF:  # JIS X 0201 half-width katakana
            return ord(bytes([b]).decode("shift_jis"))
        return EMPTY
    return ascii_lower(upper)


def farsi():
    cp1256 = published("cp1256", True)
    def upper(b):
        if 0x80 <= b <= 0x89:
            return 0x06F0 + (b - 0x80)
        return cp1256[b]
    return ascii_lower(upper)


def khmer():
    def upper(b):
        c = 0x1780 + (b - 0x80)
        return c if unicodedata.category(chr(c)) != "Cn" else EMPTY
    return ascii_lower(upper)


def tcvn(capitals):
    page = iconv_page("TCVN")
    page = [page[b] if b >= 0x80 else b for b in range(256)]
    if capitals:
        # The capitals font of the pair: the lower-case letters above 0x80 are drawn as capitals.
        for b in range(0x80, 256):
            ch = chr(page[b])
            if ch.islower() and len(ch.upper()) == 1:
                page[b] = ord(ch.upper())
    return page


def viscii():
    return [EMPTY] + iconv_page("VISCII")[1:]


def pc928():
    greek = published("iso8859_7", False)
    return [greek[b] if b < 0x80 or b >= 0xA0 else EMPTY for b in range(256)]


def with_changes(page, changes):
    page = list(page)
    for b, c in changes.items():
        page[b] = c
    return page


def cp874():
    changes = {b: 0x0020 for b in range(0x80, 0xA0)}
    changes[0xA0] = 0x0E48
    return with_changes(published("cp874", True), changes)


PAGES = [
    ("PC437", published("cp437", False)),
    ("Katakana", katakana()),
    ("PC850", with_changes(published("cp850", False), {0xD5: 0x0130})),
    ("PC860", published("cp860", False)),
    ("PC863", published("cp863", False)),
    ("PC865", published("cp865", False)),
    ("WPC1252", published("cp1252", True)),
    ("PC866", published("cp866", False)),
    ("PC852", published("cp852", False)),
    ("PC858", published("cp858", False)),
    ("PC862", published("cp862", False)),
    ("PC864", published("cp864", False)),
    ("WPC1253", published("cp1253", True)),
    ("WPC1254", published("cp1254", True)),
    ("WPC1257", published("cp1257", True)),
    ("Farsi", farsi()),
    ("WPC1251", published("cp1251", True)),
    ("PC737", published("cp737", False)),
    ("PC775", published("cp775", False)),
    ("WPC1255", published("cp1255", True)),
    ("PC855", published("cp855", False)),
    ("PC857", published("cp857", False)),
    ("PC928", pc928()),
    ("WPC1256", with_changes(published("cp1256", True), {0x9E: 0x0020})),
    ("WPC1258", published("cp1258", True)),
    ("Khmer", khmer()),
    ("WPC1250", with_changes(published("cp1250", True), {0xA3: 0x00A3})),
    ("TCVN-3 (1)", tcvn(False)),
    ("TCVN-3 (2)", tcvn(True)),
    ("VISCII", viscii()),
    ("CP874", cp874()),
]


def main():
    assert len(PAGES) == 31 and all(len(p) == 256 for _, p in PAGES)
    w = sys.stdout.write
    w("// Generated by tools/charmaps/gen_charmaps.py; edit the generator, not this file.\n")
    w('#include "content/CharMaps.h"\n\nnamespace marlinq {\n\n')
    w("// clang-format off\n")
    w("const std::array<std::array<char32_t, 256>, kCharMapCount> kCharMaps{{\n")
    for name, page in PAGES:
        w("    // %s\n    {{\n" % name)
        for row in range(0, 256, 8):
            w("        " + " ".join("0x%04X," % c for c in page[row:row + 8]) + "\n")
        w("    }},\n")
    w("}};\n// clang-format on\n\n} // namespace marlinq\n")


if __name__ == "__main__":
    main()
