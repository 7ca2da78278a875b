#!/usr/bin/env python3
"""Writes the bubble-and-cannon game's play art and sounds: zintar.lib.json.

The play scene "znt.scene_game" (sky, four bubbles with their targets, the
question box whose answer fields lie over the bubbles, the cannon on its base,
the figure, the clock and the score), the shell "znt.bullet", the result box
"znt.box_end", and the game's sounds: synthesised WAVs (mono, 22050 Hz) and the
spoken title "znt.s_game_name", an MP3 made by tools/recordings/speech.py
(espeak-ng and lame, needed only to remake it; pass --sounds). The cover and
the difficulty scene are in assets/arithcover/.
Run: python3 assets/zintar/build.py [--sounds]
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (GREEN, GREEN_DARK, PANEL, PRIMARY, RED, RED_DARK, TEXT, cloud, holder, land,  # noqa: E402
                    rect_button, shade, shadowed_panel, sky, text, write_library)
from soundkit import RATE, Sounds, melody, note, sine, sweep, triangle  # noqa: E402

ACCENT = "#29B6F6"
DEEP = "#0277BD"
PIVOT = (512, 668)  # the cannon's pivot: rotation 0 points the barrel up
MUZZLE = 142        # px from the pivot, where a shell leaves
BUBBLES = [(180, 350), (400, 312), (624, 312), (844, 350)]
BUBBLE_R = 68
TINTS = [("#F48FB1", "#D81B60"), ("#FFE082", "#F9A825"), ("#A5D6A7", "#2E7D32"), ("#CE93D8", "#7B1FA2")]

S = {}


def bubble_ball(light, dark, r=BUBBLE_R):
    return [
        {"circle": [0, 0, r], "fill": {"radial": [[0, "#FFFFFF", 0.9], [0.55, light, 0.75], [1, dark, 0.8]],
                                       "center": [-r * 0.3, -r * 0.3], "radius": r * 1.3},
         "stroke": "#FFFFFF", "strokeWidth": 4},
        {"ellipse": [-r * 0.38, -r * 0.42, r * 0.26, r * 0.15], "fill": "#FFFFFF", "fillAlpha": 0.85},
        {"circle": [r * 0.42, r * 0.4, r * 0.07], "fill": "#FFFFFF", "fillAlpha": 0.7},
    ]


def badge(right):
    """The mark a burst bubble keeps at its upper right: a tick or a cross."""
    if right:
        mark = {"path": "M -13 1 L -5 9 L 14 -10 L 10 -14 L -5 1 L -9 -3 Z", "fill": "#FFFFFF"}
        return [{"circle": [0, 0, 24], "fill": GREEN, "stroke": GREEN_DARK, "strokeWidth": 3}, mark]
    mark = {"path": "M -12 -8 L -8 -12 L 0 -4 L 8 -12 L 12 -8 L 4 0 L 12 8 L 8 12 L 0 4 L -8 12 L -12 8 L -4 0 Z",
            "fill": "#FFFFFF"}
    return [{"circle": [0, 0, 24], "fill": RED, "stroke": RED_DARK, "strokeWidth": 3}, mark]


def burst(name, light, dark, right):
    """14 frames: the bubble swells (or wobbles) and pops; the last frame keeps
    a faint ring where it was and the badge, held there by the code."""
    ring = {"circle": [0, 0, BUBBLE_R], "stroke": GREEN if right else "#90A4AE", "strokeWidth": 4, "strokeAlpha": 0.8,
            "fill": "#FFFFFF", "fillAlpha": 0.15}
    if right:
        ball = [{"at": 1, "tween": True, "shape": bubble_ball(light, dark)},
                {"at": 5, "tween": True, "scaleX": 1.25, "scaleY": 1.25, "alpha": 0.8},
                {"at": 8, "span": 1, "scaleX": 1.4, "scaleY": 1.4, "alpha": 0}]
    else:
        ball = [{"at": 1, "tween": True, "shape": bubble_ball(light, dark)},
                {"at": 2, "tween": True, "x": -7}, {"at": 3, "tween": True, "x": 7}, {"at": 4, "tween": True, "x": -5},
                {"at": 5, "tween": True, "x": 0, "scaleX": 1.1, "scaleY": 1.1},
                {"at": 8, "span": 1, "scaleX": 1.2, "scaleY": 1.2, "alpha": 0}]
    bits = []
    for k in range(8):
        a = math.radians(k * 45 + 22)
        bx, by = math.cos(a), math.sin(a)
        shape = ({"polygon": [0, -9, 3, -3, 9, 0, 3, 3, 0, 9, -3, 3, -9, 0, -3, -3], "fill": "#FFF176", "stroke": "#F9A825",
                  "strokeWidth": 1.5} if right else {"circle": [0, 0, 7], "fill": light, "stroke": dark, "strokeWidth": 2})
        bits.append({"name": "bit%d" % (k + 1), "keys": [
            {"at": 6, "tween": True, "x": round(bx * 50, 1), "y": round(by * 50, 1), "shape": shape},
            {"at": 12, "span": 1, "x": round(bx * 100, 1), "y": round(by * 100 + (0 if right else 20), 1), "alpha": 0}]})
    S[name] = {"kind": "clip", "frames": 14, "layers": [
        {"name": "ring", "keys": [{"at": 7, "tween": True, "alpha": 0, "shape": ring}, {"at": 11, "alpha": 1}]},
        {"name": "ball", "keys": ball},
    ] + bits + [
        {"name": "badge", "keys": [{"at": 9, "tween": True, "x": 48, "y": -48, "scaleX": 0.3, "scaleY": 0.3, "shape": badge(right)},
                                   {"at": 12, "tween": True, "x": 48, "y": -48, "scaleX": 1.15, "scaleY": 1.15},
                                   {"at": 14, "x": 48, "y": -48}]},
    ]}


def bubbles():
    for i, (light, dark) in enumerate(TINTS, start=1):
        burst("znt.bubble%d_right" % i, light, dark, True)
        burst("znt.bubble%d_wrong" % i, light, dark, False)
        S["znt.bubble%d" % i] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
            {"name": "ball", "keys": [{"at": 1, "span": 1, "shape": bubble_ball(light, dark)}]},
            {"name": "st_mc", "keys": [{"at": 2, "span": 1, "symbol": "znt.bubble%d_right" % i},
                                       {"at": 3, "span": 1, "symbol": "znt.bubble%d_wrong" % i}]},
        ]}
    # Frame 1 at rest; from frame 1 on, a hit sends a flash ring out and back to rest.
    S["znt.target"] = {"kind": "clip", "frames": 12, "layers": [
        {"name": "disc", "shape": {"circle": [0, 0, 92], "fill": "#FFFFFF", "fillAlpha": 0.18,
                                   "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.7}},
        {"name": "dashes", "shape": [{"line": [round(80 * math.cos(math.radians(a)), 1), round(80 * math.sin(math.radians(a)), 1),
                                               round(92 * math.cos(math.radians(a)), 1), round(92 * math.sin(math.radians(a)), 1)],
                                      "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.8} for a in range(0, 360, 45)]},
        # A flash that only fades: drawn once, then blended.
        {"name": "flash", "keys": [
            {"at": 2, "tween": True, "alpha": 1, "shape": [{"circle": [0, 0, 92], "stroke": "#FFF176", "strokeWidth": 10},
                                                           {"circle": [0, 0, 104], "stroke": "#FFF176", "strokeWidth": 4,
                                                            "strokeAlpha": 0.6}]},
            {"at": 11, "span": 1, "alpha": 0}]},
    ]}


def cannon():
    barrel = [
        {"roundRect": [-27, -150, 54, 172, 16], "fill": {"linear": ["#607D8B", "#37474F"], "from": [-27, 0], "to": [27, 0]},
         "stroke": "#263238", "strokeWidth": 4},
        {"roundRect": [-33, -158, 66, 24, 10], "fill": DEEP, "stroke": "#01579B", "strokeWidth": 3},
        {"rect": [-27, -84, 54, 12], "fill": ACCENT},
        {"rect": [-15, -140, 8, 110], "fill": "#FFFFFF", "fillAlpha": 0.25},
    ]
    flash = [
        {"polygon": [0, -56, 12, -24, 44, -30, 22, -4, 40, 22, 8, 10, 0, 40, -8, 10, -40, 22, -22, -4, -44, -30, -12, -24],
         "fill": "#FFB300", "stroke": "#FF6F00", "strokeWidth": 3},
        {"circle": [0, -4, 16], "fill": "#FFF59D"},
    ]
    puff = [{"circle": [0, 0, 20], "fill": "#ECEFF1", "fillAlpha": 0.9}, {"circle": [-18, 8, 14], "fill": "#CFD8DC", "fillAlpha": 0.9},
            {"circle": [18, 6, 15], "fill": "#CFD8DC", "fillAlpha": 0.9}]
    # 16 frames: the barrel draws back a little, fires on frame 8 with a flash
    # and a kick, then eases home while the smoke rises.
    S["znt.cannon_fire"] = {"kind": "clip", "frames": 16, "layers": [
        {"name": "barrel", "keys": [{"at": 1, "tween": True, "shape": barrel},
                                    {"at": 7, "span": 1, "y": 4},
                                    {"at": 8, "tween": True, "y": 18},
                                    {"at": 16, "y": 0}]},
        {"name": "flash", "keys": [{"at": 8, "tween": True, "y": -170, "scaleX": 0.6, "scaleY": 0.6, "shape": flash},
                                   {"at": 10, "tween": True, "y": -176, "scaleX": 1.2, "scaleY": 1.2},
                                   {"at": 12, "span": 1, "y": -180, "scaleX": 1.3, "scaleY": 1.3, "alpha": 0}]},
        {"name": "smoke", "keys": [{"at": 9, "tween": True, "y": -180, "alpha": 0.9, "shape": puff},
                                   {"at": 16, "y": -230, "scaleX": 1.6, "scaleY": 1.6, "alpha": 0}]},
    ]}
    S["znt.cannon"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "barrel", "keys": [{"at": 1, "span": 1, "shape": barrel}]},
        {"name": "st_mc", "keys": [{"at": 2, "span": 1, "symbol": "znt.cannon_fire"}]},
    ]}
    S["znt.cannon_base"] = {"kind": "sprite", "children": [
        {"name": "platform", "shape": {"roundRect": [-92, 4, 184, 46, 16], "fill": "#78909C", "stroke": "#455A64", "strokeWidth": 4}},
        {"name": "wheel1", "shape": [{"circle": [-56, 52, 32], "fill": "#8D6E63", "stroke": "#4E342E", "strokeWidth": 5},
                                     {"circle": [-56, 52, 9], "fill": "#4E342E"}]},
        {"name": "wheel2", "shape": [{"circle": [56, 52, 32], "fill": "#8D6E63", "stroke": "#4E342E", "strokeWidth": 5},
                                     {"circle": [56, 52, 9], "fill": "#4E342E"}]},
        {"name": "dome", "shape": [{"circle": [0, 0, 40], "fill": {"radial": ["#90A4AE", "#455A64"], "center": [-12, -14], "radius": 50},
                                    "stroke": "#263238", "strokeWidth": 4},
                                   {"circle": [0, 0, 10], "fill": ACCENT}]},
    ]}
    # One frame: a shell that only moves is drawn once and then just placed.
    S["znt.bullet"] = {"kind": "sprite", "children": [
        {"name": "glow", "shape": {"circle": [0, 0, 26], "fill": "#FFF176", "fillAlpha": 0.4}},
        {"name": "bomb", "emoji": "💣", "size": 44},
    ]}


def dudu():
    def say(color):
        """A speech bubble up and to the right of the figure."""
        return [{"roundRect": [-4, -150, 150, 64, 20], "fill": "#FFFFFF", "stroke": color, "strokeWidth": 4},
                {"polygon": [14, -90, 34, -90, 8, -70], "fill": "#FFFFFF", "stroke": color, "strokeWidth": 3}]
    S["znt.dudu_idle"] = {"kind": "clip", "frames": 24, "layers": [
        {"name": "body", "keys": [{"at": 1, "tween": True, "emoji": "🧒", "size": 96, "y": -44},
                                  {"at": 12, "tween": True, "y": -50}, {"at": 24, "y": -44}]},
    ]}
    S["znt.dudu_right"] = {"kind": "clip", "frames": 20, "layers": [
        {"name": "body", "keys": [{"at": 1, "tween": True, "emoji": "🧒", "size": 96, "y": -44},
                                  {"at": 6, "tween": True, "y": -84}, {"at": 11, "tween": True, "y": -44},
                                  {"at": 15, "tween": True, "y": -64}, {"at": 20, "y": -44}]},
        {"name": "party", "keys": [{"at": 3, "tween": True, "emoji": "🎉", "size": 52, "x": -70, "y": -70, "scaleX": 0.4, "scaleY": 0.4},
                                   {"at": 8, "tween": True, "x": -74, "y": -84, "scaleX": 1, "scaleY": 1}, {"at": 20, "x": -74, "y": -84}]},
        {"name": "say", "keys": [{"at": 2, "shape": say(GREEN)}]},
        {"name": "say_txt", "keys": [{"at": 2, "text": text([0, -146, 142, 30], "真棒！", 24, GREEN_DARK, bold=True)}]},
        {"name": "say_en", "keys": [{"at": 2, "text": text([0, -118, 142, 26], "Great!", 20, TEXT)}]},
    ]}
    S["znt.dudu_wrong"] = {"kind": "clip", "frames": 20, "layers": [
        {"name": "body", "keys": [{"at": 1, "tween": True, "emoji": "🧒", "size": 96, "y": -44},
                                  {"at": 3, "tween": True, "x": -8}, {"at": 5, "tween": True, "x": 8},
                                  {"at": 7, "tween": True, "x": -8}, {"at": 9, "tween": True, "x": 8}, {"at": 11, "x": 0}]},
        {"name": "drop", "keys": [{"at": 2, "tween": True, "emoji": "💦", "size": 40, "x": -58, "y": -96},
                                  {"at": 20, "x": -66, "y": -70}]},
        {"name": "say", "keys": [{"at": 2, "shape": say(RED)}]},
        {"name": "say_txt", "keys": [{"at": 2, "text": text([0, -146, 142, 30], "再试试！", 24, RED_DARK, bold=True)}]},
        {"name": "say_en", "keys": [{"at": 2, "text": text([0, -118, 142, 26], "Try again!", 20, TEXT)}]},
    ]}
    S["znt.dudu"] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "stand", "shape": {"ellipse": [0, 10, 70, 16], "fill": "#5FAE3E", "fillAlpha": 0.8}},
        {"name": "idle_mc", "keys": [{"at": 1, "span": 1, "symbol": "znt.dudu_idle"}]},
        {"name": "st_mc", "keys": [{"at": 2, "span": 1, "symbol": "znt.dudu_right"},
                                   {"at": 3, "span": 1, "symbol": "znt.dudu_wrong"}]},
        {"name": "name_plate", "shape": {"roundRect": [-44, 24, 88, 32, 14], "fill": "#FFFFFF", "fillAlpha": 0.85}},
        {"name": "name_txt", "text": text([-44, 26, 88, 28], "嘟嘟", 20, TEXT, bold=True)},
    ]}


def scene_game():
    S["znt.holder"] = holder()
    S["znt.timer"] = {"kind": "sprite", "children": [
        {"name": "panel", "shape": {"roundRect": [0, 0, 172, 76, 22], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "clock", "emoji": "⏰", "size": 40, "x": 36, "y": 38},
        {"name": "sec", "symbol": "znt.holder", "x": 112, "y": 40},
    ]}
    que = [
        {"name": "panel_shadow", "x": 512, "y": 78, "shape": {"roundRect": [-196, -56, 392, 112, 28], "fill": "#00000022"}},
        {"name": "panel", "x": 512, "y": 72, "shape": {"roundRect": [-196, -56, 392, 112, 28], "fill": PANEL,
                                                       "stroke": ACCENT, "strokeWidth": 6}},
        {"name": "que_txt", "x": 512, "y": 72, "text": text([-186, -40, 372, 80], "", 60, DEEP, bold=True)},
        {"name": "hint_plate", "x": 512, "y": 158, "shape": {"roundRect": [-210, -20, 420, 40, 20], "fill": "#FFFFFF", "fillAlpha": 0.75}},
        {"name": "hint_txt", "x": 512, "y": 158, "text": text([-206, -16, 412, 32], "打中得数正确的泡泡！ Hit the right answer!", 20, TEXT, bold=True)},
    ]
    for i, (x, y) in enumerate(BUBBLES, start=1):
        que.append({"name": "a%d" % i, "x": x, "y": y, "text": text([-66, -32, 132, 64], "", 46, TEXT, bold=True)})
    S["znt.que_box"] = {"kind": "sprite", "children": que}
    scenery = [
        sky(shade(ACCENT, 0.85), shade(ACCENT, 0.5)),
        cloud("cloud1", 150, 190, 96, 30, 0.75),
        cloud("cloud2", 880, 200, 110, 34, 0.7),
        cloud("cloud3", 700, 520, 80, 24, 0.5),
        land("M 0 640 C 220 606 400 660 620 634 C 800 612 920 630 1024 622 L 1024 768 L 0 768 Z"),
        {"name": "flower1", "emoji": "🌼", "size": 40, "x": 80, "y": 716},
        {"name": "flower2", "emoji": "🌷", "size": 40, "x": 960, "y": 712},
        {"name": "pile", "emoji": "💣", "size": 46, "x": 660, "y": 712},
    ]
    children = scenery + [
        {"name": "cannon", "symbol": "znt.cannon", "x": PIVOT[0], "y": PIVOT[1]},
        {"name": "cannon_base", "symbol": "znt.cannon_base", "x": PIVOT[0], "y": PIVOT[1]},
    ]
    for i, (x, y) in enumerate(BUBBLES, start=1):
        children.append({"name": "target%d" % i, "symbol": "znt.target", "x": x, "y": y})
    for i, (x, y) in enumerate(BUBBLES, start=1):
        children.append({"name": "bubble%d" % i, "symbol": "znt.bubble%d" % i, "x": x, "y": y})
    children += [
        # The shell is placed in the scene's own space: this layer stays at the origin, unscaled.
        {"name": "containerBullet", "symbol": "znt.holder"},
        {"name": "queBox", "symbol": "znt.que_box"},
        {"name": "dudu", "symbol": "znt.dudu", "x": 250, "y": 668},
        {"name": "timer", "symbol": "znt.timer", "x": 118, "y": 20},
        {"name": "score_panel", "shape": {"roundRect": [820, 12, 184, 96, 22], "fill": shade(ACCENT, -0.25),
                                          "stroke": DEEP, "strokeWidth": 4}},
        {"name": "score_label", "text": text([820, 16, 184, 26], "得分 Score", 20, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "znt.holder", "x": 912, "y": 72},
    ]
    S["znt.scene_game"] = {"kind": "sprite", "children": children}


def box_end():
    S["znt.btn_again"] = rect_button(PRIMARY, [-140, -46, 280, 92, 46],
                                     {"at": 1, "text": text([-140, -23, 280, 46], "再玩一次", 32, "#FFFFFF", bold=True)})
    S["znt.box_end"] = {"kind": "sprite", "children": [
        *shadowed_panel(-250, -200, 500, 400, 32, ACCENT, 6, offset=(8, 10)),
        {"name": "clock", "emoji": "⏰", "size": 72, "y": -128},
        {"name": "title_txt", "text": text([-230, -80, 460, 64], "时间到！", 52, DEEP, bold=True)},
        {"name": "subtitle_txt", "text": text([-230, -14, 460, 36], "Time's up!", 26, TEXT)},
        {"name": "praise_txt", "text": text([-230, 28, 460, 40], "真棒，继续加油！", 30, TEXT, bold=True)},
        {"name": "figure1", "emoji": "🫧", "size": 56, "x": -186, "y": -140},
        {"name": "figure2", "emoji": "🎉", "size": 56, "x": 186, "y": -140},
        {"name": "cover_btn", "symbol": "znt.btn_again", "y": 128},
    ]}


def boom(ms=260):
    """A soft cannon thump: a falling low sine under a short burst of filtered noise."""
    rnd = random.Random(4)
    n = int(RATE * ms / 1000)
    low = sweep(180, 55, ms, 0.55)
    out, prev = [], 0.0
    for i in range(n):
        prev = prev * 0.82 + rnd.uniform(-1, 1) * 0.18  # a one-pole low-pass keeps it soft
        env = (1 - i / n) ** 3
        out.append(low[i] + 0.5 * env * prev)
    return out


def sounds(make_title):
    out = Sounds(HERE)
    out.wav("znt.s_fire", boom())
    # A bubble rising into place: two quick upward bloops.
    out.wav("znt.s_next", sweep(420, 760, 60, 0.35) + sweep(560, 980, 70, 0.35))
    out.wav("znt.s_right", note(1046.5, 60, triangle, 0.35) + note(1318.5, 60, triangle, 0.35)
            + note(1568, 100, triangle, 0.35))
    # A light two-bar loop for the sky: a major arpeggio with a bubble blip on each bar, 4 s.
    out.wav("znt.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 698.5, 880, 698.5] * 2, 250, sine, 0.14, 12))
    out.title("znt.s_game_name", "pao4 pao4 da4 pao4", make_title)
    return out.symbols


def main():
    bubbles()
    cannon()
    dudu()
    scene_game()
    box_end()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "zintar.lib.json"), "znt", S)


if __name__ == "__main__":
    main()
