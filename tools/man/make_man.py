#!/usr/bin/env python3
"""Manual pages from one source each (resources/man/NAME.1.in).

The source is plain text with a few directives:
  @name NAME            the program; @summary TEXT its one-line purpose
  @section TITLE        starts a section; blank lines separate paragraphs
  @pre ... @end         a block shown as written (examples)
  @help ... @end        the program's --help text, as written; `check` compares it with the program

  make_man.py render SRC OUT        writes the roff page
  make_man.py check SRC PROGRAM     exits 1 (and shows the difference) when --help has moved on
  make_man.py sync SRC PROGRAM      copies the program's --help text into SRC
"""
import datetime
import difflib
import os
import re
import subprocess
import sys


def parse(path):
    meta, blocks = {}, []
    mode, lines = None, []
    with open(path, encoding="utf-8") as f:
        for raw in f.read().splitlines():
            if mode in ("pre", "help"):
                if raw == "@end":
                    blocks.append((mode, lines))
                    mode, lines = None, []
                else:
                    lines.append(raw)
                continue
            if raw.startswith("@name ") or raw.startswith("@summary "):
                key, _, value = raw[1:].partition(" ")
                meta[key] = value.strip()
            elif raw.startswith("@section "):
                blocks.append(("section", [raw[len("@section "):].strip()]))
            elif raw in ("@pre", "@help"):
                mode, lines = raw[1:], []
            else:
                blocks.append(("text", [raw]))
    if mode is not None:
        sys.exit(f"{path}: @{mode} without @end")
    if "name" not in meta or "summary" not in meta:
        sys.exit(f"{path}: @name and @summary are required")
    return meta, blocks


def help_text(blocks):
    found = [lines for kind, lines in blocks if kind == "help"]
    return "\n".join(found[0]) + "\n" if found else None


def escape(line):
    line = line.replace("\\", "\\e").replace("-", "\\-")
    if line.startswith((".", "'")):
        line = "\\&" + line
    return line


def render(meta, blocks):
    date = os.environ.get("SOURCE_DATE_EPOCH")
    when = datetime.datetime.fromtimestamp(int(date), datetime.timezone.utc) if date else None
    month = when.strftime("%B %Y") if when else ""
    out = [f'.TH "{meta["name"].upper()}" "1" "{month}" "Marlinq" "User Commands"',
           ".SH NAME", f'{escape(meta["name"])} \\- {escape(meta["summary"])}']
    paragraph_open = False
    for kind, lines in blocks:
        if kind == "section":
            out.append(f".SH {escape(lines[0].upper())}")
            paragraph_open = False
        elif kind == "text":
            if not lines[0].strip():
                paragraph_open = False
                continue
            if not paragraph_open:
                out.append(".PP")
                paragraph_open = True
            out.append(escape(lines[0]))
        else:
            out.append(".PP")
            out.append(".nf")
            out.extend(escape(line) if line else "" for line in lines)
            out.append(".fi")
            paragraph_open = False
    return "\n".join(out) + "\n"


def program_help(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([program, "--help"], capture_output=True, text=True, env=env, timeout=60)
    text = done.stdout
    # Programs that print their own path in the usage line print it as installed.
    text = text.replace(program, os.path.basename(program))
    return "\n".join(line.rstrip() for line in text.splitlines()) + "\n"


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("render", "check", "sync"):
        sys.exit(__doc__)
    verb, src, other = sys.argv[1], sys.argv[2], sys.argv[3]
    meta, blocks = parse(src)
    if verb == "render":
        with open(other, "w", encoding="utf-8") as f:
            f.write(render(meta, blocks))
        return 0
    actual = program_help(other)
    written = help_text(blocks)
    if verb == "check":
        if written == actual:
            return 0
        sys.stdout.writelines(difflib.unified_diff(
            (written or "").splitlines(True), actual.splitlines(True), src, other + " --help"))
        print(f"\n{src} is behind the program: run tools/man/make_man.py sync {src} {other}")
        return 1
    with open(src, encoding="utf-8") as f:
        source = f.read()
    block = "@help\n" + actual + "@end"
    if written is None:
        sys.exit(f"{src}: no @help block to sync")
    source = re.sub(r"^@help\n.*?^@end$", lambda _: block, source, count=1, flags=re.S | re.M)
    with open(src, "w", encoding="utf-8") as f:
        f.write(source)
    return 0


if __name__ == "__main__":
    sys.exit(main())
