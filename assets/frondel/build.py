#!/usr/bin/env python3
"""Writes the magnifier hunt's play art and sounds: frondel.lib.json.

The play scene "frd.scene_game" (the frame that holds the plain picture and,
masked by the lens window, the enlarged copy; the question box, the ok and
help buttons, the clock bar, the score, the level sign, the pause sign and the
lens), the five level pictures "frd.picture1".."frd.picture5" (farm, sea,
garden, space, forest; 600 x 450 picture units, origin at the top-left), the
digit glyph "frd.num" of the hidden numbers, the help, win and lose boxes, the
"level passed" banner, and the game's sounds: synthesised WAVs (mono,
22050 Hz) and the spoken title "frd.s_game_name", an MP3 made by
tools/recordings/speech.py (espeak-ng and lame, needed only to remake it; pass
--sounds). The cover and the difficulty box are in assets/arithcover/.
Run: python3 assets/frondel/build.py [--sounds]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (GREEN, PANEL, PRIMARY, RED, SECONDARY, TEXT, button, emoji, holder, land, shade,  # noqa: E402
                    shadowed_panel, text, write_library)
import artkit  # noqa: E402
from soundkit import Sounds, melody, note, sine, triangle  # noqa: E402

ACCENT = "#7E57C2"
DEEP = "#4527A0"

PIC_W, PIC_H = 600, 450      # picture units
FRAME = (44, 120)            # the plain picture's top-left in the scene
BORDER = 26                  # the frame around it, over the copy's overflow
LENS_R = 96                  # the lens window, screen px
READ_R = 65                  # 50 picture units at 1.3
HOME = (FRAME[0] + PIC_W // 2, FRAME[1] + PIC_H // 2)
CLOCK_FRAMES = 60

S = {}


# ---------------------------------------------------------------- pictures

def sky(top, bottom, h=PIC_H):
    return {"name": "bg", "shape": {"rect": [0, 0, PIC_W, h], "fill": {"linear": [top, bottom]}}}


def cloud(name, x, y, s=1.0, alpha=0.9):
    return {"name": name, "x": x, "y": y, "shape": [
        {"ellipse": [0, 0, 56 * s, 20 * s], "fill": "#FFFFFF", "fillAlpha": alpha},
        {"ellipse": [-22 * s, -10 * s, 26 * s, 18 * s], "fill": "#FFFFFF", "fillAlpha": alpha},
        {"ellipse": [18 * s, -14 * s, 30 * s, 22 * s], "fill": "#FFFFFF", "fillAlpha": alpha}]}


def picture_farm():
    barn = [
        {"rect": [0, 40, 130, 100], "fill": "#D84315", "stroke": "#8D2A0B", "strokeWidth": 4},
        {"polygon": [-12, 44, 65, -10, 142, 44], "fill": "#BF360C", "stroke": "#8D2A0B", "strokeWidth": 4},
        {"rect": [44, 76, 42, 64], "fill": "#FFE0B2", "stroke": "#8D2A0B", "strokeWidth": 3},
        {"line": [44, 76, 86, 140], "stroke": "#8D2A0B", "strokeWidth": 3},
        {"line": [86, 76, 44, 140], "stroke": "#8D2A0B", "strokeWidth": 3},
        {"rect": [52, 18, 26, 20], "fill": "#FFF3E0", "stroke": "#8D2A0B", "strokeWidth": 3},
    ]
    fence = [{"rect": [0, 0, 250, 8], "fill": "#FFFFFF", "stroke": "#A1887F", "strokeWidth": 2},
             {"rect": [0, 22, 250, 8], "fill": "#FFFFFF", "stroke": "#A1887F", "strokeWidth": 2}]
    fence += [{"roundRect": [i * 32, -16, 12, 52, 4], "fill": "#FFFFFF", "stroke": "#A1887F", "strokeWidth": 2}
              for i in range(8)]
    return [
        sky("#81D4FA", "#E1F5FE", 300),
        cloud("cloud1", 150, 70), cloud("cloud2", 420, 52, 0.8),
        emoji("sun", "☀️", 72, 530, 70),
        {"name": "hills", "shape": [
            {"path": "M 0 230 C 120 170 240 200 330 240 C 420 190 520 180 600 220 L 600 450 L 0 450 Z",
             "fill": "#9BD770", "stroke": "#5FAE3E", "strokeWidth": 4},
            {"path": "M 0 330 C 160 300 380 320 600 300 L 600 450 L 0 450 Z", "fill": "#7CC35A"}]},
        {"name": "barn", "x": 70, "y": 130, "shape": barn},
        {"name": "fence", "x": 300, "y": 300, "shape": fence},
        emoji("tree", "🌳", 96, 250, 200),
        emoji("cow", "🐄", 84, 420, 250),
        emoji("pig", "🐖", 64, 140, 380),
        emoji("chick", "🐔", 56, 330, 390),
        emoji("tractor", "🚜", 70, 510, 380),
        emoji("flower", "🌼", 36, 250, 420),
    ]


def picture_sea():
    weed = lambda x, h, c: {"path": "M %d 450 C %d %d %d %d %d %d" % (x, x - 30, 450 - h / 2, x + 30, 450 - h / 2, x, 450 - h),
                            "stroke": c, "strokeWidth": 9}
    bubbles = [{"circle": [x, y, r], "fill": "#FFFFFF", "fillAlpha": 0.3, "stroke": "#FFFFFF", "strokeWidth": 2}
               for x, y, r in [(90, 120, 10), (104, 90, 7), (470, 70, 12), (488, 40, 8), (300, 200, 6)]]
    return [
        sky("#4FC3F7", "#01579B"),
        {"name": "light", "shape": [{"polygon": [60 + i * 140, 0, 110 + i * 140, 0, 20 + i * 140, 300, -10 + i * 140, 300],
                                     "fill": "#FFFFFF", "fillAlpha": 0.08} for i in range(4)]},
        {"name": "sand", "shape": {"path": "M 0 390 C 150 360 300 400 450 375 C 520 365 570 372 600 380 L 600 450 L 0 450 Z",
                                   "fill": "#F6E3A1", "stroke": "#D7B96A", "strokeWidth": 3}},
        {"name": "weed", "shape": [weed(40, 150, "#2E7D32"), weed(70, 110, "#43A047"), weed(560, 170, "#2E7D32"),
                                   weed(530, 120, "#66BB6A")]},
        {"name": "bubbles", "shape": bubbles},
        emoji("whale", "🐳", 96, 180, 110),
        emoji("fish1", "🐠", 64, 420, 150),
        emoji("fish2", "🐟", 56, 320, 260),
        emoji("puffer", "🐡", 52, 500, 260),
        emoji("octopus", "🐙", 80, 150, 300),
        emoji("crab", "🦀", 56, 400, 395),
        emoji("shell", "🐚", 40, 250, 410),
    ]


def picture_garden():
    return [
        sky("#B3E5FC", "#FFFDE7", 260),
        cloud("cloud1", 110, 60, 0.9), cloud("cloud2", 360, 80, 0.7),
        {"name": "grass", "shape": [
            {"path": "M 0 230 C 200 200 400 240 600 215 L 600 450 L 0 450 Z", "fill": "#9BD770", "stroke": "#5FAE3E",
             "strokeWidth": 4},
            {"path": "M 0 340 C 200 320 420 350 600 330 L 600 450 L 0 450 Z", "fill": "#8BCB63"}]},
        {"name": "path", "shape": {"path": "M 470 240 C 430 320 520 380 430 450 L 520 450 C 590 380 500 320 520 240 Z",
                                   "fill": "#F6E3A1", "stroke": "#D7B96A", "strokeWidth": 3}},
        emoji("house", "🏡", 110, 490, 180),
        emoji("tree", "🌳", 100, 90, 190),
        emoji("butterfly", "🦋", 52, 260, 90),
        emoji("bee", "🐝", 40, 380, 150),
        emoji("sunflower", "🌻", 72, 240, 260),
        emoji("tulip", "🌷", 56, 120, 360),
        emoji("daisy", "🌼", 48, 330, 350),
        emoji("snail", "🐌", 44, 230, 400),
        emoji("ladybug", "🐞", 36, 560, 400),
    ]


def picture_space():
    stars = [{"circle": [x, y, r], "fill": "#FFFFFF", "fillAlpha": a}
             for x, y, r, a in [(40, 40, 2.5, 0.9), (120, 90, 1.8, 0.7), (200, 30, 2.2, 0.8), (290, 110, 1.6, 0.6),
                                (350, 40, 2.6, 0.9), (460, 120, 1.8, 0.7), (560, 50, 2.4, 0.9), (80, 200, 1.6, 0.6),
                                (250, 230, 2.0, 0.8), (520, 220, 1.8, 0.7), (60, 330, 2.2, 0.8), (380, 300, 1.6, 0.6),
                                (560, 360, 2.4, 0.9), (190, 420, 1.8, 0.7), (430, 420, 2.0, 0.8)]]
    return [
        sky("#1A237E", "#311B92"),
        {"name": "stars", "shape": stars},
        {"name": "glow", "shape": {"circle": [470, 330, 120], "fill": {"radial": [[0, "#7C4DFF", 0.35], [1, "#7C4DFF", 0]]}}},
        emoji("planet", "🪐", 100, 460, 110),
        emoji("moon", "🌙", 64, 110, 90),
        emoji("rocket", "🚀", 90, 250, 180),
        emoji("earth", "🌍", 80, 110, 330),
        emoji("ufo", "🛸", 70, 450, 330),
        emoji("comet", "☄️", 52, 320, 380),
        emoji("star", "⭐", 40, 560, 230),
        emoji("star2", "🌟", 36, 200, 60),
    ]


def picture_forest():
    return [
        sky("#C8E6C9", "#F1F8E9", 240),
        {"name": "hills", "shape": [
            {"path": "M 0 210 C 150 170 300 200 450 180 C 520 170 570 178 600 185 L 600 450 L 0 450 Z",
             "fill": "#81C784", "stroke": "#4C9A50", "strokeWidth": 4}]},
        {"name": "river", "shape": {"path": "M 600 250 C 470 290 420 300 330 320 C 220 345 160 380 120 450 L 230 450 "
                                            "C 260 400 320 375 400 358 C 480 340 540 320 600 300 Z",
                                    "fill": "#4FC3F7", "stroke": "#0288D1", "strokeWidth": 3}},
        emoji("pine1", "🌲", 110, 80, 170),
        emoji("pine2", "🌲", 90, 330, 150),
        emoji("pine3", "🌲", 100, 520, 150),
        emoji("bear", "🐻", 76, 200, 250),
        emoji("fox", "🦊", 60, 440, 230),
        emoji("rabbit", "🐰", 52, 60, 380),
        emoji("deer", "🦌", 70, 480, 400),
        emoji("owl", "🦉", 44, 220, 90),
        emoji("mushroom", "🍄", 40, 330, 410),
    ]


PICTURES = [picture_farm, picture_sea, picture_garden, picture_space, picture_forest]


def pictures():
    for i, make in enumerate(PICTURES, start=1):
        S["frd.picture%d" % i] = {"kind": "sprite", "children": make()}


def digits():
    """The hidden numbers' glyph: a cream plate per digit, so that a number reads
    as one tag on any picture (plates at spacing 19 overlap into one)."""
    chars = {i: str(i) for i in range(1, 10)}
    chars[10] = "0"
    chars[12] = "-"
    plate = {"roundRect": [-12, -19, 24, 38, 9], "fill": "#FFFDE7"}
    keys = [{"at": f, "span": 1, "text": text([-12, -19, 24, 38], c, 28, DEEP, bold=True)} for f, c in chars.items()]
    S["frd.num"] = {"kind": "clip", "frames": 12, "stops": list(range(1, 13)), "layers": [
        {"name": "plate", "shape": plate},
        {"name": "digit_txt", "keys": keys},
    ]}


# ------------------------------------------------------------ scene parts

def magnifier():
    ring = []
    # The reading zone: dots at the radius within which a number counts.
    for k in range(20):
        a = math.radians(k * 18)
        ring.append({"circle": [round(READ_R * math.cos(a), 1), round(READ_R * math.sin(a), 1), 2.2],
                     "fill": "#FFFFFF", "fillAlpha": 0.85, "stroke": DEEP, "strokeWidth": 1, "strokeAlpha": 0.5})
    handle_angle = 45
    S["frd.magnifier"] = {"kind": "sprite", "children": [
        {"name": "handle", "rotation": -handle_angle, "shape": [
            {"roundRect": [-16, LENS_R + 6, 32, 118, 14], "fill": {"linear": ["#8D6E63", "#5D4037"], "from": [-16, 0], "to": [16, 0]},
             "stroke": "#3E2723", "strokeWidth": 3},
            {"rect": [-18, LENS_R + 4, 36, 20], "fill": "#B0BEC5", "stroke": "#546E7A", "strokeWidth": 3}]},
        # The glass takes the press; nearly clear, it hardly dims the copy under it.
        {"name": "glass", "shape": {"circle": [0, 0, LENS_R], "fill": "#FFFFFF", "fillAlpha": 0.04}},
        {"name": "shine", "shape": {"path": "M -70 -30 C -62 -62 -34 -78 -4 -80 C -34 -70 -56 -52 -64 -22 Z",
                                    "fill": "#FFFFFF", "fillAlpha": 0.55}},
        {"name": "zone", "shape": ring},
        # The lens centre, light enough to read a number through.
        {"name": "cross", "shape": [
            {"line": [-10, 0, 10, 0], "stroke": RED, "strokeWidth": 2, "strokeAlpha": 0.6},
            {"line": [0, -10, 0, 10], "stroke": RED, "strokeWidth": 2, "strokeAlpha": 0.6}]},
        # A ring: the inner circle cuts the hole (even-odd fill).
        {"name": "rim", "shape": [
            {"path": circle_path(LENS_R + 12) + " " + circle_path(LENS_R), "fill": DEEP, "stroke": "#311B92", "strokeWidth": 3},
            {"circle": [0, 0, LENS_R + 6], "stroke": shade(ACCENT, 0.45), "strokeWidth": 3}]},
        # The window the enlarged copy shows through; as a mask it is not drawn.
        {"name": "mirror", "shape": {"circle": [0, 0, LENS_R], "fill": "#FFFFFF"}},
    ]}


def circle_path(r):
    """A circle as four cubic curves, for paths with holes."""
    k = 0.5523 * r
    return ("M %g 0 C %g %g %g %g 0 %g C %g %g %g %g %g 0 C %g %g %g %g 0 %g C %g %g %g %g %g 0 Z"
            % (r, r, k, k, r, r, -k, r, -r, k, -r, -r, -k, -k, -r, -r, k, -r, r, -k, r))


def timer():
    """The count-up clock: frame f of 60 shows the time left of the level as a bar."""
    bar_w = 196
    keys = []
    for f in range(1, CLOCK_FRAMES + 1):
        left = 1 - (f - 1) / (CLOCK_FRAMES - 1)
        colour = GREEN if left > 0.5 else ("#FFA726" if left > 0.2 else RED)
        w = max(0.0, round(bar_w * left, 1))
        keys.append({"at": f, "span": 1, "x": 80, "y": 42, "shape": {"roundRect": [0, 0, max(w, 0.1), 28, 14 if w >= 28 else w / 2],
                                                   "fill": colour}})
    S["frd.timer"] = {"kind": "clip", "frames": CLOCK_FRAMES, "stops": list(range(1, CLOCK_FRAMES + 1)), "layers": [
        {"name": "panel", "shape": {"roundRect": [0, 0, 300, 84, 22], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "clock", "emoji": "⏰", "size": 40, "x": 38, "y": 42},
        {"name": "label_txt", "text": text([70, 6, 220, 28], "时间 Time", 20, TEXT, bold=True)},
        {"name": "track", "shape": {"roundRect": [80, 42, bar_w, 28, 14], "fill": "#E0E0E0", "stroke": "#BDBDBD", "strokeWidth": 2}},
        {"name": "bar", "keys": keys},
    ]}


def level_sign():
    frames = []
    dots = []
    for lv in range(1, 6):
        frames.append({"at": lv, "span": 1, "text": text([-226, -20, 300, 40], "第 %d 关  Level %d / 5" % (lv, lv), 26, DEEP, bold=True)})
        dots.append({"at": lv, "span": 1, "shape": [
            {"circle": [96 + i * 30, 0, 10], "fill": ACCENT if i < lv else "#FFFFFF", "stroke": DEEP, "strokeWidth": 2}
            for i in range(5)]})
    S["frd.level_sign"] = {"kind": "clip", "frames": 5, "stops": [1, 2, 3, 4, 5], "layers": [
        {"name": "panel", "shape": {"roundRect": [-236, -28, 472, 56, 28], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "label_txt", "keys": frames},
        {"name": "dots", "keys": dots},
    ]}


def word_box():
    S["frd.que_label"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-135, -38, 270, 76], "", 56, DEEP, bold=True)},
    ]}
    S["frd.word_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [0, 0, 300, 196, 26], "fill": "#00000022"}},
        {"name": "panel", "shape": {"roundRect": [0, 0, 300, 196, 26], "fill": PANEL, "stroke": ACCENT, "strokeWidth": 6}},
        {"name": "head", "shape": {"roundRect": [18, 14, 264, 40, 20], "fill": ACCENT}},
        {"name": "head_txt", "text": text([18, 18, 264, 32], "算一算  Work it out", 22, "#FFFFFF", bold=True)},
        {"name": "que_txt", "symbol": "frd.que_label", "x": 150, "y": 104},
        {"name": "hint_txt", "text": text([10, 146, 280, 28], "用放大镜找到得数", 20, TEXT, bold=True)},
        {"name": "hint_en", "text": text([10, 170, 280, 22], "Find the answer with the lens", 16, TEXT)},
    ]}


def scene_game():
    S["frd.holder"] = holder()
    S["frd.btn_ok"] = button(PRIMARY, "就是它！ OK", 290, 100, 34, lift=0.72)
    S["frd.btn_help"] = button(SECONDARY, "怎么玩？ Help", 230, 64, 24, lift=0.72)
    S["frd.pause"] = {"kind": "sprite", "children": [
        {"name": "panel", "shape": {"roundRect": [-150, -56, 300, 112, 30], "fill": "#000000", "fillAlpha": 0.6}},
        {"name": "sign", "emoji": "⏸️", "size": 48, "x": -88, "y": 0},
        {"name": "label_txt", "text": text([-50, -40, 180, 44], "暂停", 36, "#FFFFFF", bold=True)},
        {"name": "label_en", "text": text([-50, 4, 180, 32], "Paused", 24, "#FFFFFF")},
    ]}
    fx, fy = FRAME
    light, mid = shade(ACCENT, 0.82), shade(ACCENT, 0.6)
    frame_outer = [fx - BORDER, fy - BORDER, PIC_W + 2 * BORDER, PIC_H + 2 * BORDER]
    children = [
        artkit.sky(light, mid, name="bg"),
        land("M 0 640 C 220 610 420 660 640 632 C 820 612 930 628 1024 620 L 1024 768 L 0 768 Z"),
        {"name": "frame_shadow", "x": 8, "y": 10, "shape": {"roundRect": frame_outer + [20], "fill": "#00000030"}},
        {"name": "frame_back", "shape": {"rect": [fx, fy, PIC_W, PIC_H], "fill": "#FFFFFF"}},
        # The plain picture and the enlarged copy share the frame's top-left, unscaled.
        {"name": "containerPicture", "symbol": "frd.holder", "x": fx, "y": fy},
        {"name": "containerMap", "symbol": "frd.holder", "x": fx, "y": fy},
        # Drawn over the copy: the border hides what of it lies beyond the frame.
        {"name": "frame", "shape": [
            {"path": "M %d %d h %d v %d h %d Z M %d %d h %d v %d h %d Z" % (
                frame_outer[0], frame_outer[1], frame_outer[2], frame_outer[3], -frame_outer[2],
                fx, fy, PIC_W, PIC_H, -PIC_W),
             "fill": {"linear": [shade(ACCENT, -0.1), shade(ACCENT, -0.4)]}, "stroke": "#311B92", "strokeWidth": 3},
            {"rect": [fx - 3, fy - 3, PIC_W + 6, PIC_H + 6], "stroke": shade(ACCENT, 0.5), "strokeWidth": 3}]},
        # The lens goes wherever the finger does, over the frame and under every
        # panel: the clock, the question and the buttons stay whole.
        {"name": "magnifier", "symbol": "frd.magnifier", "x": HOME[0], "y": HOME[1]},
        {"name": "level_mc", "symbol": "frd.level_sign", "x": 390, "y": 52},
        {"name": "score_panel", "shape": {"roundRect": [700, 14, 300, 92, 24], "fill": shade(ACCENT, -0.2),
                                          "stroke": DEEP, "strokeWidth": 4}},
        {"name": "score_label", "text": text([712, 30, 100, 30], "得分", 24, "#FFFFFF", bold=True)},
        {"name": "score_en", "text": text([712, 62, 100, 26], "Score", 20, "#FFFFFF")},
        {"name": "score_mc", "symbol": "frd.holder", "x": 900, "y": 62},
        {"name": "wordBox", "symbol": "frd.word_box", "x": 700, "y": 124},
        {"name": "timer", "symbol": "frd.timer", "x": 700, "y": 340},
        {"name": "ok_btn", "symbol": "frd.btn_ok", "x": 850, "y": 500},
        {"name": "help_btn", "symbol": "frd.btn_help", "x": 850, "y": 610},
        {"name": "hint_panel", "shape": {"roundRect": [fx - BORDER, 652, PIC_W + 2 * BORDER, 92, 24], "fill": "#FFFFFF",
                                         "fillAlpha": 0.85, "stroke": ACCENT, "strokeWidth": 3}},
        {"name": "hint_txt", "text": text([fx, 662, PIC_W, 34], "拖动放大镜，把得数放在镜子中心，再按“就是它！”", 22, TEXT, bold=True)},
        {"name": "hint_en", "text": text([fx, 700, PIC_W, 30], "Drag the lens so the answer sits in its centre, then tap OK.", 18, TEXT)},
        emoji("flower1", "🌷", 40, 700, 720),
        emoji("flower2", "🌼", 40, 990, 712),
        {"name": "pause_mc", "symbol": "frd.pause", "x": fx + PIC_W / 2, "y": fy + PIC_H / 2},
    ]
    S["frd.scene_game"] = {"kind": "sprite", "children": children}


# ------------------------------------------------------------------ boxes

def panel(w, h):
    return shadowed_panel(-w / 2, -h / 2, w, h, 32, ACCENT, 6, offset=(8, 10))


def boxes():
    S["frd.btn_again"] = button(PRIMARY, "再玩一次", 280, 92, 32, lift=0.72)
    S["frd.btn_got_it"] = button(PRIMARY, "知道了 OK", 240, 80, 30, lift=0.72)
    steps = [
        ("🔢", "看题目，算出得数。", "Work out the answer to the question."),
        ("🔍", "拖动放大镜，找到藏在图里的得数，", "Drag the lens to find the answer hidden"),
        ("", "让它在镜子的中心。", "in the picture, right in the lens centre."),
        ("👆", "按“就是它！”。", "Tap OK!"),
    ]
    help_children = panel(760, 590) + [
        {"name": "title_txt", "text": text([-360, -278, 720, 56], "怎么玩", 44, DEEP, bold=True)},
        {"name": "subtitle_txt", "text": text([-360, -222, 720, 30], "How to play", 24, TEXT)},
    ]
    y = -170
    for i, (fig, cn, en) in enumerate(steps, start=1):
        if fig:
            help_children.append(emoji("step%d_fig" % i, fig, 44, -310, y + 22))
        help_children.append({"name": "step%d_txt" % i, "text": text([-270, y, 620, 32], cn, 26, TEXT, align="left", bold=True)})
        help_children.append({"name": "step%d_en" % i, "text": text([-270, y + 34, 620, 26], en, 20, TEXT, align="left")})
        y += 76
    help_children += [
        {"name": "rule_plate", "shape": {"roundRect": [-340, 138, 680, 44, 22], "fill": shade(ACCENT, 0.8)}},
        {"name": "rule_txt", "text": text([-340, 142, 680, 36], "5 关，每关 3 题，限时 120 秒  ·  5 levels, 3 questions, 120 s each", 20, DEEP, bold=True)},
        {"name": "close_btn", "symbol": "frd.btn_got_it", "y": 232},
    ]
    S["frd.box_help"] = {"kind": "sprite", "children": help_children}
    S["frd.box_win"] = {"kind": "sprite", "children": panel(520, 460) + [
        emoji("cup", "🏆", 80, 0, -158),
        emoji("fig1", "🔍", 52, -196, -170),
        emoji("fig2", "🎉", 52, 196, -170),
        {"name": "title_txt", "text": text([-240, -108, 480, 60], "全部找到啦！", 46, DEEP, bold=True)},
        {"name": "subtitle_txt", "text": text([-240, -48, 480, 32], "You found them all!", 24, TEXT)},
        {"name": "score_plate", "shape": {"roundRect": [-200, -8, 400, 110, 26], "fill": shade(ACCENT, -0.2)}},
        {"name": "score_label", "text": text([-190, 18, 100, 34], "得分", 28, "#FFFFFF", bold=True)},
        {"name": "score_en", "text": text([-190, 54, 100, 28], "Score", 20, "#FFFFFF")},
        {"name": "score_mc", "symbol": "frd.holder", "x": 40, "y": 47},
        {"name": "cover_btn", "symbol": "frd.btn_again", "y": 168},
    ]}
    S["frd.box_lose"] = {"kind": "sprite", "children": panel(520, 420) + [
        emoji("clock", "⏰", 80, 0, -130),
        {"name": "title_txt", "text": text([-240, -80, 480, 60], "时间到！", 48, DEEP, bold=True)},
        {"name": "subtitle_txt", "text": text([-240, -20, 480, 32], "Time's up!", 26, TEXT)},
        {"name": "praise_txt", "text": text([-240, 24, 480, 40], "再试一次吧，你能行！", 30, TEXT, bold=True)},
        {"name": "praise_en", "text": text([-240, 64, 480, 28], "Try again, you can do it!", 20, TEXT)},
        {"name": "cover_btn", "symbol": "frd.btn_again", "y": 148},
    ]}
    S["frd.effect_pass"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-280, -80, 560, 160, 40], "fill": "#00000033"}},
        {"name": "panel", "shape": {"roundRect": [-280, -80, 560, 160, 40], "fill": ACCENT, "stroke": "#FFFFFF", "strokeWidth": 6}},
        emoji("party1", "🎉", 64, -210, 0),
        emoji("party2", "🎉", 64, 210, 0),
        {"name": "title_txt", "text": text([-160, -62, 320, 64], "过关啦！", 50, "#FFFFFF", bold=True)},
        {"name": "subtitle_txt", "text": text([-160, 4, 320, 32], "Level passed!", 24, "#FFFFFF")},
        emoji("star1", "⭐", 30, -40, 54),
        emoji("star2", "⭐", 30, 0, 54),
        emoji("star3", "⭐", 30, 40, 54),
    ]}


# ----------------------------------------------------------------- sounds

def sounds(make_title):
    out = Sounds(HERE)
    # A new question: two bright bell notes.
    out.wav("frd.s_level", note(880, 70, sine, 0.35) + note(1318.5, 110, sine, 0.35))
    # Nothing under the lens: a soft low "hm-hm", falling.
    out.wav("frd.s_aim_at", note(330, 60, triangle, 0.3) + note(262, 80, triangle, 0.3))
    # A level passed: a short rising fanfare.
    out.wav("frd.s_pass_level", note(523.3, 90, triangle, 0.33) + note(659.3, 90, triangle, 0.33)
            + note(784, 90, triangle, 0.33) + note(1046.5, 240, triangle, 0.33))
    # A calm searching loop: a walking bass of thirds and a light tune, 4.8 s.
    out.wav("frd.s_bg", melody([392, 493.9, 587.3, 493.9, 440, 523.3, 659.3, 523.3,
                                349.2, 440, 523.3, 440, 392, 493.9, 587.3, 784], 300, sine, 0.13, 15))
    out.title("frd.s_game_name", "fang4 da4 jing4 zhao3 shu4", make_title)
    return out.symbols


def main():
    pictures()
    digits()
    magnifier()
    timer()
    level_sign()
    word_box()
    scene_game()
    boxes()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "frondel.lib.json"), "frd", S)


if __name__ == "__main__":
    main()
