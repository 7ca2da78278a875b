#!/usr/bin/env python3
"""Writes the PNG and JPEG seeds of the png, jpeg and picture targets from the
project's demo tile (assets/demo/demo_tile.png), shrunk to 16x16: the PNG colour
types and depths libpng reads (palette, grey, 16-bit, interlaced) and the JPEG
kinds libturbojpeg writes (4:2:0, 4:2:2, 4:4:4, grey, progressive).
Run from anywhere: python3 fuzz/make_picture_seeds.py"""
import ctypes
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SIDE = 16


def read_rgba(path):
    data = open(path, 'rb').read()
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, lace = struct.unpack('>IIBBBBB', body)
            assert (depth, ctype, lace) == (8, 6, 0), 'the tile is 8-bit RGBA, not interlaced'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def shrink(w, h, rows):
    sx, sy = w // SIDE, h // SIDE
    return [[tuple(rows[y * sy][x * sx * 4:x * sx * 4 + 4]) for x in range(SIDE)] for y in range(SIDE)]


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def png(depth, ctype, lines, interlace=0, extra=b''):
    # lines: the bytes of each row, unfiltered; Adam7 passes when interlaced.
    raw = b''.join(b'\0' + bytes(l) for l in lines)
    head = struct.pack('>IIBBBBB', SIDE, SIDE, depth, ctype, 0, 0, interlace)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + extra + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def adam7(px, pixel):
    passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    lines = []
    for x0, y0, dx, dy in passes:
        for y in range(y0, SIDE, dy):
            lines.append(b''.join(pixel(px[y][x]) for x in range(x0, SIDE, dx)))
    return lines


def grey(p):
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) // 100


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, 'corpus', folder), exist_ok=True)
    with open(os.path.join(HERE, 'corpus', folder, name), 'wb') as f:
        f.write(data)


def pngs(px):
    out = {}
    out['rgba8.png'] = png(8, 6, [b''.join(bytes(p) for p in row) for row in px])
    out['rgb16.png'] = png(16, 2, [b''.join(bytes([c, c]) for p in row for c in p[:3]) for row in px])
    out['grey8.png'] = png(8, 0, [bytes(grey(p) for p in row) for row in px])
    out['greyalpha8.png'] = png(8, 4, [b''.join(bytes([grey(p), p[3]]) for p in row) for row in px])
    # A 1-bit grey picture, eight pixels a byte.
    out['grey1.png'] = png(1, 0, [bytes(sum((grey(row[x + i]) > 160) << (7 - i) for i in range(8))
                                        for x in range(0, SIDE, 8)) for row in px])
    colours = sorted({p for row in px for p in row})[:256]
    index = {c: i for i, c in enumerate(colours)}
    plte = chunk(b'PLTE', b''.join(bytes(c[:3]) for c in colours))
    trns = chunk(b'tRNS', bytes(c[3] for c in colours))
    nearest = lambda p: index.get(p, 0)
    out['palette8.png'] = png(8, 3, [bytes(nearest(p) for p in row) for row in px], extra=plte + trns)
    out['rgba8_interlaced.png'] = png(8, 6, adam7(px, bytes), interlace=1)
    return out


def jpegs(px):
    tj = ctypes.CDLL('libturbojpeg.so.0')
    tj.tjInitCompress.restype = ctypes.c_void_p
    tj.tjCompress2.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                               ctypes.c_int, ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte)),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int, ctypes.c_int, ctypes.c_int]
    tj.tjDestroy.argtypes = [ctypes.c_void_p]
    tj.tjFree.argtypes = [ctypes.c_void_p]
    TJPF_RGB, TJPF_GRAY = 0, 6
    TJSAMP_444, TJSAMP_422, TJSAMP_420, TJSAMP_GRAY = 0, 1, 2, 3
    TJFLAG_PROGRESSIVE = 16384
    rgb = b''.join(bytes(p[:3]) for row in px for p in row)
    gr = bytes(grey(p) for row in px for p in row)
    kinds = {'420.jpg': (rgb, TJPF_RGB, 3, TJSAMP_420, 75, 0), '422.jpg': (rgb, TJPF_RGB, 3, TJSAMP_422, 80, 0),
             '444.jpg': (rgb, TJPF_RGB, 3, TJSAMP_444, 95, 0), 'grey.jpg': (gr, TJPF_GRAY, 1, TJSAMP_GRAY, 75, 0),
             'progressive.jpg': (rgb, TJPF_RGB, 3, TJSAMP_420, 75, TJFLAG_PROGRESSIVE)}
    out = {}
    for name, (pixels, fmt, bpp, samp, quality, flags) in kinds.items():
        h = tj.tjInitCompress()
        buf, size = ctypes.POINTER(ctypes.c_ubyte)(), ctypes.c_ulong(0)
        if tj.tjCompress2(h, pixels, SIDE, SIDE * bpp, SIDE, fmt, ctypes.byref(buf), ctypes.byref(size),
                          samp, quality, flags) != 0:
            raise SystemExit('libturbojpeg could not write ' + name)
        out[name] = ctypes.string_at(buf, size.value)
        tj.tjFree(buf)
        tj.tjDestroy(h)
    return out


def main():
    px = shrink(*read_rgba(os.path.join(ROOT, 'assets', 'demo', 'demo_tile.png')))
    for name, data in pngs(px).items():
        write('png', name, data)
        write('picture', name, data)
    for name, data in jpegs(px).items():
        write('jpeg', name, data)
        write('picture', name, data)


if __name__ == '__main__':
    main()
