#!/usr/bin/env python3
"""Writes the mosquito game's play art and sounds: mizzard_play.lib.json.

The play scene "mzd.scene_game" (meadow, counters, score holder, question box,
cow, four places "p1".."p4"), the mosquito with its four frames and their
animations, the insecticide, and the game's sounds (synthesised WAVs, mono
22050 Hz). The cover and end scene are in mzd.lib.json (assets/wordkit/build.py).
Run: python3 assets/mizzard/build.py
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import GREEN, PANEL, RED, TEXT, cloud, land, panel, sky, text, write_library  # noqa: E402
from soundkit import RATE, Sounds, melody, mix, tone, triangle  # noqa: E402

ACCENT = "#9CCC65"
DARK = "#558B2F"
GOLD = "#FFB300"
# Where the mosquitoes wait: a loose swarm across the middle of the meadow.
PLACES = [(140, 344), (375, 404), (649, 344), (884, 404)]
COW = (512, 604)  # the cow's back, where a mosquito bites

S = {}


def meadow():
    return [
        sky("#E6F4D7", "#C9E8F7"),
        {"name": "sun", "emoji": "☀️", "size": 84, "x": 960, "y": 132},
        cloud("cloud1", 250, 250, 100, 30, 0.75),
        cloud("cloud2", 800, 236, 80, 24, 0.7),
        {"name": "hills", "shape": {"path": "M 0 540 C 160 480 300 500 430 530 C 580 470 760 480 1024 520 L 1024 768 L 0 768 Z",
                                    "fill": "#B5DD8A", "stroke": "#8CC063", "strokeWidth": 3}},
        land("M 0 590 C 220 560 380 600 560 580 C 760 556 900 590 1024 576 L 1024 768 L 0 768 Z", name="grass"),
        {"name": "fence", "shape": [{"rect": [24 + 60 * i, 520, 14, 70], "fill": "#D7B98E", "stroke": "#A6845A", "strokeWidth": 3}
                                    for i in range(3)] + [{"rect": [14, 538, 150, 10], "fill": "#D7B98E", "stroke": "#A6845A", "strokeWidth": 2}]},
        {"name": "flower1", "emoji": "🌼", "size": 40, "x": 120, "y": 690},
        {"name": "flower2", "emoji": "🌷", "size": 44, "x": 850, "y": 680},
        {"name": "flower3", "emoji": "🌼", "size": 34, "x": 950, "y": 730},
        {"name": "bush", "emoji": "🌳", "size": 110, "x": 930, "y": 520},
    ]


def hud():
    def chip(x, mark, colour, label):
        return [
            {"name": label[0] + "_chip", "shape": panel(x, 10, 262, 56, 28, PANEL, colour, 4)},
            {"name": label[0] + "_mark", "shape": {"circle": [x + 30, 38, 19], "fill": colour}},
            {"name": label[0] + "_sign", "shape": mark(x + 30, 38)},
            {"name": label[0] + "_label", "text": text([x + 56, 22, 140, 34], label[1], 24, TEXT, "left", True)},
        ]

    def tick(cx, cy):
        return {"path": "M %d %d L %d %d L %d %d" % (cx - 9, cy, cx - 2, cy + 8, cx + 10, cy - 8),
                "stroke": "#FFFFFF", "strokeWidth": 5}

    def cross(cx, cy):
        return [{"line": [cx - 8, cy - 8, cx + 8, cy + 8], "stroke": "#FFFFFF", "strokeWidth": 5},
                {"line": [cx - 8, cy + 8, cx + 8, cy - 8], "stroke": "#FFFFFF", "strokeWidth": 5}]
    return ([{"name": "hud", "shape": {"rect": [0, 0, 1024, 76], "fill": DARK, "fillAlpha": 0.85}}]
            + chip(118, tick, GREEN, ("right", "答对 Right"))
            + chip(396, cross, RED, ("wrong", "答错 Wrong"))
            + [{"name": "score_label", "text": text([680, 20, 170, 36], "得分 Score", 26, "#FFFFFF", "right", True)},
               {"name": "score_mc", "symbol": "wk.holder", "x": 930, "y": 38},
               {"name": "right_mc", "symbol": "wk.holder", "x": 336, "y": 38},
               {"name": "wrong_mc", "symbol": "wk.holder", "x": 614, "y": 38}])


def que_box():
    S["mzd.que_word"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-260, -34, 520, 68], "词", 48, TEXT, bold=True, wrap=True)},
    ]}
    S["mzd.que_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 8, "shape": {"roundRect": [-290, -74, 580, 148, 28], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-290, -74, 580, 148, 28, PANEL, DARK, 5)},
        {"name": "hint_txt", "text": text([-270, -66, 540, 32], "它的英语是哪一个？ Which word is it?", 22, DARK, bold=True)},
        {"name": "word_txt", "symbol": "mzd.que_word", "y": 18},
    ]}


def cow():
    # Frame 1 calm; frames 2-30 the cry: the cow shakes, moos and sheds a tear.
    shake = [0, -6, 6, -6, 6, -4, 4, -3, 3, 0]
    body = [{"at": 1, "span": 1, "emoji": "🐄", "size": 150, "y": 58}]
    for i, r in enumerate(shake):
        key = {"at": 2 + i * 3, "y": 58, "rotation": r, "tween": True}
        if i == 0:
            key.update({"emoji": "🐄", "size": 150, "y": 58})
        body.append(key)
    body.append({"at": 30, "y": 58, "rotation": 0})
    S["mzd.cow"] = {"kind": "clip", "frames": 30, "layers": [
        {"name": "shade", "shape": {"ellipse": [0, 126, 90, 16], "fill": "#5FAE3E", "fillAlpha": 0.5}},
        {"name": "body", "keys": body},
        {"name": "tear", "keys": [
            {"at": 3, "emoji": "💧", "size": 30, "x": -58, "y": 56, "alpha": 1, "tween": True},
            {"at": 16, "x": -62, "y": 96, "alpha": 0.2},
            {"at": 17, "emoji": "💧", "size": 30, "x": -58, "y": 56, "alpha": 1, "tween": True},
            {"at": 30, "x": -62, "y": 96, "alpha": 0.2}]},
        {"name": "bubble", "keys": [{"at": 2, "shape": panel(-250, -64, 160, 56, 24, "#FFFFFF", RED, 4)}]},
        {"name": "moo_txt", "keys": [{"at": 2, "text": text([-250, -56, 160, 40], "哞～好痒！", 26, RED, bold=True)}]},
    ]}


def mosquito():
    bug = {"emoji": "🦟", "size": 84}
    S["mzd.mos_wait"] = {"kind": "clip", "frames": 16, "layers": [
        {"name": "bug", "keys": [dict(bug, at=1, tween=True), {"at": 9, "y": -9, "rotation": -4, "tween": True},
                                 {"at": 16, "y": 0, "rotation": 0}]},
    ]}
    jitter = [(0, 0), (3, -4), (-2, 2), (2, 3), (-3, -2), (1, 1)]
    S["mzd.mos_fly"] = {"kind": "clip", "frames": 6, "layers": [
        {"name": "buzz", "shape": [{"path": "M 40 -30 Q 54 -18 40 -6", "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.9},
                                   {"path": "M 52 -38 Q 70 -18 52 2", "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.7}]},
        {"name": "bug", "keys": [dict(bug, at=i + 1, span=1, x=dx, y=dy, rotation=dx * 2) for i, (dx, dy) in enumerate(jitter)]},
    ]}
    # Two dips of the sting into the cow's back, then a red bite mark; 24 frames.
    S["mzd.mos_bite"] = {"kind": "clip", "frames": 24, "layers": [
        {"name": "mark", "keys": [
            {"at": 6, "shape": {"circle": [0, 0, 10], "fill": RED, "fillAlpha": 0.8}, "x": -10, "y": 36,
             "scaleX": 0.4, "scaleY": 0.4, "tween": True},
            {"at": 24, "x": -10, "y": 36, "scaleX": 1.4, "scaleY": 1.4}]},
        {"name": "bug", "keys": [dict(bug, at=1, tween=True), {"at": 5, "y": 14, "rotation": -10, "tween": True},
                                 {"at": 9, "y": 0, "rotation": 0, "tween": True}, {"at": 13, "y": 14, "rotation": -10, "tween": True},
                                 {"at": 17, "y": 0, "rotation": 0}]},
        {"name": "ouch_txt", "keys": [{"at": 6, "text": text([20, -70, 80, 36], "叮！", 28, RED, bold=True)}]},
    ]}
    # Turns over and drops; the last frame is the dead mosquito lying still.
    S["mzd.mos_die"] = {"kind": "clip", "frames": 20, "layers": [
        {"name": "bug", "keys": [dict(bug, at=1, tween=True), {"at": 18, "y": 46, "rotation": 180, "alpha": 0.7}]},
        {"name": "dizzy", "keys": [{"at": 1, "span": 14, "emoji": "💫", "size": 44, "y": -50}]},
    ]}
    S["mzd.mos_word"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-102, -20, 204, 40], "word", 30, TEXT, bold=True)},
    ]}
    S["mzd.word_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 5, "shape": {"roundRect": [-108, 36, 216, 52, 18], "fill": "#00000022"}},
        {"name": "board", "shape": panel(-108, 36, 216, 52, 18, PANEL, DARK, 4)},
        {"name": "word_txt", "symbol": "mzd.mos_word", "y": 62},
    ]}
    # The chosen mark, shown by the code from the tap until the mosquito leaves
    # its place or dies: a golden halo pops up behind the bug and a golden rim
    # lights up round its word. It stops on its last frame.
    S["mzd.mos_chosen"] = {"kind": "clip", "frames": 6, "stops": [6], "layers": [
        {"name": "halo", "keys": [
            {"at": 1, "shape": {"circle": [0, 0, 62], "fill": {"radial": [[0, "#FFF59D", 1], [0.75, "#FFD54F", 1],
                                                                          [1, "#FFB300", 0]]}},
             "scaleX": 0.5, "scaleY": 0.5, "tween": True},
            {"at": 4, "scaleX": 1.15, "scaleY": 1.15, "tween": True},
            {"at": 6, "scaleX": 1, "scaleY": 1}]},
        {"name": "rim", "shape": {"roundRect": [-120, 25, 240, 74, 27], "fill": GOLD, "stroke": "#FFFFFF",
                                  "strokeWidth": 3}},
    ]}
    S["mzd.mosquito"] = {"kind": "clip", "frames": 4, "stops": [1, 2, 3, 4], "layers": [
        # A wide, invisible tap area over the mosquito and its word.
        {"name": "hit", "shape": {"roundRect": [-110, -56, 220, 148, 30], "fill": "#FFFFFF"}, "alpha": 0},
        {"name": "chosen", "symbol": "mzd.mos_chosen", "visible": False},
        {"name": "st_mc", "keys": [{"at": f, "symbol": s} for f, s in
                                   enumerate(["mzd.mos_wait", "mzd.mos_fly", "mzd.mos_bite", "mzd.mos_die"], start=1)]},
        {"name": "wordBox", "symbol": "mzd.word_box"},
    ]}


def insecticide():
    # A spray can up and to the left of the mosquito sends a cloud onto it; 24 frames.
    can = [{"roundRect": [-20, -40, 40, 80, 10], "fill": RED, "stroke": "#B23A33", "strokeWidth": 3},
           {"rect": [-20, -12, 40, 22], "fill": "#FFFFFF"},
           {"rect": [-8, -54, 16, 14], "fill": "#90A4AE", "stroke": "#607D8B", "strokeWidth": 2},
           {"rect": [-16, -58, 12, 8], "fill": "#607D8B"}]
    puff = [{"circle": [0, 0, 30], "fill": "#FFFFFF", "fillAlpha": 0.85},
            {"circle": [-24, 10, 22], "fill": "#E3F2FD", "fillAlpha": 0.85},
            {"circle": [22, 12, 24], "fill": "#E3F2FD", "fillAlpha": 0.85}]
    S["mzd.insecticide"] = {"kind": "clip", "frames": 24, "layers": [
        {"name": "can", "keys": [
            {"at": 1, "shape": can, "x": -124, "y": -104, "rotation": 135, "alpha": 0, "tween": True},
            {"at": 4, "x": -110, "y": -92, "rotation": 135, "alpha": 1, "tween": True},
            {"at": 8, "x": -106, "y": -88, "rotation": 128, "tween": True},
            {"at": 12, "x": -110, "y": -92, "rotation": 135, "tween": True},
            {"at": 24, "x": -110, "y": -92, "rotation": 135, "alpha": 0}]},
        {"name": "puff1", "keys": [
            {"at": 4, "shape": puff, "x": -76, "y": -60, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0.9, "tween": True},
            {"at": 14, "x": -8, "y": -4, "scaleX": 1.5, "scaleY": 1.5, "alpha": 0.9, "tween": True},
            {"at": 24, "x": 0, "y": 0, "scaleX": 2.2, "scaleY": 2.2, "alpha": 0}]},
        {"name": "puff2", "keys": [
            {"at": 8, "shape": puff, "x": -76, "y": -60, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0.8, "tween": True},
            {"at": 18, "x": 16, "y": 10, "scaleX": 1.3, "scaleY": 1.3, "alpha": 0.8, "tween": True},
            {"at": 24, "x": 20, "y": 14, "scaleX": 1.7, "scaleY": 1.7, "alpha": 0}]},
        {"name": "stars", "keys": [{"at": 12, "emoji": "✨", "size": 56, "x": 40, "y": -30, "tween": True},
                                   {"at": 24, "x": 50, "y": -44, "alpha": 0.3}]},
    ]}


def scene_game():
    que_box()
    cow()
    places = [{"name": "p%d" % (i + 1), "x": x, "y": y, "shape": {"circle": [0, 0, 8], "fill": "#FFFFFF"}, "alpha": 0}
              for i, (x, y) in enumerate(PLACES)]
    S["mzd.scene_game"] = {"kind": "sprite", "children": meadow() + [
        {"name": "cow", "symbol": "mzd.cow", "x": COW[0], "y": COW[1]},
        {"name": "queBox", "symbol": "mzd.que_box", "x": 512, "y": 166},
    ] + places + [
        {"name": "containerMosquito", "symbol": "wk.holder"},
    ] + hud()}


def buzz(ms, level=0.22):
    """A mosquito's whine: a wobbling triangle near 600 Hz, faded in and out."""
    n = int(RATE * ms / 1000)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 560 + 60 * math.sin(2 * math.pi * 7 * t) + 40 * math.sin(2 * math.pi * 1.3 * t)
        phase += f / RATE
        env = min(1.0, i / 800) * min(1.0, (n - i) / 1600)
        out.append(level * env * triangle(phase))
    return out


def hiss(ms, level=0.18):
    """The spray: soft noise that fades away."""
    rnd = random.Random(5)
    n = int(RATE * ms / 1000)
    out, last = [], 0.0
    for i in range(n):
        last = 0.6 * last + 0.4 * rnd.uniform(-1, 1)
        out.append(level * min(1.0, i / 200) * (1 - i / n) ** 2 * last)
    return out


def sounds():
    out = Sounds(HERE)
    out.wav("mzd.s_level", tone(784, 60, 0.35, triangle) + tone(1046.5, 80, 0.35, triangle))
    out.wav("mzd.s_mos", buzz(900))
    chime = tone(1046.5, 60, 0.35, triangle) + tone(1318.5, 60, 0.35, triangle) + tone(1568, 100, 0.35, triangle)
    out.wav("mzd.s_right", mix(chime, hiss(220)))
    # A light four-bar loop for the meadow: a major arpeggio, 4 s.
    out.wav("mzd.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 698.5, 880, 698.5] * 2, 250, triangle, 0.12, 10))
    return out.symbols


def main():
    scene_game()
    mosquito()
    insecticide()
    S.update(sounds())
    write_library(os.path.join(HERE, "mizzard_play.lib.json"), "mzd", S)


if __name__ == "__main__":
    main()
