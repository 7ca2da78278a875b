#!/usr/bin/env python3
"""Make the question library's spoken recordings from its unit files.

Reads every unit file below lib2/que (en_cn, juzi, cizu), checks it against
the formats the games read, and writes each MP3 the file names into the
unit's recordings folder: English with the espeak-ng voice "en-us", Chinese
with its Mandarin voice, then lame to a small mono MP3.

Usage: make.py [--check] [--force] [--prune] [QUE_DIR]
  --check  only check the unit files and list missing recordings
  --force  remake recordings that already exist
  --prune  delete MP3s in a unit folder that no record names

Needs the Debian packages espeak-ng and lame (not installed by this script).
The MP3s are committed, so building and testing the app never need them.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_QUE = os.path.normpath(os.path.join(HERE, "..", "..", "lib2", "que"))
READINGS = os.path.join(HERE, "zh-readings.txt")

sys.path.insert(0, HERE)
from speech import EN_SPEED, EN_VOICE, ZH_SPEED, ZH_VOICE, missing_tools, speak  # noqa: E402

INITIALS = {"b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q",
            "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"}
UNIT_NAME = re.compile(r"^g([1-4])u([1-9][0-9]*)t([12])\.txt$")

TONE_MARKS = {}
for _base, _marks in {"a": "āáǎà", "e": "ēéěè", "i": "īíǐì", "o": "ōóǒò",
                      "u": "ūúǔù", "ü": "ǖǘǚǜ"}.items():
    for _tone, _mark in enumerate(_marks, 1):
        TONE_MARKS[_mark] = (_base, _tone)


class UnitError(Exception):
    pass


def numbered_pinyin(marked):
    """'zh-uāng' -> 'zhuang1'; a syllable without a mark gets tone 5."""
    out, tone = [], 5
    for ch in marked.replace("-", ""):
        if ch in TONE_MARKS:
            ch, tone = TONE_MARKS[ch]
        out.append("v" if ch == "ü" else ch)
    return "".join(out) + str(tone)


def read_text(path, problems):
    raw = open(path, "rb").read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        problems.append("no byte-order mark")
    text = raw.decode("utf-8-sig")
    if re.search(r"(?<!\r)\n", text) or re.search(r"\r(?!\n)", text):
        problems.append("a line end that is not CR LF")
    return text


def safe_name(name):
    return (name.endswith(".mp3") and "/" not in name and "\\" not in name
            and not name.startswith(".") and name == name.strip())


def load_readings():
    readings = {}
    if os.path.exists(READINGS):
        for line in open(READINGS, encoding="utf-8"):
            line = line.strip()
            if line and not line.startswith("#"):
                chinese, reading = line.split("|", 1)
                readings[chinese] = reading
    return readings


def word_unit(text, problems, readings):
    """Records as the word games read them; returns (file, voice, text) jobs."""
    jobs, english, chinese = [], set(), set()
    lines = [l for l in text.strip().split("\r\n") if l]
    for line in lines:
        f = line.strip().split("|")
        if len(f) < 3:
            problems.append(f"too few fields: {line!r}")
            continue
        en, cn, stem = f[0], f[1], f[2]
        if not re.fullmatch(r"[A-Za-z]+( [A-Za-z]+)*", en):
            problems.append(f"English must be letters and single spaces: {en!r}")
        if not re.fullmatch(r"[a-z]+", stem):
            problems.append(f"recording stem must be pinyin letters: {stem!r}")
        if en in english or cn in chinese:
            problems.append(f"repeated word or meaning: {line!r}")
        english.add(en)
        chinese.add(cn)
        if cn not in readings:
            problems.append(f"note: no reading for {cn!r}, spoken from characters")
        jobs.append((stem + ".mp3", ZH_VOICE, ZH_SPEED, readings.get(cn, cn)))
        jobs.append((en + ".mp3", EN_VOICE, EN_SPEED, en))
    if not 8 <= len(lines) <= 17:
        problems.append(f"{len(lines)} words; a word unit holds 8 to 17")
    return jobs


def sentence_unit(text, problems, _readings):
    jobs = []
    lines = [l for l in text.split("\r\n") if l]
    for line in lines:
        f = line.strip().split("|")
        if len(f) < 2:
            problems.append(f"too few fields: {line!r}")
            continue
        sentence, name = f[0], f[1]
        words = sentence.strip().split(" ")
        if not 3 <= len(words) <= 7 or "" in words:
            problems.append(f"a sentence has 3 to 7 words, single spaces: {sentence!r}")
        if name != sentence.rstrip(".?!") + ".mp3":
            problems.append(f"recording name is not the sentence: {line!r}")
        jobs.append((name, EN_VOICE, EN_SPEED, sentence))
    if not 9 <= len(lines) <= 11:
        problems.append(f"{len(lines)} sentences; a sentence unit holds 9 to 11")
    return jobs


def character_unit(text, problems, _readings):
    jobs, groups = [], []
    for piece in text.split("\r\n\r"):
        group = []
        for part in piece.strip().split("[$]"):
            if not part:
                continue
            f = part.strip().split("|")
            if len(f) < 4:
                problems.append(f"too few fields: {part!r}")
                continue
            pinyin, char, name = f[1], f[2], f[3]
            initial, _, final = pinyin.partition("-")
            if initial not in INITIALS or not final or "-" in final:
                problems.append(f"pinyin must be initial-final: {pinyin!r}")
            if len(char) != 1:
                problems.append(f"one character per record: {part!r}")
            if name != numbered_pinyin(pinyin) + ".mp3":
                problems.append(f"note: recording {name!r} is not named by its pinyin")
            group.append(part)
            jobs.append((name, ZH_VOICE, ZH_SPEED, numbered_pinyin(pinyin)))
        if group:
            groups.append(group)
    if len(groups) != 5 or any(len(g) != 4 for g in groups):
        problems.append(f"groups of {[len(g) for g in groups]}; a unit holds 5 groups of 4")
    return jobs


LIBRARIES = {"en_cn": word_unit, "juzi": sentence_unit, "cizu": character_unit}


def collect(que, readings):
    """All jobs as (mp3 path, voice, speed, text); raises UnitError on faults."""
    jobs, faults, units = {}, [], 0
    for lib, reader in LIBRARIES.items():
        folder = os.path.join(que, lib)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".txt"):
                continue
            path = os.path.join(folder, name)
            problems = []
            if not UNIT_NAME.match(name):
                problems.append("file name is not g<year>u<unit>t<term>.txt")
            unit_jobs = reader(read_text(path, problems), problems, readings)
            units += 1
            seen = {}
            for mp3, voice, speed, said in unit_jobs:
                if not safe_name(mp3):
                    problems.append(f"bad recording name {mp3!r}")
                    continue
                # Lower-cased, so that the unit also works on a folder that ignores case.
                if seen.get(mp3.lower(), said) != said:
                    problems.append(f"{mp3!r} names two different recordings")
                seen[mp3.lower()] = said
                jobs[os.path.join(folder, name[:-4], mp3)] = (voice, speed, said)
            for p in problems:
                line = f"{lib}/{name}: {p}"
                (print if p.startswith("note:") else faults.append)(line)
    if faults:
        raise UnitError("\n".join(faults))
    return jobs, units


def prune(que, jobs):
    for lib in LIBRARIES:
        for root, _dirs, files in os.walk(os.path.join(que, lib)):
            for f in files:
                path = os.path.join(root, f)
                if f.endswith(".mp3") and path not in jobs:
                    print(f"removing {os.path.relpath(path, que)}")
                    os.remove(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("que", nargs="?", default=DEFAULT_QUE)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--force", action="store_true")
    ap.add_argument("--prune", action="store_true")
    args = ap.parse_args()

    try:
        jobs, units = collect(args.que, load_readings())
    except UnitError as e:
        print(e, file=sys.stderr)
        return 1
    todo = {p: j for p, j in jobs.items() if args.force or not os.path.exists(p)}
    print(f"{units} unit files, {len(jobs)} recordings, {len(todo)} to make")
    if args.check:
        for p in sorted(todo):
            print(f"missing {os.path.relpath(p, args.que)}")
        return 0 if not todo else 3

    missing = missing_tools()
    if missing:
        print("needs the Debian packages espeak-ng and lame "
              f"(missing: {' '.join(missing)}; apt-get install espeak-ng lame)",
              file=sys.stderr)
        return 2
    voices = subprocess.run(["espeak-ng", "--voices=cmn"], capture_output=True,
                            text=True).stdout
    if todo and ZH_VOICE not in voices:
        print(f"espeak-ng has no voice {ZH_VOICE}", file=sys.stderr)
        return 2

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for fut in [pool.submit(speak, p, *j) for p, j in sorted(todo.items())]:
            fut.result()
    if args.prune:
        prune(args.que, jobs)
    size = sum(os.path.getsize(p) for p in jobs if os.path.exists(p))
    print(f"done; recordings take {size / 1024:.0f} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
