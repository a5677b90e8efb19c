#!/usr/bin/env python3
"""Builds the language packs' Qt translation sources (MQU_<Language>.ts) from the English string
table (resources/strings/StringTable.inc), the dialog texts (resources/strings/DialogTexts.txt) and
the translated texts of each language (resources/translations/texts/<Language>.txt).

A texts file holds lines "<number>\t<text>" for numbered texts and "=<English>\t<text>" for dialog
texts; "\\n" stands for a line break (in DialogTexts.txt too). Texts without a translation are
written as unfinished, so the pack shows them in English."""
import html
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
STRINGS = HERE.parent / "strings"

LANGUAGES = {
    "Chinese_S": "zh_CN", "Chinese_T": "zh_TW", "French": "fr_FR", "German": "de_DE",
    "Hungarian": "hu_HU", "Italian": "it_IT", "Japanese": "ja_JP", "Korean": "ko_KR",
    "Polish": "pl_PL", "Russian": "ru_RU", "Spanish": "es_ES",
}


def c_unescape(text):
    def repl(m):
        e = m.group(1)
        if e == "n":
            return "\n"
        if e.startswith("u"):
            return chr(int(e[1:], 16))
        return e
    return re.sub(r'\\(u[0-9A-Fa-f]{4}|.)', repl, text)


def english_table():
    table = []
    for m in re.finditer(r'^\{(\d+), "((?:[^"\\]|\\.)*)"\},$', (STRINGS / "StringTable.inc").read_text(), re.M):
        table.append((m.group(1), c_unescape(m.group(2))))
    return table


def dialog_texts():
    lines = (STRINGS / "DialogTexts.txt").read_text(encoding="utf-8").splitlines()
    return [l.replace("\\n", "\n") for l in lines if l and not l.startswith("#")]


def translations(language):
    path = HERE / "texts" / f"{language}.txt"
    numbered, dialog = {}, {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#") or "\t" not in line:
                continue
            key, text = line.split("\t", 1)
            key, text = key.replace("\\n", "\n"), text.replace("\\n", "\n")
            if key.startswith("="):
                dialog[key[1:]] = text
            else:
                numbered[key] = text
    return numbered, dialog


def message(source, translation, comment=None):
    out = ["    <message>", f"        <source>{html.escape(source, quote=False)}</source>"]
    if comment:
        out.append(f"        <comment>{comment}</comment>")
    if translation is None:
        out.append('        <translation type="unfinished"></translation>')
    else:
        out.append(f"        <translation>{html.escape(translation, quote=False)}</translation>")
    out.append("    </message>")
    return out


def pack_text(language, code, table, dialogs):
    numbered, dialog = translations(language)
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f'<TS version="2.1" language="{code}">',
           "<context>", "    <name>StringTable</name>"]
    for number, english in table:
        out += message(english, numbered.get(number), number)
    out += ["</context>", "<context>", "    <name>Dialog</name>"]
    for english in dialogs:
        out += message(english, dialog.get(english))
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def write_pack(language, code, table, dialogs):
    (HERE / f"MQU_{language}.ts").write_text(pack_text(language, code, table, dialogs), encoding="utf-8")


def main():
    table, dialogs = english_table(), dialog_texts()
    for language, code in LANGUAGES.items():
        write_pack(language, code, table, dialogs)


if __name__ == "__main__":
    main()
