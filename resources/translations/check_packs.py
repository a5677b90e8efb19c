#!/usr/bin/env python3
"""Checks the language packs: every pack translates every numbered text and every dialog text, keeps
each text's placeholders ("%d", "%s", "%@", "%1" …) and the shape of ";" choice lists, and its
MQU_<Language>.ts is what make_ts.py builds from the texts files.

Usage: check_packs.py [LANGUAGE…]      (default: every language; exit 1 with one line per fault)
       check_packs.py --missing LANGUAGE   (the untranslated texts of one language, as texts-file lines)"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_ts  # noqa: E402

# printf conversions in order (their order is their meaning); Qt's %1…%99 in any order.
PRINTF = re.compile(r"%(?:%|[-+#0]*\d*(?:\.\d+)?(?:hh|h|ll|l)?[diouxXcsfFeEgGp@])")
QT_ARG = re.compile(r"%\d{1,2}(?!\d)")


def printf_of(text):
    return [m for m in PRINTF.findall(text) if m != "%%"]


def faults_of(language, table, dialogs):
    numbered, dialog = make_ts.translations(language)
    faults = []
    items = [(f"{n}", english, numbered.get(n)) for n, english in table]
    items += [(f"={english}", english, dialog.get(english)) for english in dialogs]
    for key, english, text in items:
        where = f"{language} {key.splitlines()[0][:60]!r}"
        if text is None or not text.strip():
            faults.append(f"{where}: no translation")
            continue
        if printf_of(english) != printf_of(text):
            faults.append(f"{where}: placeholders {printf_of(english)} became {printf_of(text)}")
        if sorted(QT_ARG.findall(english)) != sorted(QT_ARG.findall(text)):
            faults.append(f"{where}: arguments {QT_ARG.findall(english)} became {QT_ARG.findall(text)}")
        if ";" in english and english.count(";") != text.count(";"):
            faults.append(f"{where}: a list of {english.count(';') + 1} entries became {text.count(';') + 1}")
    known = {n for n, _ in table}
    faults += [f"{language} {n}: no such numbered text" for n in numbered if n not in known]
    faults += [f"{language} ={d[:60]!r}: no such dialog text" for d in dialog if d not in set(dialogs)]
    return faults


def missing_lines(language, table, dialogs):
    numbered, dialog = make_ts.translations(language)
    esc = lambda s: s.replace("\n", "\\n")  # noqa: E731
    lines = [f"{n}\t{esc(e)}" for n, e in table if n not in numbered]
    lines += [f"={esc(d)}\t{esc(d)}" for d in dialogs if d not in dialog]
    return lines


def main(argv):
    table, dialogs = make_ts.english_table(), make_ts.dialog_texts()
    if argv[:1] == ["--missing"]:
        print("\n".join(missing_lines(argv[1], table, dialogs)))
        return 0
    languages = argv or list(make_ts.LANGUAGES)
    faults = []
    for language in languages:
        if language not in make_ts.LANGUAGES:
            faults.append(f"{language}: no such language")
            continue
        faults += faults_of(language, table, dialogs)
        built = make_ts.pack_text(language, make_ts.LANGUAGES[language], table, dialogs)
        ts = make_ts.HERE / f"MQU_{language}.ts"
        if not ts.exists() or ts.read_text(encoding="utf-8") != built:
            faults.append(f"{language}: {ts.name} is not what make_ts.py builds (run make_ts.py)")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
