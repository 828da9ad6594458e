#!/usr/bin/env python3
"""Writes FILE.gz (and FILE.br, given brotli) beside each file of the built page, so the server
sends the compressed copy to a browser that accepts it (web/serve.py). A copy newer than its file
is kept; copies whose file is gone are removed.

    compress_site.py SITE_DIR [BROTLI]
"""
import gzip
import os
import subprocess
import sys

ENCODED = (".gz", ".br")


def newer(copy, source):
    return os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(source)


def main():
    site = sys.argv[1]
    brotli = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            continue
        if name.endswith(ENCODED):
            if not os.path.exists(path[:-3]):
                os.remove(path)
            continue
        if not newer(path + ".gz", path):
            with open(path, "rb") as f:
                data = f.read()
            # mtime 0: the same build gives the same bytes.
            with open(path + ".gz", "wb") as f:
                f.write(gzip.compress(data, compresslevel=9, mtime=0))
        if brotli and not newer(path + ".br", path):
            subprocess.run([brotli, "--best", "--force", "--output=" + path + ".br", path],
                           check=True)
            # brotli gives its output the file's time in whole seconds, older than the file.
            os.utime(path + ".br")
        elif not brotli and os.path.exists(path + ".br"):
            os.remove(path + ".br")  # a copy from an older build would be sent stale


if __name__ == "__main__":
    main()
