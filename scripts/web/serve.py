#!/usr/bin/env python3
"""Serves the web version on a loopback address: python3 serve.py BUILD-WEB [--port N].

Only the files at the top of the folder are served (the page, the program, its data and the
font's licence), never the build tree beside them. --port 0 picks a free port. The address
to open is printed as the first line: "serving http://127.0.0.1:8080/".
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        path = os.path.join(self.directory, name)
        if "/" in name or name.startswith(".") or not os.path.isfile(path):
            self.send_error(404)
            return None
        self.path = "/" + name
        return super().send_head()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="serve the web version on a loopback address")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"{args.folder} holds no web version: run bash scripts/setup.sh web")
    handler = functools.partial(PageHandler, directory=os.path.abspath(args.folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
