#!/usr/bin/env python3
"""Synthesises the short interface sounds of the demo library.

Mono, 22050 Hz, 16-bit WAV; sine and triangle blips under 150 ms, each with a
quick attack and a smooth decay so they click softly instead of popping.
Run from anywhere: python3 tools/sounds/synth.py [OUT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def sine(phase):
    return math.sin(2 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def note(freq, ms, wave_fn, level=0.5, attack_ms=4):
    n = int(RATE * ms / 1000)
    a = max(1, int(RATE * attack_ms / 1000))
    out = []
    for i in range(n):
        env = min(1.0, i / a) * (1 - i / n) ** 2  # fast rise, soft fall to silence
        out.append(level * env * wave_fn(freq * i / RATE))
    return out


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "demo")
    # A click: a short high sine blip.
    write(os.path.join(out, "demo_click.wav"), note(1320, 60, sine, 0.45, 2))
    # Right: a rising two-note triangle chime (E6 then A6), 140 ms in all.
    write(os.path.join(out, "demo_right.wav"), note(1318.5, 60, triangle, 0.35) + note(1760, 80, triangle, 0.35))


if __name__ == "__main__":
    main()
