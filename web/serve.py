#!/usr/bin/env python3
"""Serves the built page on this machine only, sending the precompressed copy of a file
(FILE.br or FILE.gz, from web/compress_site.py) to a browser that accepts its encoding.

    serve.py SITE_DIR [PORT]        (127.0.0.1; port 8000 unless given)
"""
import email.utils
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".data": "application/octet-stream", ".js": "text/javascript",
         ".html": "text/html; charset=utf-8", ".svg": "image/svg+xml"}
# The encodings the server has copies in, the preferred first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        refused = any(f.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000")
                      for f in fields[1:])
        if name and not refused:
            allowed.add(name)
    return allowed


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """SimpleHTTPRequestHandler over one folder, with the precompressed copies and the types
    the page needs; every answer is checked again by the browser (no-cache), so a new build
    shows at the next load."""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".gz", ".br")):
            self.send_error(404, "File not found")
            return None
        allowed = accepted(self.headers.get("Accept-Encoding"))
        encoding, sent = None, path
        for name, ending in ENCODINGS:
            if name in allowed and os.path.isfile(path + ending) and \
                    os.path.getmtime(path + ending) >= os.path.getmtime(path):
                encoding, sent = name, path + ending
                break
        f = open(sent, "rb")
        try:
            stat = os.fstat(f.fileno())
            modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
            since = self.headers.get("If-Modified-Since")
            if since and since == modified:
                self.send_response(304)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                f.close()
                return None
            self.send_response(200)
            ext = os.path.splitext(path)[1]
            self.send_header("Content-Type", TYPES.get(ext) or self.guess_type(path))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", modified)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise


def server(site, port=0, quiet=False):
    """A threading server for SITE on 127.0.0.1 (port 0: any free one)."""
    class Handler(SiteHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        def log_message(self, *args):
            if not quiet:
                super().log_message(*args)

    return http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    httpd = server(site, port)
    print("serving %s on http://127.0.0.1:%d/" % (site, httpd.server_address[1]), flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
