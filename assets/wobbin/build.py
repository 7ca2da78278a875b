#!/usr/bin/env python3
"""Writes the falling-bones game's play art and sounds: wobbin.lib.json.

The play scene "wbn.scene_game" (a yard with a fence: bones above its top
are within reach; the keypad, the clock and the score on a panel at the
right), the bone "wbn.bone" (frame 1 with its question, frame 2 answered
right with the animation st_mc), the end scene "wbn.scene_end", and the
game's sounds: synthesised WAVs (mono, 22050 Hz) and the spoken title
"wbn.s_game_name", an MP3 made by tools/recordings/speech.py (espeak-ng and
lame, needed only to remake it; pass --sounds). The cover and the
difficulty box are in assets/arithcover/.
Run: python3 assets/wobbin/build.py [--sounds]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (GREEN, GREEN_DARK, PANEL, PRIMARY, RED_DARK, SECONDARY, TEXT, cloud, countryside, holder,  # noqa: E402
                    land, pressable, rect_button, shade, sky, text, write_library)
from soundkit import RATE, Sounds, mix, note, sine, sweep, triangle  # noqa: E402

ACCENT = "#8D6E63"
DEEP = "#5D4037"
BLUE_EDGE = SECONDARY[2]

# The play area: bones spawn between LEFT and RIGHT, are within reach above
# REACH (the top of the fence) and leave at OUT (the grass). The code reads
# them from the placeholder "range".
LEFT, RIGHT, REACH, OUT = 200, 500, 520, 690
PANEL_X = 700  # the right-hand panel with the clock, the score and the keypad
CALC = (716, 128)  # where the keypad sits on the scene

S = {}


def bone_path(k=1.0):
    """A bone lying flat, centred on the origin, about 200 x 64 px at k = 1."""
    pts = [("M", -56, -14), ("L", 56, -14),
           ("C", 60, -31, 86, -33, 88, -16), ("C", 101, -13, 101, 13, 88, 16),
           ("C", 86, 33, 60, 31, 56, 14), ("L", -56, 14),
           ("C", -60, 31, -86, 33, -88, 16), ("C", -101, 13, -101, -13, -88, -16),
           ("C", -86, -33, -60, -31, -56, -14)]
    out = []
    for p in pts:
        out.append(p[0] + " " + " ".join("%g" % round(v * k, 1) for v in p[1:]))
    return " ".join(out) + " Z"


def bone_body(light, dark, edge):
    return [
        {"path": bone_path(), "fill": {"linear": [light, dark]}, "stroke": edge, "strokeWidth": 4},
        {"path": "M -52 -8 L 52 -8", "stroke": "#FFFFFF", "strokeWidth": 3, "strokeAlpha": 0.7},
    ]


def bone():
    # The question's label: a text field _txt that the code centres and shrinks to fit.
    S["wbn.bone_label"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-86, -20, 172, 40], "", 28, DEEP, bold=True)},
    ]}
    tick = [{"circle": [0, 0, 24], "fill": GREEN, "stroke": GREEN_DARK, "strokeWidth": 3},
            {"path": "M -13 1 L -5 9 L 14 -10 L 10 -14 L -5 1 L -9 -3 Z", "fill": "#FFFFFF"}]
    ring = {"circle": [0, 0, 60], "stroke": "#FFF176", "strokeWidth": 6, "fill": "#FFF176", "fillAlpha": 0.2}
    sparks = []
    for k, (dx, dy) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1.3)]):
        sparks.append({"name": "spark%d" % (k + 1), "keys": [
            {"at": 1, "tween": True, "emoji": "✨", "size": 30, "x": dx * 30, "y": dy * 16, "scaleX": 0.5, "scaleY": 0.5},
            {"at": 6, "tween": True, "x": dx * 96, "y": dy * 46, "scaleX": 1, "scaleY": 1},
            {"at": 11, "span": 1, "x": dx * 116, "y": dy * 58, "alpha": 0}]})
    # 14 frames: a ring and sparks fly out, a tick grows on the bone and stays (the code
    # holds the last frame while the bone drops).
    S["wbn.bone_right"] = {"kind": "clip", "frames": 14, "layers": [
        {"name": "ring", "keys": [{"at": 1, "tween": True, "scaleX": 0.6, "scaleY": 0.6, "shape": ring},
                                  {"at": 9, "span": 1, "scaleX": 2.2, "scaleY": 2.2, "alpha": 0}]},
    ] + sparks + [
        {"name": "tick", "keys": [{"at": 1, "tween": True, "scaleX": 0.3, "scaleY": 0.3, "shape": tick},
                                  {"at": 5, "tween": True, "scaleX": 1.3, "scaleY": 1.3},
                                  {"at": 8, "scaleX": 1.1, "scaleY": 1.1}]},
    ]}
    S["wbn.bone"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "body", "keys": [{"at": 1, "span": 1, "shape": bone_body("#FFFDF6", "#F1DDBD", "#A1887F")},
                                  {"at": 2, "span": 1, "shape": bone_body("#E8FBEA", "#A5E3B0", GREEN_DARK)}]},
        # One instance over both frames, so the label made on it survives the change of frame.
        {"name": "num_txt", "keys": [{"at": 1, "span": 2, "symbol": "wbn.bone_label"}]},
        {"name": "st_mc", "keys": [{"at": 2, "span": 1, "symbol": "wbn.bone_right"}]},
    ]}


def key_button(label, colours, color="#FFFFFF", size=40, w=88, h=80):
    """A keypad key: frame 1 at rest, frame 2 pressed down a little. A label
    that is a list is a drawn icon."""
    fill, pressed, edge = colours
    rect = [-w / 2, -h / 2, w, h, 18]
    if isinstance(label, list):
        label_key = {"shape": label}
    else:
        label_key = {"text": text([-w / 2, -size * 0.7, w, size * 1.4], label, size, color, bold=True)}
    face = lambda f: {"roundRect": rect, "fill": f, "stroke": edge, "strokeWidth": 3}
    return pressable(5, {"roundRect": rect, "fill": edge}, face(fill), face(pressed), [("label_txt", dict(label_key, at=1))])


def calculator():
    for d in range(10):
        S["wbn.key%d" % d] = key_button(str(d), ("#FFFFFF", "#F3E5D8", "#BCAAA4"), DEEP)
    # Take the last digit back: a key cap pointing left with a cross in it.
    back = [{"polygon": [-28, 0, -12, -17, 26, -17, 26, 17, -12, 17], "fill": "#FFFFFF"},
            {"line": [1, -7, 15, 7], "stroke": BLUE_EDGE, "strokeWidth": 4},
            {"line": [1, 7, 15, -7], "stroke": BLUE_EDGE, "strokeWidth": 4}]
    S["wbn.key_del"] = key_button(back, SECONDARY)
    S["wbn.key_ok"] = key_button("确定", PRIMARY, size=28)
    S["wbn.display_label"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-130, -28, 260, 56], "", 44, DEEP, bold=True)},
    ]}
    children = [
        {"name": "display", "shape": {"roundRect": [0, 0, 288, 84, 18], "fill": "#FFFFFF", "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "caret", "shape": {"rect": [262, 20, 4, 44], "fill": "#BCAAA4"}},
        {"name": "num_txt", "symbol": "wbn.display_label", "x": 144, "y": 42},
    ]
    # 1 2 3 / 4 5 6 / 7 8 9 / delete 0 ok, as on a phone's keypad.
    rows = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["del", "0", "ok"]]
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            x, y = 44 + c * 100, 150 + r * 96
            if k == "del":
                children.append({"name": "deleteOne_btn", "symbol": "wbn.key_del", "x": x, "y": y})
            elif k == "ok":
                children.append({"name": "ok_btn", "symbol": "wbn.key_ok", "x": x, "y": y})
            else:
                children.append({"name": "b" + k, "symbol": "wbn.key" + k, "x": x, "y": y})
    # Layers by instance name: keep b0..b9 in number order for the reader of the file.
    keys = sorted([c for c in children if c["name"].startswith("b") and c["name"][1:].isdigit()], key=lambda c: int(c["name"][1:]))
    rest = [c for c in children if c not in keys]
    S["wbn.calculator"] = {"kind": "sprite", "children": rest[:3] + keys + rest[3:]}


def yard():
    """Sky in a light tint of the accent (as on the cover), clouds, a fence and the grass."""
    light, mid = shade(ACCENT, 0.82), shade(ACCENT, 0.55)
    pickets = []
    for i in range(12):
        x = 8 + i * 58
        pickets.append({"path": "M %d %d L %d %d L %d %d L %d %d L %d %d Z" % (x, 640, x, REACH + 14, x + 19, REACH, x + 38, REACH + 14, x + 38, 640),
                        "fill": "#FFF3E0", "stroke": "#BCAAA4", "strokeWidth": 3})
    rails = [{"rect": [0, REACH + 36, PANEL_X, 16], "fill": "#EFE0CC", "stroke": "#BCAAA4", "strokeWidth": 3},
             {"rect": [0, REACH + 92, PANEL_X, 16], "fill": "#EFE0CC", "stroke": "#BCAAA4", "strokeWidth": 3}]
    return [
        sky(light, mid),
        cloud("cloud1", 150, 150, 92, 32, 0.8),
        cloud("cloud2", 540, 250, 110, 36, 0.7),
        cloud("cloud3", 300, 400, 70, 22, 0.5),
        {"name": "fence", "shape": rails + pickets},
        land("M 0 660 C 160 636 300 676 460 654 C 560 640 640 650 %d 646 L %d 768 L 0 768 Z" % (PANEL_X, PANEL_X), name="grass"),
        {"name": "house", "emoji": "🏠", "size": 88, "x": 600, "y": 700},
        {"name": "bowl", "emoji": "🥣", "size": 44, "x": 150, "y": 728},
        {"name": "dog", "emoji": "🐶", "size": 84, "x": 66, "y": 706},
        {"name": "flower", "emoji": "🌼", "size": 36, "x": 400, "y": 730},
    ]


def reach_sign():
    """The fence's tip, hung on the pickets below their tips: drawn over the
    bones, it covers only those already out of reach, never one that glows."""
    top = REACH + 58
    return [
        {"name": "reach_plate", "shape": {"roundRect": [12, top, 236, 58, 16], "fill": "#FFFFFF", "fillAlpha": 0.92,
                                          "stroke": "#BCAAA4", "strokeWidth": 2}},
        {"name": "reach_txt", "text": text([12, top + 2, 236, 28], "过了栅栏就太晚啦", 20, DEEP, bold=True)},
        {"name": "reach_en", "text": text([12, top + 28, 236, 28], "Too late past the fence", 20, TEXT)},
    ]


def scene_game():
    S["wbn.holder"] = holder()
    # Measured by the code (x, y, width, height) and taken off at the start.
    S["wbn.range"] = {"kind": "sprite", "children": [
        {"name": "area", "shape": {"rect": [0, 0, RIGHT - LEFT, OUT - REACH], "fill": "#FF0000", "fillAlpha": 0}},
    ]}
    S["wbn.timer"] = {"kind": "sprite", "children": [
        {"name": "panel", "shape": {"roundRect": [0, 0, 136, 96, 20], "fill": "#FFFFFF", "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "label_txt", "text": text([0, 4, 136, 28], "时间 Time", 20, DEEP, bold=True)},
        {"name": "clock", "emoji": "⏰", "size": 30, "x": 26, "y": 62},
        {"name": "sec", "symbol": "wbn.holder", "x": 84, "y": 62},
    ]}
    children = yard() + [
        {"name": "side_shadow", "shape": {"roundRect": [PANEL_X + 6, 14, 316, 752, 24], "fill": "#00000022"}},
        {"name": "side", "shape": {"roundRect": [PANEL_X, 8, 316, 752, 24], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "timer", "symbol": "wbn.timer", "x": 716, "y": 20},
        {"name": "score_panel", "shape": {"roundRect": [866, 20, 138, 96, 20], "fill": ACCENT, "stroke": DEEP, "strokeWidth": 4}},
        {"name": "score_label", "text": text([866, 24, 138, 28], "得分 Score", 20, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "wbn.holder", "x": 935, "y": 80},
        {"name": "calculator", "symbol": "wbn.calculator", "x": CALC[0], "y": CALC[1]},
        {"name": "hint_bone", "emoji": "🦴", "size": 40, "x": 748, "y": 686},
        {"name": "hint_txt", "text": text([776, 648, 232, 36], "算出发光骨头的得数", 22, DEEP, bold=True)},
        {"name": "hint_en", "text": text([776, 684, 232, 30], "Solve the glowing bone!", 20, TEXT)},
        # The score labels rise under the bones, so none hides the glowing one.
        {"name": "containerFly", "symbol": "wbn.holder"},
        # The falling bones: at the scene's origin, unscaled, so their places compare with range.
        {"name": "containerBone", "symbol": "wbn.holder"},
    ] + reach_sign() + [
        {"name": "range", "symbol": "wbn.range", "x": LEFT, "y": REACH},
    ]
    S["wbn.scene_game"] = {"kind": "sprite", "children": children}


def scene_end():
    S["wbn.btn_again"] = rect_button(PRIMARY, [-150, -44, 300, 88, 44],
                                     {"at": 1, "text": text([-150, -23, 300, 46], "再玩一次", 32, "#FFFFFF", bold=True)})
    cx = 440  # left of centre: the host's share overlay stands at the lower right

    def row(y, name, cn, en, badge, colour, filled=False):
        # The score's digits are white: their row is filled dark.
        fill, ink, ink_en = (colour, "#FFFFFF", "#FFFFFF") if filled else ("#FFFFFF", colour, TEXT)
        return [
            {"name": name + "_plate", "shape": {"roundRect": [cx - 240, y - 36, 480, 72, 20], "fill": fill, "stroke": shade(colour, -0.3) if filled else colour, "strokeWidth": 3}},
            {"name": name + "_badge", "emoji": badge, "size": 34, "x": cx - 206, "y": y},
            {"name": name + "_txt", "text": text([cx - 176, y - 30, 150, 34], cn, 28, ink, align="left", bold=True)},
            {"name": name + "_en", "text": text([cx - 176, y + 2, 150, 28], en, 20, ink_en, align="left")},
            {"name": name + "_mc", "symbol": "wbn.holder", "x": cx + 110, "y": y},
        ]

    children = countryside(ACCENT, 0.55, ((170, 120), (880, 170))) + [
        {"name": "panel_shadow", "shape": {"roundRect": [cx - 290, 62, 580, 620, 32], "fill": "#000000", "fillAlpha": 0.2}},
        {"name": "panel", "shape": {"roundRect": [cx - 296, 54, 580, 620, 32], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 6}},
        {"name": "clock", "emoji": "⏰", "size": 60, "x": cx - 6, "y": 104},
        {"name": "title_txt", "text": text([cx - 286, 134, 560, 64], "时间到！", 52, DEEP, bold=True)},
        {"name": "subtitle_txt", "text": text([cx - 286, 198, 560, 34], "Time's up!", 26, TEXT)},
        {"name": "dog", "emoji": "🐶", "size": 72, "x": cx - 220, "y": 112},
        {"name": "bone", "emoji": "🦴", "size": 60, "x": cx + 206, "y": 112},
    ]
    children += row(290, "score", "得分", "Score", "⭐", ACCENT, filled=True)
    children += row(380, "right", "答对", "Right", "✅", GREEN_DARK)
    children += row(470, "wrong", "答错", "Wrong", "❌", RED_DARK)
    children.append({"name": "cover_btn", "symbol": "wbn.btn_again", "x": cx - 6, "y": 590})
    S["wbn.scene_end"] = {"kind": "sprite", "children": children}


def buzz(freq, ms, level=0.3):
    """A low, soft buzz: a triangle with a slow wobble, fading out."""
    n = int(RATE * ms / 1000)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + 0.03 * math.sin(2 * math.pi * 18 * i / RATE))
        phase += f / RATE
        env = min(1.0, i / 80) * (1 - i / n)
        out.append(level * env * triangle(phase))
    return out


def sounds(make_title):
    out = Sounds(HERE)
    # A difficulty item chosen: a bright wooden knock (also played by the magnifier game).
    out.wav("wbn.s_click", note(988, 40, triangle, 0.4, 2) + note(1319, 50, sine, 0.3, 2))
    # A key of the keypad: a short soft tick.
    out.wav("wbn.s_input", note(1568, 35, sine, 0.35, 1))
    out.wav("wbn.s_right", note(1318.5, 70, triangle, 0.35) + note(1760, 110, triangle, 0.35))
    out.wav("wbn.s_wrong", buzz(165, 200))
    # A bone lost in the grass: a falling whistle.
    out.wav("wbn.s_miss", sweep(660, 240, 220, 0.35))
    # A light bouncing loop for the yard, 4 s: a walking bass and a little tune.
    tune = [659.3, 784, 880, 784, 659.3, 587.3, 523.3, 587.3, 659.3, 659.3, 784, 659.3, 587.3, 523.3, 587.3, 523.3]
    bass = [130.8, 196, 174.6, 196]
    loop = []
    for i, f in enumerate(tune):
        loop += mix(note(f, 250, triangle, 0.11, 10), note(bass[(i // 4) % 4], 250, sine, 0.16, 10))
    out.wav("wbn.s_bg", loop)
    out.title("wbn.s_game_name", "jie1 gu3 tou5", make_title)
    return out.symbols


def main():
    bone()
    calculator()
    scene_game()
    scene_end()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "wobbin.lib.json"), "wbn", S)


if __name__ == "__main__":
    main()
