#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the cross-promotion tests.

Prints "PORT <n>" on its first line of output, then serves until its
standard input closes (the test that started it has ended) or it is stopped.

  GET /pic/<W>x<H>[/anything]  a PNG picture of that size (at most 2600 a side)
  GET /big/<W>x<H>             the header of a PNG of that size, no pixels
  GET /text                    200, a text that is not a picture
  GET /hold/<key>              held until /release/<key> (or 60 s), then a 64 x 48 PNG
  GET /release/<key>           lets the replies held under that key go
  GET /count                   {"<path>": number of GETs so far, ...}
  GET /app/<anything>          200, a plain page (a promoted app)
  anything else                404
"""
import json
import struct
import sys
import threading
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

counts = {}
counts_lock = threading.Lock()
holds = {}
holds_lock = threading.Lock()
pictures = {}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_header(w, h):
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))


def picture(w, h):
    """Sky over a green field with a sun and an orange frame: easy to check by eye.
    Rows are built from runs, so large pictures are made in a moment."""
    key = (w, h)
    if key in pictures:
        return pictures[key]
    frame, sun, field = bytes((0xFF, 0x8A, 0x3D)), bytes((0xFF, 0xD5, 0x4F)), bytes((0x5F, 0xAE, 0x3E))
    border = max(2, min(w, h) // 40)
    sun_x, sun_y, sun_r = w * 0.72, h * 0.3, max(4, min(w, h) * 0.12)
    inner = w - 2 * border
    rows = []
    for y in range(h):
        if y < border or y >= h - border or inner <= 0:
            rows.append(b"\x00" + frame * w)
            continue
        t = y / h
        fill = field if y >= h * 0.68 else bytes((int(0x8E + 0x71 * t * 0.5), int(0xD1 + 0x1F * t), 0xFC))
        line = bytearray(fill * inner)
        dy = y - sun_y
        if dy * dy <= sun_r * sun_r:
            half = (sun_r * sun_r - dy * dy) ** 0.5
            a = max(0, int(sun_x - half) - border)
            b = min(inner, int(sun_x + half) - border)
            if b > a:
                line[a * 3:b * 3] = sun * (b - a)
        rows.append(b"\x00" + frame * border + bytes(line) + frame * border)
    data = png_header(w, h) + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    pictures[key] = data
    return data


def size_of(part):
    w, h = part.split("x", 1)
    return int(w), int(h)


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send(self, code, body, kind):
        try:
            self.send_response(code)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up (a time-out test): nothing to tell

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with counts_lock:
            counts[path] = counts.get(path, 0) + 1
        parts = path.strip("/").split("/")
        try:
            if parts[0] == "pic" and len(parts) >= 2:
                w, h = size_of(parts[1].split(".")[0])
                if not (0 < w <= 2600 and 0 < h <= 2600):
                    raise ValueError
                return self.send(200, picture(w, h), "image/png")
            if parts[0] == "big" and len(parts) >= 2:
                w, h = size_of(parts[1].split(".")[0])
                return self.send(200, png_header(w, h) + b"\x00" * 64, "image/png")
        except ValueError:
            return self.send(400, b"bad size", "text/plain")
        if path == "/text":
            return self.send(200, b"<html>not a picture</html>", "text/html")
        if parts[0] in ("hold", "release"):
            key = "/".join(parts[1:])
            with holds_lock:
                gate = holds.setdefault(key, threading.Event())
            if parts[0] == "release":
                gate.set()
                return self.send(200, b"released", "text/plain")
            gate.wait(60)
            return self.send(200, picture(64, 48), "image/png")
        if path == "/count":
            with counts_lock:
                body = json.dumps(counts).encode()
            return self.send(200, body, "application/json")
        if parts[0] == "app":
            return self.send(200, b"<html>app</html>", "text/html")
        return self.send(404, b"not found", "text/plain")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    sys.stdin.read()  # until the test closes it or ends
    with holds_lock:
        for gate in holds.values():
            gate.set()
    server.shutdown()


if __name__ == "__main__":
    main()
