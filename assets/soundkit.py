"""Shared sound helpers of the asset scripts (assets/*/build.py).

Synthesised sounds build on tools/sounds/synth.py (mono, 22050 Hz, 16-bit
WAV): notes with a quick attack and a soft fall, silences, melodies, pitch
sweeps, mixes. Spoken recordings go through tools/recordings/speech.py
(espeak-ng and lame), the one speech helper; they are remade only when asked
(the scripts' --sounds) or when the file is missing.

`Sounds` writes a library's sound files into its folder and collects their
symbols in the order they were made.
"""
import os
import subprocess
import sys
import tempfile

_TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools")
sys.path.insert(0, os.path.join(_TOOLS, "sounds"))
sys.path.insert(0, os.path.join(_TOOLS, "recordings"))
import speech  # noqa: E402
from synth import RATE, note, sine, triangle, write  # noqa: E402,F401  (shared by the scripts)


def tone(freq, ms, level=0.4, fn=sine, attack=3):
    """A note with a 3 ms attack, the scripts' usual blip."""
    return note(freq, ms, fn, level, attack)


def silence(ms):
    return [0.0] * int(RATE * ms / 1000)


def melody(freqs, ms, fn=sine, level=0.14, attack=12):
    """Notes of ms each, one after another; a frequency of 0 is a rest."""
    out = []
    for f in freqs:
        out += note(f, ms, fn, level, attack) if f else silence(ms)
    return out


def sweep(f0, f1, ms, level=0.4, fn=sine):
    """A glide from f0 to f1 Hz, quick to rise and soft to fall."""
    n = int(RATE * ms / 1000)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += f / RATE
        env = min(1.0, i / 40) * (1 - i / n) ** 2
        out.append(level * env * fn(phase))
    return out


def mix(a, b):
    """Two sounds played together; the shorter is padded with silence."""
    n = max(len(a), len(b))
    return [x + y for x, y in zip(a + [0.0] * (n - len(a)), b + [0.0] * (n - len(b)))]


def length_ms(samples):
    return round(len(samples) * 1000 / RATE)


def encode_mp3(path, samples):
    """A synthesised sound as a small mono MP3, encoded as the recordings are."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "t.wav")
        write(wav, samples)
        subprocess.run(["lame", "--quiet", *speech.LAME_ARGS, wav, path], check=True)


class Sounds:
    """A library's sounds: files written into `folder`, named after the symbol
    ("frd.s_bg" is frd_s_bg.wav) unless a file name is given; `lengths` adds
    each WAV's length in ms to its symbol."""

    def __init__(self, folder, lengths=False):
        self.folder = folder
        self.lengths = lengths
        self.symbols = {}

    def _file(self, name, ext):
        return name.replace(".", "_") + ext

    def wav(self, name, samples, file=None):
        file = file or self._file(name, ".wav")
        write(os.path.join(self.folder, file), samples)
        self.symbols[name] = {"kind": "sound", "file": file}
        if self.lengths:
            self.symbols[name]["length"] = length_ms(samples)

    def mp3(self, name, make, remake):
        """An MP3 that make(path) writes, run only when remaking or missing."""
        file = self._file(name, ".mp3")
        path = os.path.join(self.folder, file)
        if remake or not os.path.exists(path):
            make(path)
        self.symbols[name] = {"kind": "sound", "file": file}

    def title(self, name, reading, remake):
        """A spoken Chinese title from its numbered pinyin ("jie1 gu3 tou5")."""
        self.mp3(name, lambda path: speech.speak_mandarin(path, reading), remake)

    def spoken(self, name, said, remake, voice=speech.EN_VOICE, speed=speech.EN_SPEED):
        """A spoken English word."""
        self.mp3(name, lambda path: speech.speak(path, voice, speed, said), remake)
