#!/usr/bin/env python3
"""Writes the small PNG tile of the demo library (a sandy tile with a shell
pattern), using only the standard library. python3 tools/libcheck/demo_png.py [OUT]"""
import os
import struct
import sys
import zlib

W = H = 64
SAND, DOT, EDGE = (0xF6, 0xE3, 0xA1), (0xE0, 0xA0, 0x40), (0xD9, 0xC0, 0x7A)


def pixel(x, y):
    if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
        return EDGE + (255,)
    for cx, cy in ((16, 16), (48, 16), (32, 32), (16, 48), (48, 48)):
        if (x - cx) ** 2 + (y - cy) ** 2 <= 25:
            return DOT + (255,)
    return SAND + (255,)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "demo", "demo_tile.png")
    rows = b"".join(b"\0" + bytes(c for x in range(W) for c in pixel(x, y)) for y in range(H))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
