#!/usr/bin/env python3
"""The package's documents, made at build time.

    package_docs.py man BINARY SUMMARY OUT.6.gz   the manual page, from BINARY --help
    package_docs.py gzip IN OUT.gz                 IN compressed as Debian wants it

Both write gzip at the highest level without a time stamp, so a build is reproducible.
"""
import gzip
import re
import subprocess
import sys


def write_gz(path, data):
    with open(path, "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))


def roff(text):
    """Text as roff sees it: backslashes and hyphens escaped, no control character at the start."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def man_page(binary, summary):
    def run(arg):
        return subprocess.run([binary, arg], stdout=subprocess.PIPE, text=True, check=True).stdout

    help_text = run("--help")
    version = run("--version").split()[-1]
    options = []  # (option, [text lines])
    notes = []
    for line in help_text.splitlines()[1:]:
        if not line.strip():
            if options:
                options.append(None)  # the options end at their first blank line after them
            continue
        # "  --option ARG   text": one argument word after a single space, then the text.
        match = re.match(r"^  (-[\w-]+(?: [^\s-]\S*)?(?:, -[\w-]+)*)(?:\s+(\S.*))?$", line)
        if match and (not options or options[-1] is not None):
            options.append((match.group(1), [match.group(2)] if match.group(2) else []))
        elif options and options[-1] is not None and line.startswith(" " * 6):
            options[-1][1].append(line.strip())
        else:
            notes.append(line.strip())
    options = [o for o in options if o is not None]

    out = [
        '.TH QUILLORY 6 "" "quillory %s" "Games"' % version,
        ".SH NAME",
        "quillory \\- " + roff(summary),
        ".SH SYNOPSIS",
        ".B quillory",
        "[\\fIoptions\\fR]",
        ".SH DESCRIPTION",
        "The Quillory is a patience game: the Thing in the middle of the screen grows one stage",
        "for every calendar day the player comes back and presses evolve.",
        "It opens in a portrait window; the mouse is the finger and Escape goes back.",
        ".SH OPTIONS",
    ]
    for option, text in options:
        # "--save-dir DIR": the option in bold, its argument in italics; "--help, --version".
        words = []
        for part in option.split(", "):
            name, _, argument = part.partition(" ")
            words.append("\\fB" + roff(name) + "\\fR" +
                         (" \\fI" + roff(argument) + "\\fR" if argument else ""))
        out.append(".TP")
        out.append(", ".join(words))
        out.append(roff(" ".join(text)) if text else "Print this and exit.")
    if notes:
        out.append(".SH NOTES")
        out.append(roff(" ".join(notes)))
    out += [
        ".SH FILES",
        ".TP",
        ".I /usr/share/quillory/assets",
        "The game's pictures, texts and sounds.",
        ".SH SEE ALSO",
        "\\fBquillory \\-\\-help\\-script\\fR lists the commands of the headless script driver.",
    ]
    return ("\n".join(out) + "\n").encode("utf-8")


def main(argv):
    if len(argv) == 5 and argv[1] == "man":
        write_gz(argv[4], man_page(argv[2], argv[3]))
    elif len(argv) == 4 and argv[1] == "gzip":
        with open(argv[2], "rb") as f:
            write_gz(argv[3], f.read())
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
