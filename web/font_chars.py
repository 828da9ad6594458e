#!/usr/bin/env python3
"""The characters the game can put on the screen, for the browser build's cut-down fonts.

Every printable ASCII character (the digits and whatever a keyboard types into a field), every
character of the language texts, and every character the game's own sources write (the
quotations and the engine's ellipsis among them, \\u escapes decoded). Read afresh at each build,
so a new text brings its letters along.

    font_chars.py SOURCE_DIR OUT_FILE     writes the characters as U+XXXX lines for pyftsubset
"""
import os
import re
import sys

# What the game's texts are read from: the language files whole, and the C++ sources.
TEXT_DIRS = ["assets/Languages"]
SOURCE_DIRS = ["engine", "game", "app"]
SOURCE_ENDINGS = (".cpp", ".h")

ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def files(root, folders, endings):
    for folder in folders:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(endings):
                    yield os.path.join(path, name)


def characters(root):
    """The set of characters the game can draw, read from the tree at ROOT."""
    found = {chr(c) for c in range(0x20, 0x7F)}
    paths = list(files(root, TEXT_DIRS, (".txt",))) + list(files(root, SOURCE_DIRS, SOURCE_ENDINGS))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found.update(text)
        for short, long in ESCAPE.findall(text):
            found.add(chr(int(short or long, 16)))
    # Line breaks and tabs are layout, not glyphs; nor are the other control characters.
    return {c for c in found if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0}


def main():
    root, out = sys.argv[1], sys.argv[2]
    chars = sorted(characters(root))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="ascii") as f:
        f.write("".join("U+%04X\n" % ord(c) for c in chars))
    print("font_chars: %d characters" % len(chars))


if __name__ == "__main__":
    main()
