#!/usr/bin/env python3
"""Serves the web version on a loopback address, for development: python3 serve.py BUILD-WEB [--port N].

It serves BUILD-WEB/site as scripts/web/nginx.conf does: the precompressed .br or .gz copy
when the browser takes it, hashed names cached for good, the rest with no-cache. Only files
inside the site are served. --port 0 picks a free port. The address to open is printed as
the first line: "serving http://127.0.0.1:8080/".
"""
import argparse
import functools
import http.server
import os
import posixpath
import re
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "application/javascript", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".png": "image/png", ".ico": "image/x-icon",
         ".ogg": "audio/ogg", ".wav": "audio/wav", ".txt": "text/plain; charset=utf-8", ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")


class SiteHandler(http.server.BaseHTTPRequestHandler):
    def __init__(self, *args, site, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def file_of(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        name = posixpath.normpath(path).lstrip("/") or "index.html"
        if name.startswith(".") or "/." in name or name.endswith((".gz", ".br")):
            return None, None
        full = os.path.join(self.site, *name.split("/"))
        return (name, full) if os.path.isfile(full) else (None, None)

    def answer(self, send_body):
        name, full = self.file_of()
        if not name:
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = None
        for suffix, token in ((".br", "br"), (".gz", "gzip")):
            if token in accepted and os.path.isfile(full + suffix):
                full, encoding = full + suffix, token
                break
        with open(full, "rb") as handle:
            body = handle.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if HASHED.search(name) else "no-cache")
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="serve the web version on a loopback address")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    site = os.path.abspath(os.path.join(args.folder, "site"))
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"{args.folder} holds no web version: run bash scripts/setup.sh web")
    handler = functools.partial(SiteHandler, site=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
