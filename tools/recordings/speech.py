"""Spoken recordings with espeak-ng and lame, shared by the question library's
recordings (make.py) and the games' spoken titles (assets/wordkit/build.py).

Chinese is spoken from numbered pinyin ("dan1 ci2") with the voice
"cmn-latn-pinyin": the plain "cmn" voice reads pinyin, and often characters,
with English sounds. `mandarin_problem` checks a text by its phonemes
(`espeak-ng -x`), so a wrong voice is found without listening.
"""

import os
import shutil
import subprocess
import tempfile

EN_VOICE, EN_SPEED = "en-us", "140"
ZH_VOICE, ZH_SPEED = "cmn-latn-pinyin", "130"
LAME_ARGS = ["-m", "m", "-b", "32", "--resample", "22.05"]


def missing_tools():
    """The Debian packages that speaking needs and this machine lacks."""
    return [t for t in ("espeak-ng", "lame") if not shutil.which(t)]


def phonemes(voice, text):
    """What espeak-ng would say, as its phoneme text; no sound is played."""
    return subprocess.run(["espeak-ng", "-q", "-x", "-v", voice, "--stdin"], input=text.encode("utf-8"),
                          capture_output=True, check=True).stdout.decode("utf-8").strip()


def mandarin_problem(text, voice=ZH_VOICE):
    """None when the voice reads the whole text as Mandarin, else why not."""
    said = phonemes(voice, text)
    if "(en)" in said:
        return f"{text!r} is read with English sounds: {said}"
    return None


def speak(mp3, voice, speed, said):
    """Writes `said` as a small mono MP3 at `mp3`, through a temporary file."""
    os.makedirs(os.path.dirname(mp3) or ".", exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "say.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", speed, "-w", wav, "--stdin"],
                       input=said.encode("utf-8"), check=True)
        part = os.path.join(tmp, "say.mp3")
        subprocess.run(["lame", "--quiet", *LAME_ARGS, wav, part], check=True)
        shutil.move(part, mp3)


def speak_mandarin(mp3, reading):
    """A Chinese recording from its numbered-pinyin reading, checked first."""
    problem = mandarin_problem(reading)
    if problem:
        raise ValueError(problem)
    speak(mp3, ZH_VOICE, ZH_SPEED, reading)
