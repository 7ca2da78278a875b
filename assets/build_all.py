#!/usr/bin/env python3
"""Regenerates every asset library and sound: runs each assets/<module>/build.py.

Run: python3 assets/build_all.py [--check] [--sounds]
  (none)    rewrites every library, the names lists the scripts write and the
            synthesised WAVs in place; the MP3s are kept (made only when missing)
  --sounds  also remakes every MP3: spoken recordings and encoded loops
            (the Debian packages espeak-ng and lame)
  --check   builds into a temporary folder instead, names every file that
            differs from the committed one, and exits 1 when any does; the
            source tree is not written. ctest runs this.

The check takes the committed MP3s as they are: they come from espeak-ng and
lame, whose output may change with their versions, and building and testing
do not install them. Everything else the scripts make is byte for byte the
same on every run, so it is compared in full. --check --sounds remakes and
compares the MP3s too (Debian 12's espeak-ng 1.51 and lame 3.100 remake the
committed ones exactly).
"""
import argparse
import concurrent.futures
import difflib
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
# What the scripts write on every run; everything else in assets/ is their input.
MADE = (".lib.json", ".names", ".wav")
# Kinds of file that only the scripts make: one committed and not made is stale
# (a names list may also be written by hand).
ONLY_MADE = (".lib.json", ".wav")
SOUNDS = (".mp3",)  # made too with --sounds


def scripts(assets):
    return sorted(os.path.join(assets, d, "build.py") for d in os.listdir(assets)
                  if os.path.isfile(os.path.join(assets, d, "build.py")))


def run_all(assets, args):
    """Runs every script of `assets` (they write disjoint files); True when all succeed."""
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")

    def run(script):
        return subprocess.run([sys.executable, "-B", script, *args], cwd=os.path.dirname(assets), env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    ok = True
    todo = scripts(assets)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for script, done in zip(todo, pool.map(run, todo)):
            name = os.path.relpath(script, os.path.dirname(assets))
            if done.stdout:
                print("%s:\n%s" % (name, done.stdout.rstrip()))
            if done.returncode:
                print("%s failed (exit %d)" % (name, done.returncode))
                ok = False
    return ok


def files(top):
    out = set()
    for d, dirs, names in os.walk(top):
        dirs[:] = [x for x in dirs if x != "__pycache__"]
        out.update(os.path.relpath(os.path.join(d, n), top) for n in names)
    return out


def show_diff(committed, made):
    """The first lines of a library's or a names list's difference."""
    with open(committed, encoding="utf-8") as a, open(made, encoding="utf-8") as b:
        lines = list(difflib.unified_diff(a.readlines(), b.readlines(), "committed", "made", n=1))
    for line in lines[:12]:
        print("    " + line.rstrip("\n"))
    if len(lines) > 12:
        print("    ...")


def check(sounds):
    """Builds a copy of assets/ in a temporary folder and compares it with the committed one."""
    made_kinds, only_made = (MADE + SOUNDS, ONLY_MADE + SOUNDS) if sounds else (MADE, ONLY_MADE)
    with tempfile.TemporaryDirectory(prefix="kelvara-assets-") as tmp:
        # The scripts read beside assets/ (tools/sounds, the games' sources): the
        # copy's neighbours are the real ones, which the scripts only read.
        for entry in os.listdir(ROOT):
            if entry != "assets":
                os.symlink(os.path.join(ROOT, entry), os.path.join(tmp, entry))
        copy = os.path.join(tmp, "assets")
        committed = files(HERE)
        inputs = {f for f in committed if not f.endswith(made_kinds)}
        for f in inputs:
            os.makedirs(os.path.dirname(os.path.join(copy, f)), exist_ok=True)
            shutil.copy2(os.path.join(HERE, f), os.path.join(copy, f))
        if not run_all(copy, ["--sounds"] if sounds else []):
            return 1
        made = files(copy) - inputs
        built = {os.path.dirname(os.path.relpath(s, copy)) for s in scripts(copy)}
        faults = 0
        for f in sorted(made | {f for f in committed if f.endswith(only_made) and os.path.dirname(f) in built}):
            where = os.path.join("assets", f)
            if f not in committed:
                print("%s: made by the scripts, not committed" % where)
            elif f not in made:
                print("%s: committed, no script makes it" % where)
            elif not filecmp.cmp(os.path.join(HERE, f), os.path.join(copy, f), shallow=False):
                print("%s: differs from what the scripts make" % where)
                if f.endswith((".lib.json", ".names")):
                    show_diff(os.path.join(HERE, f), os.path.join(copy, f))
            else:
                continue
            faults += 1
        # An input a script wrote over (a committed MP3 remade without --sounds, say).
        for f in sorted(inputs):
            if not filecmp.cmp(os.path.join(HERE, f), os.path.join(copy, f), shallow=False):
                print("assets/%s: rewritten by a script" % f)
                faults += 1
        if faults:
            print("%d file(s) differ: run python3 assets/build_all.py and commit the result" % faults)
            return 1
        print("every file the scripts make is the committed one (%d files)" % len(made))
        return 0


def main():
    parser = argparse.ArgumentParser(description="Regenerates every asset library and sound.")
    parser.add_argument("--sounds", action="store_true", help="also remake the MP3s (espeak-ng and lame)")
    parser.add_argument("--check", action="store_true", help="compare a fresh build with the committed files")
    opts = parser.parse_args()
    if opts.sounds:
        missing = [t for t in ("espeak-ng", "lame") if not shutil.which(t)]
        if missing:
            print("--sounds needs the Debian packages: " + " ".join(missing))
            return 1
    if opts.check:
        return check(opts.sounds)
    return 0 if run_all(HERE, ["--sounds"] if opts.sounds else []) else 1


if __name__ == "__main__":
    sys.exit(main())
