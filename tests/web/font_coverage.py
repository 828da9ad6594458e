#!/usr/bin/env python3
"""Every character the game writes has a glyph in the fonts the browser build ships.

The page's fonts are cut down to the characters of the game's texts at build time; this reads
them back out of the built package (quillory.data, placed by the file list in quillory.js),
reads each font's character map itself, and checks it against the texts read afresh: every
character of the language files, of every string in the game's and the engine's sources (the
quotations among them), and the printable ASCII a keyboard types.

    font_coverage.py SOURCE_DIR SITE_DIR      (exit status 1 and the missing characters if any)
"""
import json
import os
import re
import struct
import sys

FONTS = ("/assets/fonts/DejaVuSans.ttf", "/assets/fonts/DejaVuSans-Bold.ttf")
# A C++ string literal (no raw strings in the game's sources), and its escapes.
LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|.)")


def packaged_files(site):
    """{path in the page's file system: bytes} for the files quillory.data carries."""
    with open(os.path.join(site, "quillory.js"), encoding="utf-8") as f:
        script = f.read()
    match = re.search(r'loadPackage\((\{"files":.*?\})\);?\s*\}', script, re.S)
    if not match:
        raise SystemExit("font_coverage: no file list in quillory.js")
    listing = json.loads(match.group(1))
    with open(os.path.join(site, "quillory.data"), "rb") as f:
        data = f.read()
    # The packager writes a round offset as a float now and then ("end": 83000.0).
    return {e["filename"]: data[int(e["start"]):int(e["end"])] for e in listing["files"]}


def character_map(font):
    """The code points a TrueType font maps to a glyph other than .notdef (cmap 4 and 12)."""
    tables = {}
    count = struct.unpack(">H", font[4:6])[0]
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i])
        tables[tag] = font[offset:offset + length]
    cmap = tables[b"cmap"]
    found = set()
    for i in range(struct.unpack(">H", cmap[2:4])[0]):
        _, _, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        sub = cmap[offset:]
        form = struct.unpack(">H", sub[:2])[0]
        if form == 4:
            segments = struct.unpack(">H", sub[6:8])[0] // 2
            ends = struct.unpack(">%dH" % segments, sub[14:14 + 2 * segments])
            base = 16 + 2 * segments
            starts = struct.unpack(">%dH" % segments, sub[base:base + 2 * segments])
            deltas = struct.unpack(">%dh" % segments,
                                   sub[base + 2 * segments:base + 4 * segments])
            range_at = base + 4 * segments
            offsets = struct.unpack(">%dH" % segments, sub[range_at:range_at + 2 * segments])
            for s in range(segments):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if offsets[s] == 0:
                        glyph = (c + deltas[s]) & 0xFFFF
                    else:
                        at = range_at + 2 * s + offsets[s] + 2 * (c - starts[s])
                        glyph = struct.unpack(">H", sub[at:at + 2])[0]
                        glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                    if glyph:
                        found.add(c)
        elif form == 12:
            groups = struct.unpack(">I", sub[12:16])[0]
            for g in range(groups):
                first, last, glyph = struct.unpack(">III", sub[16 + 12 * g:28 + 12 * g])
                found.update(c for c in range(first, last + 1) if glyph + c - first)
    return found


def unescape(literal):
    def one(m):
        e = m.group(1)
        if e[0] in "uU":
            return chr(int(e[1:], 16))
        if e[0] == "x":
            return chr(int(e[1:], 16)) if int(e[1:], 16) < 0x80 else ""  # a byte, not a letter
        return {"n": "\n", "t": "\t"}.get(e, e)
    return ESCAPE.sub(one, literal)


def texts(root):
    """(where, text) for every text the game can draw."""
    yield "printable ASCII", "".join(chr(c) for c in range(0x20, 0x7F))
    languages = os.path.join(root, "assets", "Languages")
    for name in sorted(os.listdir(languages)):
        if name.endswith(".txt"):
            with open(os.path.join(languages, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    yield "%s:%d" % (name, number), line.rstrip("\n")
    for folder in ("engine", "game", "app"):
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                file = os.path.join(path, name)
                with open(file, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        if line.lstrip().startswith(("//", "#include")):
                            continue
                        for literal in LITERAL.findall(line):
                            yield "%s:%d" % (os.path.relpath(file, root), number), \
                                unescape(literal)


def missing(root, fonts):
    """[(font, character, where)] for each character of a text some font has no glyph for."""
    maps = {name: character_map(data) for name, data in fonts.items()}
    gaps, seen = [], set()
    for where, text in texts(root):
        for c in text:
            if ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0:
                continue  # line breaks and other control characters are not drawn
            for name, covered in maps.items():
                if ord(c) not in covered and (name, c) not in seen:
                    seen.add((name, c))
                    gaps.append((name, c, where))
    return gaps


def check(root, site):
    """The missing characters of the fonts in the built page, as lines of text (none: all there)."""
    files = packaged_files(site)
    absent = [f for f in FONTS if f not in files]
    if absent:
        return ["not in quillory.data: " + ", ".join(absent)]
    return ["%s has no U+%04X %r (%s)" % (font, ord(c), c, where)
            for font, c, where in missing(root, {f: files[f] for f in FONTS})]


def main():
    root, site = sys.argv[1], sys.argv[2]
    problems = check(root, site)
    for line in problems:
        print("font_coverage: " + line)
    if problems:
        return 1
    print("font_coverage: every character of the game's texts is in both fonts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
