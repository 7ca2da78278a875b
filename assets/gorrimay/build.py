#!/usr/bin/env python3
"""Writes the flying pigs's play art and sounds: gorrimay_play.lib.json.

The play scene "grm.scene_game" (sky, hills, the level and score boards, the
pigs' layer, the tray the wings lie on), the pig "grm.pig" with its three
states, the initial wing "grm.wing1" and the final wing "grm.wing2", and the
game's sounds (synthesised WAVs, mono 22050 Hz). The cover and the end scene
are in grm.lib.json (assets/wordkit/build.py).
Run: python3 assets/gorrimay/build.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import BORDER, TEXT, panel, text, write_library, write_names  # noqa: E402
from soundkit import Sounds, melody, sine, tone, triangle  # noqa: E402

ACCENT = "#F48FB1"
ACCENT_DARK = "#C2577F"
# Initials are sky blue and point left; finals are pink and point right, as
# the pinyin reads: initial, then final.
INITIAL = ("#BFE6FF", "#1D6FA5")
FINAL = ("#FFD1E3", ACCENT_DARK)

S = {}


# Pinyin is drawn in DejaVu Sans: the CJK face has empty glyphs for ǎ ǐ ǒ ǔ ǚ.
PINYIN_FONT = "DejaVu Sans"


def wing_path(direction):
    """A wing about 110 x 68 round its centre, its tip to the left (direction -1)
    or to the right (1): a round upper edge and four feathers below."""
    d = -direction  # drawn tip-left, mirrored for the right
    edge = [(-54, -14), (-38, 4), (-18, 18), (4, 27), (28, 28), (50, 20)]
    pt = lambda x, y: "%g %g" % (x * d, y)
    p = "M %s C %s %s %s " % (pt(50, -22), pt(22, -40), pt(-30, -38), pt(*edge[0]))
    for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
        # each feather bulges outwards, down and away from the body
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        p += "Q %s %s " % (pt(mx - 7, my + 11), pt(x1, y1))
    p += "C %s %s %s Z" % (pt(60, 8), pt(60, -12), pt(50, -22))
    return p


def wings():
    for name, (fill, stroke), direction in (("grm.wing1", INITIAL, -1), ("grm.wing2", FINAL, 1)):
        S[name] = {"kind": "sprite", "children": [
            {"name": "shadow", "x": 0, "y": 5, "shape": {"path": wing_path(direction), "fill": "#00000022"}},
            {"name": "feathers", "shape": {"path": wing_path(direction), "fill": fill, "stroke": stroke, "strokeWidth": 4}},
            {"name": "_txt", "text": text([-50, -20, 100, 40], "ang", 28, TEXT, bold=True, font=PINYIN_FONT)},
        ]}


def pig():
    # The pig's own animations, one per state: at rest a slow bob, wrong a
    # head shake with a sweat drop (played to its end), flying a quick bob.
    S["grm.pig_rest"] = {"kind": "clip", "frames": 36, "layers": [
        {"name": "body", "keys": [{"at": 1, "emoji": "🐷", "size": 100, "tween": True},
                                  {"at": 18, "y": -6, "tween": True},
                                  {"at": 36, "y": 0}]},
    ]}
    shake = [0, -9, 9, -9, 9, -7, 7, -5, 5, -3, 3, 0, 0, 0]
    S["grm.pig_wrong"] = {"kind": "clip", "frames": len(shake), "layers": [
        {"name": "body", "keys": [{"at": f + 1, "emoji": "🐷", "size": 100, "x": dx, "rotation": dx / 2}
                                  for f, dx in enumerate(shake)]},
        {"name": "drop", "keys": [{"at": 1, "emoji": "💦", "size": 40, "x": 52, "y": -48}]},
    ]}
    S["grm.pig_fly"] = {"kind": "clip", "frames": 12, "layers": [
        {"name": "sparkle", "keys": [{"at": 1, "emoji": "✨", "size": 44, "y": 120, "alpha": 1, "tween": True},
                                     {"at": 12, "y": 150, "alpha": 0.2}]},
        {"name": "face", "keys": [{"at": 1, "emoji": "🐷", "size": 100, "tween": True},
                                  {"at": 6, "y": -8, "tween": True},
                                  {"at": 12, "y": 0}]},
    ]}
    anims = ["grm.pig_rest", "grm.pig_wrong", "grm.pig_fly"]
    S["grm.pig"] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "wing1", "keys": [{"at": f, "span": 1, "symbol": "grm.wing1", "x": -84, "y": -8, "scaleX": 0.85,
                                    "scaleY": 0.85, "rotation": -8 if f == 3 else 0} for f in (1, 2, 3)]},
        {"name": "wing2", "keys": [{"at": f, "span": 1, "symbol": "grm.wing2", "x": 84, "y": -8, "scaleX": 0.85,
                                    "scaleY": 0.85, "rotation": 8 if f == 3 else 0} for f in (1, 2, 3)]},
        {"name": "st_mc", "keys": [{"at": f, "span": 1, "symbol": anims[f - 1]} for f in (1, 2, 3)]},
        {"name": "board", "keys": [{"at": f, "span": 1, "shape": panel(-38, 52, 76, 66, 16,
                                                                       stroke="#F25C54" if f == 2 else BORDER)}
                                   for f in (1, 2, 3)]},
        {"name": "_txt", "keys": [{"at": f, "span": 1, "text": text([-38, 56, 76, 58], "字", 44, TEXT, bold=True)}
                                  for f in (1, 2, 3)]},
    ]}


def hills():
    return [
        {"name": "sky", "shape": {"rect": [0, 0, 1024, 768], "fill": {"linear": [[0, "#8ED1FC"], [0.7, "#D6EEFB"], [1, "#FCE4EC"]]}}},
        {"name": "sun", "emoji": "☀️", "size": 80, "x": 950, "y": 150},
        {"name": "cloud1", "x": 300, "y": 150, "shape": [{"ellipse": [0, 0, 80, 26], "fill": "#FFFFFF", "fillAlpha": 0.85},
                                                          {"ellipse": [30, -16, 40, 22], "fill": "#FFFFFF", "fillAlpha": 0.85}]},
        {"name": "cloud2", "x": 720, "y": 120, "shape": [{"ellipse": [0, 0, 100, 30], "fill": "#FFFFFF", "fillAlpha": 0.8},
                                                          {"ellipse": [-34, -18, 46, 24], "fill": "#FFFFFF", "fillAlpha": 0.8}]},
        {"name": "hill_back", "shape": {"path": "M 0 520 C 180 450 360 470 520 510 C 700 450 880 460 1024 500 L 1024 768 L 0 768 Z",
                                        "fill": "#BDE59B"}},
        {"name": "hill", "shape": {"path": "M 0 560 C 220 520 420 575 620 548 C 800 525 930 545 1024 540 L 1024 768 L 0 768 Z",
                                   "fill": "#9BD770", "stroke": "#5FAE3E", "strokeWidth": 4}},
    ]


def scene_game():
    legend_y = 566
    # The pigs' layer lies under the top board, so a pig flies off behind it;
    # the game box's back button keeps the top-left corner.
    S["grm.scene_game"] = {"kind": "sprite", "children": hills() + [
        {"name": "legend1", "symbol": "grm.wing1", "x": 330, "y": legend_y, "scaleX": 0.5, "scaleY": 0.5},
        {"name": "legend1_txt", "text": text([364, legend_y - 16, 150, 32], "声母 initial", 22, "#1D6FA5", "left", True)},
        {"name": "legend2", "symbol": "grm.wing2", "x": 560, "y": legend_y, "scaleX": 0.5, "scaleY": 0.5},
        {"name": "legend2_txt", "text": text([594, legend_y - 16, 150, 32], "韵母 final", 22, ACCENT_DARK, "left", True)},
        {"name": "tray", "shape": panel(8, 598, 1008, 142, 28, fill="#FFF8E7CC")},
        {"name": "containerPig", "symbol": "wk.holder"},
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 84], "fill": ACCENT_DARK, "fillAlpha": 0.85}},
        {"name": "level_label", "text": text([122, 10, 70, 30], "关卡", 24, "#FFFFFF", "left", True)},
        {"name": "level_en", "text": text([122, 42, 70, 30], "Level", 22, "#FFFFFF", "left")},
        {"name": "level_plate", "shape": panel(190, 14, 170, 56, 28)},
        {"name": "level_mc", "symbol": "wk.holder", "x": 234, "y": 42},
        {"name": "level_of", "text": text([255, 20, 40, 44], "/", 32, TEXT, bold=True)},
        {"name": "targetLevel_mc", "symbol": "wk.holder", "x": 316, "y": 42},
        {"name": "hint_txt", "text": text([372, 10, 366, 34], "把拼音翅膀拖给小猪", 26, "#FFFFFF", bold=True)},
        {"name": "hint_en", "text": text([372, 46, 366, 30], "Drag each wing onto its pig", 20, "#FFFFFF")},
        {"name": "score_label", "text": text([746, 10, 120, 30], "得分", 24, "#FFFFFF", "left", True)},
        {"name": "score_en", "text": text([746, 42, 120, 30], "Score", 22, "#FFFFFF", "left")},
        {"name": "score_plate", "shape": {"roundRect": [820, 12, 190, 60, 30], "fill": ACCENT, "stroke": "#FFFFFF", "strokeWidth": 3}},
        {"name": "score_mc", "symbol": "wk.holder", "x": 915, "y": 42},
    ]}
    # The legend wings carry their kind's name instead of pinyin.
    for c in S["grm.scene_game"]["children"]:
        if c["name"] in ("legend1", "legend2"):
            c["symbol"] = c["symbol"] + "_mini"
    for kind in ("1", "2"):
        mini = json.loads(json.dumps(S["grm.wing" + kind]))
        mini["children"] = [c for c in mini["children"] if c["name"] != "_txt"]
        S["grm.wing%s_mini" % kind] = mini


def sounds():
    out = Sounds(HERE)
    # A level starts: a bright rising three-note call.
    out.wav("grm.s_level", tone(784, 70, 0.35, triangle) + tone(988, 70, 0.35, triangle)
            + tone(1175, 110, 0.35, triangle))
    # A wing sticks: a short rising two-note chime.
    out.wav("grm.s_right_one", tone(1318.5, 60, 0.35, triangle) + tone(1760, 80, 0.35, triangle))
    # A wrong wing: a low soft buzz.
    out.wav("grm.s_wrong", [s * 0.9 for s in tone(150, 140, 0.45, triangle)])
    # A pig takes off: a quick upward run.
    out.wav("grm.s_right", sum((tone(f, 45, 0.3, sine) for f in (659, 784, 988, 1319, 1568)), []))
    # A light four-bar loop for the meadow: a pentatonic tune, 4 s.
    out.wav("grm.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 784, 880, 784] * 2, 250, sine, 0.15, 12))
    return out.symbols


NAMES = ["grm.scene_game", "grm.pig", "grm.wing1", "grm.wing2",
         "grm.s_bg", "grm.s_level", "grm.s_right_one", "grm.s_wrong", "grm.s_right"]


def main():
    wings()
    pig()
    scene_game()
    S.update(sounds())
    write_library(os.path.join(HERE, "gorrimay_play.lib.json"), "grm", S)
    write_names(os.path.join(HERE, "gorrimay_play.names"), "Linked names the flying pigs's play asks for.", NAMES)


if __name__ == "__main__":
    main()
