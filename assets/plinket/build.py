#!/usr/bin/env python3
"""Writes the sentence bridge's play art and sounds: plinket_play.lib.json.

The play scene "plk.scene_game" (sky, two cliffs over the water, the mark rows,
the score holder, the placeholders of the cloud and bridge rows, the rabbit
Dudu), the word cloud "plk.cloud", the bridge piece "plk.bridge", and the
game's sounds (synthesised WAVs, mono 22050 Hz). The cover, end scene and help
box are in plk.lib.json (assets/wordkit/build.py).

Dudu is drawn once, facing right; the code mirrors him (scale x -1) for the
walk back, so nothing in him may be text.
Run: python3 assets/plinket/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import TEXT, placeholder, sky, text, write_library  # noqa: E402
from soundkit import Sounds, melody, sine, sweep, tone, triangle  # noqa: E402

ACCENT = "#90A4AE"
DARK = "#546E7A"
WALK_Y = 480            # the bridge row's top: clouds sit on it, Dudu stands on it
FEET = -28              # Dudu's feet above his origin, so that he stands on the clouds
CLIFF_TOP = WALK_Y + FEET
LEFT_EDGE, RIGHT_EDGE = 205, 850   # where the cliffs end
WATER_Y = 640
RANGE_CLOUD = (60, 160, 904, 140)  # x, y, w, h: cloud centres
# Bridges stand at width / (n + 1) steps, n the words: even seven of them lie
# between Dudu's stops at 160 and 900, and the steps stay wider than a cloud
# at the scale 3.5 / n (CLOUD_HALF below) for three to seven words.
RANGE_BRIDGE = (90, WALK_Y, 880, 10)
CLOUD_HALF = 90         # half the cloud's width at scale 1, outline included
WORD_BOX = 164          # the word's field inside the cloud's white body

S = {}


def backdrop():
    cliff = "#8D6E63"
    cliff_edge = "#5D4037"
    grass = "#5FAE3E"
    return [
        sky("#DDF1FD", "#8ED1FC"),
        {"name": "sun", "emoji": "☀️", "size": 70, "x": 500, "y": 122, "alpha": 0.55},
        {"name": "water", "shape": {"rect": [0, WATER_Y, 1024, 768 - WATER_Y],
                                    "fill": {"linear": [[0, "#3BA3E0"], [1, "#1D6FA5"]]}}},
        {"name": "waves", "symbol": "plk.waves", "y": WATER_Y},
        {"name": "cliff_left", "shape": [
            {"path": "M 0 %d L %d %d C %d %d %d %d %d 768 L 0 768 Z" % (
                CLIFF_TOP, LEFT_EDGE, CLIFF_TOP, LEFT_EDGE + 10, CLIFF_TOP + 90, LEFT_EDGE - 20, 620, LEFT_EDGE - 35),
             "fill": cliff, "stroke": cliff_edge, "strokeWidth": 4},
            {"rect": [0, CLIFF_TOP - 4, LEFT_EDGE + 2, 16], "fill": grass}]},
        {"name": "cliff_right", "shape": [
            {"path": "M 1024 %d L %d %d C %d %d %d %d %d 768 L 1024 768 Z" % (
                CLIFF_TOP, RIGHT_EDGE, CLIFF_TOP, RIGHT_EDGE - 10, CLIFF_TOP + 90, RIGHT_EDGE + 20, 620, RIGHT_EDGE + 35),
             "fill": cliff, "stroke": cliff_edge, "strokeWidth": 4},
            {"rect": [RIGHT_EDGE - 2, CLIFF_TOP - 4, 1026 - RIGHT_EDGE, 16], "fill": grass}]},
        {"name": "home", "emoji": "🏠", "size": 64, "x": 56, "y": CLIFF_TOP - 30},
        {"name": "field", "emoji": "🌱", "size": 40, "x": 985, "y": CLIFF_TOP - 18},
        # posts and a rope from cliff to cliff, behind the bridge pieces
        {"name": "rope", "shape": [
            {"rect": [LEFT_EDGE - 12, CLIFF_TOP - 52, 10, 56], "fill": "#8D5A3B"},
            {"rect": [RIGHT_EDGE + 2, CLIFF_TOP - 52, 10, 56], "fill": "#8D5A3B"},
            {"path": "M %d %d Q 528 %d %d %d" % (LEFT_EDGE - 7, CLIFF_TOP - 48, CLIFF_TOP + 10, RIGHT_EDGE + 7, CLIFF_TOP - 48),
             "stroke": "#A1887F", "strokeWidth": 4},
            {"path": "M %d %d Q 528 %d %d %d" % (LEFT_EDGE - 7, CLIFF_TOP, WALK_Y + 60, RIGHT_EDGE + 7, CLIFF_TOP),
             "stroke": "#A1887F", "strokeWidth": 4}]},
    ]


def marks():
    """The mark rows (frame 1 full, frame 2 empty) and the three rows."""
    slot = {"circle": [0, 0, 19], "fill": "#FFFFFF", "fillAlpha": 0.55, "stroke": "#FFFFFF", "strokeWidth": 2}
    S["plk.radish_mark"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "slot", "shape": slot},
        {"name": "radish", "keys": [{"at": 1, "emoji": "🥕", "size": 32},
                                    {"at": 2, "emoji": "🥕", "size": 32, "alpha": 0.2}]},
    ]}
    star = []
    for k in range(10):
        r = 17 if k % 2 == 0 else 7.5
        a = math.radians(-90 + 36 * k)
        star += [round(r * math.cos(a), 1), round(r * math.sin(a), 1)]
    S["plk.star_mark"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "star", "keys": [
            {"at": 1, "shape": {"polygon": star, "fill": "#FFD54F", "stroke": "#F9A825", "strokeWidth": 3}},
            {"at": 2, "shape": {"polygon": star, "fill": "#FFFFFF", "fillAlpha": 0.35, "stroke": "#ECEFF1", "strokeWidth": 3}}]},
    ]}

    def row(name, mark, gap, board):
        children = []
        if board:
            children.append({"name": "board", "shape": {"roundRect": [-24, -24, gap * 4 + 48, 48, 24],
                                                        "fill": DARK, "fillAlpha": 0.55}})
        children += [{"name": "hp%d" % k, "symbol": mark, "x": gap * (k - 1)} for k in range(1, 6)]
        S[name] = {"kind": "sprite", "children": children}

    row("plk.radishs", "plk.radish_mark", 36, True)
    row("plk.progress", "plk.star_mark", 40, False)


def dudu():
    """The rabbit: standing, hopping and falling; each state's animation is st_mc."""
    cy = FEET - 36

    def keys(places):
        """One rabbit carried from key to key (tweened), turned to face right."""
        out = []
        for i, (at, place) in enumerate(places):
            k = {"at": at, "scaleX": -1, "y": cy}
            k.update(place)
            if i == 0:
                k.update({"emoji": "🐇", "size": 80})
            if i < len(places) - 1:
                k["tween"] = True
            out.append(k)
        return out

    S["plk.dudu_stand"] = {"kind": "clip", "frames": 24, "layers": [
        {"name": "body", "keys": keys([(1, {}), (12, {"y": cy - 3}), (24, {})])},
    ]}
    hop = [0, -8, -14, -16, -14, -8, 0, 0]
    S["plk.dudu_walk"] = {"kind": "clip", "frames": 8, "layers": [
        {"name": "body", "keys": keys([(f + 1, {"y": cy + d, "rotation": -6 if d else 0}) for f, d in enumerate(hop)])},
    ]}
    # Wobbles, tips over, falls to the water and splashes; its end is watched.
    drop = WATER_Y - WALK_Y
    S["plk.dudu_fall"] = {"kind": "clip", "frames": 28, "layers": [
        {"name": "body", "keys": keys([(1, {"rotation": -12}), (3, {"rotation": 12}), (5, {"y": cy - 10}),
                                       (16, {"y": drop - 10, "rotation": 160, "alpha": 0.9}),
                                       (20, {"y": drop + 20, "rotation": 180, "alpha": 0})])},
        {"name": "oops", "keys": [{"at": 1, "span": 6, "emoji": "❗", "size": 40, "x": 34, "y": cy - 54}]},
        {"name": "splash", "keys": [
            {"at": 16, "emoji": "💦", "size": 56, "y": drop - 12, "scaleX": 0.4, "scaleY": 0.4, "tween": True},
            {"at": 22, "scaleX": 1.2, "scaleY": 1.2, "y": drop - 30, "tween": True},
            {"at": 28, "scaleX": 1.3, "scaleY": 1.3, "y": drop - 24, "alpha": 0}]},
    ]}
    statuses = ["stop", "run", "drop", "stop2", "run2", "drop2"]
    anims = ["plk.dudu_stand", "plk.dudu_walk", "plk.dudu_fall"]
    S["plk.dudu"] = {"kind": "clip", "frames": 6, "stops": list(range(1, 7)),
                     "labels": {name: i + 1 for i, name in enumerate(statuses)},
                     "layers": [{"name": "st_mc", "keys": [{"at": i + 1, "span": 1, "symbol": anims[i % 3]}
                                                           for i in range(6)]}]}


def pieces():
    # The outer puffs end at CLOUD_HALF (their outline included); the word's
    # font shrinks in the code until the word fits WORD_BOX on one line.
    edge = CLOUD_HALF - 2
    puffs = [(-52, 8, edge - 52), (-20, -12, 40), (22, -16, 37), (53, 4, edge - 53), (0, 14, 42)]
    S["plk.word"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-WORD_BOX // 2, -26, WORD_BOX, 52], "word", 40, TEXT, bold=True)},
    ]}
    S["plk.cloud"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 7, "shape": [{"ellipse": [0, 10, edge, 38], "fill": "#5C7A8A", "fillAlpha": 0.35}]},
        {"name": "puffs", "shape": [{"circle": [x, y, r], "fill": "#FFFFFF", "stroke": "#B0BEC5", "strokeWidth": 3}
                                    for x, y, r in puffs] +
         [{"ellipse": [0, 12, edge, 34], "fill": "#FFFFFF"}]},
        {"name": "word_txt", "symbol": "plk.word", "y": 2},
    ]}
    # Its origin is the seat of a cloud; the plank hangs under it.
    S["plk.bridge"] = {"kind": "sprite", "children": [
        {"name": "plank", "shape": [
            {"roundRect": [-84, 30, 168, 30, 8], "fill": "#C68B59", "stroke": "#8D5A3B", "strokeWidth": 4},
            {"line": [-42, 32, -42, 58], "stroke": "#8D5A3B", "strokeWidth": 3},
            {"line": [0, 32, 0, 58], "stroke": "#8D5A3B", "strokeWidth": 3},
            {"line": [42, 32, 42, 58], "stroke": "#8D5A3B", "strokeWidth": 3}]},
        {"name": "seat", "shape": {"ellipse": [0, 0, 76, 38], "fill": "#FFFFFF", "fillAlpha": 0.45,
                                   "stroke": "#FFFFFF", "strokeWidth": 4}},
    ]}


def scene_game():
    S["plk.waves"] = {"kind": "clip", "frames": 48, "layers": [
        {"name": "crest", "keys": [
            {"at": 1, "x": 0, "tween": True, "shape": [
                {"path": " ".join("M %d 0 Q %d -12 %d 0" % (x, x + 40, x + 80) for x in range(-160, 1104, 80)),
                 "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.7}]},
            {"at": 48, "x": 78}]},
    ]}
    cx, cy, cw, ch = RANGE_CLOUD
    bx, by, bw, bh = RANGE_BRIDGE
    S["plk.scene_game"] = {"kind": "sprite", "children": backdrop() + [
        {"name": "radishs1", "symbol": "plk.radishs", "x": 34, "y": 560},
        {"name": "radishs2", "symbol": "plk.radishs", "x": 1024 - 34 - 4 * 36, "y": 560},
        {"name": "containerBridge", "symbol": "wk.holder"},
        {"name": "containerCloud", "symbol": "wk.holder"},
        {"name": "dudu", "symbol": "plk.dudu", "x": 160, "y": WALK_Y},
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 84], "fill": DARK, "fillAlpha": 0.85}},
        {"name": "trips_label", "text": text([122, 6, 220, 28], "过桥 Trips", 22, "#FFFFFF", "left", True)},
        {"name": "hp", "symbol": "plk.progress", "x": 142, "y": 56},
        {"name": "hint_txt", "text": text([350, 14, 420, 60], "把云朵按顺序拖到桥上\nPut the words in order", 22,
                                          "#FFFFFF", multiline=True)},
        {"name": "score_label", "text": text([774, 6, 230, 28], "得分 Score", 22, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "wk.holder", "x": 889, "y": 56},
        placeholder("rangeCloud", cx, cy, cw, ch),
        placeholder("rangeBridge", bx, by, bw, bh),
    ]}


def sounds():
    out = Sounds(HERE)
    out.wav("plk.s_hit", tone(784, 50, 0.35, triangle) + tone(1046.5, 70, 0.35, triangle))  # a cloud settles
    out.wav("plk.s_out", sweep(620, 300, 130, 0.35))  # a cloud drifts home
    out.wav("plk.s_stand", tone(659.3, 80, 0.35, triangle) + tone(880, 110, 0.35, triangle))  # over, a radish picked
    out.wav("plk.s_right", tone(1046.5, 60, 0.35, triangle) + tone(1318.5, 60, 0.35, triangle)
            + tone(1568, 100, 0.35, triangle))  # home with the radish
    # A light loop for the sky: a major arpeggio over two bars, 4 s.
    out.wav("plk.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 698.5, 880, 698.5] * 2, 250, sine, 0.14, 12))
    return out.symbols


def main():
    marks()
    dudu()
    pieces()
    scene_game()
    S.update(sounds())
    write_library(os.path.join(HERE, "plinket_play.lib.json"), "plk", S)


if __name__ == "__main__":
    main()
