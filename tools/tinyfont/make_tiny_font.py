#!/usr/bin/env python3
"""Writes a TrueType font of three glyphs (.notdef, space, and a triangle for "A"), small enough to
check in as a test fixture and a fuzz seed: a face that lacks almost every character.
    python3 tools/tinyfont/make_tiny_font.py tests/content/data/tiny.ttf
"""
import struct
import sys

UPEM = 1000


def table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def triangle():
    xs, ys = [50, 300, 550], [0, 700, 0]
    out = struct.pack(">hhhhh", 1, 50, 0, 550, 700) + struct.pack(">H", 2) + struct.pack(">H", 0)
    out += bytes([1, 1, 1])
    prev = 0
    for x in xs:
        out += struct.pack(">h", x - prev)
        prev = x
    prev = 0
    for y in ys:
        out += struct.pack(">h", y - prev)
        prev = y
    return out + b"\0" * (len(out) % 2)


def cmap():
    segments = [(0x20, 0x20, 1 - 0x20), (0x41, 0x41, 2 - 0x41), (0xFFFF, 0xFFFF, 1)]
    n = len(segments)
    search = 2 * (1 << (n.bit_length() - 1))
    body = struct.pack(">HHHH", 2 * n, search, (n.bit_length() - 1), 2 * n - search)
    body += b"".join(struct.pack(">H", e) for _, e, _ in segments) + b"\0\0"
    body += b"".join(struct.pack(">H", s) for s, _, _ in segments)
    body += b"".join(struct.pack(">h", ((d + 0x8000) & 0xFFFF) - 0x8000) for _, _, d in segments)
    body += b"\0\0" * n
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def main(path):
    glyphs = [b"", b"", triangle()]
    glyf = b"".join(glyphs)
    offsets = [0]
    for g in glyphs:
        offsets.append(offsets[-1] + len(g))
    tables = {
        b"cmap": cmap(),
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B, UPEM, 0, 0,
                             0, 0, 600, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh Hhhh hhh hhhh hH".replace(" ", ""), 0x10000, 800, -200, 0, 600, 0, 0, 600,
                             1, 0, 0, 0, 0, 0, 0, 0, 3),
        b"hmtx": struct.pack(">HhHhHh", 500, 0, 300, 0, 600, 50),
        b"loca": b"".join(struct.pack(">H", o // 2) for o in offsets),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, 3, 3, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
    }
    tags = sorted(tables)
    n = len(tags)
    search = 16 * (1 << (n.bit_length() - 1))
    out = struct.pack(">IHHHH", 0x10000, n, search, n.bit_length() - 1, 16 * n - search)
    offset = 12 + 16 * n
    records, blobs = b"", b""
    for tag in tags:
        data = tables[tag]
        records += tag + struct.pack(">III", table_checksum(data), offset, len(data))
        padded = data + b"\0" * (-len(data) % 4)
        blobs += padded
        offset += len(padded)
    with open(path, "wb") as f:
        f.write(out + records + blobs)


if __name__ == "__main__":
    main(sys.argv[1])
