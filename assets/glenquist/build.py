#!/usr/bin/env python3
"""Writes the word cards with pictures' play art and sounds: glenquist_play.lib.json.

The play scene "glq.scene_game" (a framed picture under ten English cards in two
columns of five, the column of five Chinese rows on the right, the clock and
the score), the Chinese card "glq.card_cn", the five pictures "glq.pic1".."glq.pic5"
and the game's sounds (synthesised WAVs, mono 22050 Hz). The cover is in
glq.lib.json; the end scene is the mosquito game's "mzd.scene_end".

Every card is drawn centred on its origin: a Chinese card flies to the English
card's origin and lands on it. The Chinese cards stand centred on the left edge
of "rangeCard", so that placeholder starts at the column's middle line.
Run: python3 assets/glenquist/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import BORDER, PANEL, TEXT, emoji, placeholder, text, write_library  # noqa: E402
from soundkit import Sounds, melody, sine, tone, triangle  # noqa: E402

ACCENT = "#5C6BC0"
DARK = "#3949AB"
DEEP = "#283593"
WOOD = "#A1673A"

PIC = (404, 424, 600, 480)    # the picture's centre in containerPicture, and its size
EN_COLUMNS = (254, 554)       # English card places: two columns ...
EN_ROWS = [232 + 96 * r for r in range(5)]  # ... of five rows over the picture
EN_CARD = (284, 84)
CN_X = 872                    # the Chinese column's middle line
CN_CARD = (250, 84)
ROWS_TOP, ROWS_H = 136, 576   # rows at top + h/6 (r + 1): 232 ... 616, level with the English rows

S = {}


def cards():
    w, h = EN_CARD
    # The word band: hidden with the word, so a card without its word shows its back.
    S["glq.word_en"] = {"kind": "sprite", "children": [
        {"name": "band", "shape": {"roundRect": [-w / 2 + 12, -h / 2 + 10, w - 24, h - 20, 16], "fill": "#FFFFFF",
                                   "stroke": DEEP, "strokeWidth": 3}},
        {"name": "_txt", "text": text([-w / 2 + 20, -24, w - 40, 48], "word", 36, DEEP, bold=True)},
    ]}
    dots = [{"circle": [x, y, 5], "fill": "#FFFFFF", "fillAlpha": 0.35}
            for x in range(-120, 121, 40) for y in (-22, 22)]
    S["glq.card_en"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 5, "shape": {"roundRect": [-w / 2, -h / 2, w, h, 18], "fill": DEEP}},
        {"name": "back", "shape": {"roundRect": [-w / 2, -h / 2, w, h, 18], "fill": ACCENT, "stroke": DEEP,
                                   "strokeWidth": 4}},
        {"name": "dots", "shape": dots},
        {"name": "mark", "text": text([-30, -28, 60, 56], "?", 40, "#FFFFFF", bold=True)},
        {"name": "word_txt", "symbol": "glq.word_en"},
    ]}
    cw, ch = CN_CARD
    S["glq.word_cn"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-cw / 2 + 10, -22, cw - 20, 44], "中文", 34, TEXT, bold=True, wrap=True)},
    ]}
    S["glq.card_cn"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 5, "shape": {"roundRect": [-cw / 2, -ch / 2, cw, ch, 18], "fill": "#C9843A"}},
        {"name": "face", "shape": {"roundRect": [-cw / 2, -ch / 2, cw, ch, 18], "fill": PANEL, "stroke": BORDER,
                                   "strokeWidth": 4}},
        {"name": "word_txt", "symbol": "glq.word_cn"},
    ]}


def timer():
    """The clock: frame f of 60 shows the time left, a bar that empties."""
    frames, w, h = 60, 270, 24
    keys = []
    for f in range(1, frames + 1):
        left = (frames - f) / (frames - 1)
        colour = "#43C463" if left > 0.25 else "#F25C54"
        keys.append({"at": f, "shape": {"roundRect": [0, 0, max(1.0, round(w * left, 1)), h, h / 2], "fill": colour}})
    S["glq.timer"] = {"kind": "clip", "frames": frames, "stops": [1], "layers": [
        {"name": "icon", "emoji": "⏳", "size": 40, "x": -34, "y": h / 2},
        {"name": "track", "shape": {"roundRect": [-3, -3, w + 6, h + 6, h / 2 + 3], "fill": "#FFFFFF",
                                    "stroke": DEEP, "strokeWidth": 3}},
        {"name": "fill", "keys": keys},
    ]}


def scene_game():
    px, py, pw, ph = PIC
    frame = 16
    children = [
        {"name": "wall", "shape": {"rect": [0, 0, 1024, 768], "fill": {"linear": ["#E8EAF6", "#C5CAE9"]}}},
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 104], "fill": ACCENT}},
        {"name": "hud_edge", "shape": {"rect": [0, 104, 1024, 6], "fill": DEEP}},
        {"name": "floor", "shape": {"path": "M 0 700 C 260 684 520 716 760 696 C 880 688 960 700 1024 694 "
                                            "L 1024 768 L 0 768 Z", "fill": "#9BD770", "stroke": "#5FAE3E",
                                    "strokeWidth": 4}},
        {"name": "frame_shadow", "x": px, "y": py + 8,
         "shape": {"roundRect": [-pw / 2 - frame, -ph / 2 - frame, pw + 2 * frame, ph + 2 * frame, 14],
                   "fill": "#00000033"}},
        {"name": "frame", "x": px, "y": py,
         "shape": {"roundRect": [-pw / 2 - frame, -ph / 2 - frame, pw + 2 * frame, ph + 2 * frame, 14],
                   "fill": WOOD, "stroke": "#6D4226", "strokeWidth": 4}},
        {"name": "canvas", "x": px, "y": py, "shape": {"rect": [-pw / 2, -ph / 2, pw, ph], "fill": "#FFFFFF"}},
        {"name": "containerPicture", "symbol": "wk.holder"},
    ]
    n = 0
    for y in EN_ROWS:
        for x in EN_COLUMNS:
            n += 1
            children.append({"name": "card%d" % n, "symbol": "glq.card_en", "x": x, "y": y})
    children += [
        {"name": "column", "x": CN_X, "y": ROWS_TOP + ROWS_H / 2,
         "shape": {"roundRect": [-CN_CARD[0] / 2 - 14, -ROWS_H / 3 - CN_CARD[1] / 2 - 14, CN_CARD[0] + 28,
                                 ROWS_H * 2 / 3 + CN_CARD[1] + 28, 24],
                   "fill": "#FFFFFF", "fillAlpha": 0.45, "stroke": ACCENT, "strokeWidth": 3}},
        # the game box's back button stands at the top left corner
        {"name": "timer", "symbol": "glq.timer", "x": 176, "y": 40},
        {"name": "title_txt", "text": text([470, 28, 250, 48], "看图识单词", 32, "#FFFFFF", bold=True)},
        {"name": "score_label", "text": text([750, 4, 240, 30], "得分 Score", 22, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "wk.holder", "x": CN_X, "y": 66},
        placeholder("rangeCard", CN_X, ROWS_TOP, 1024 - CN_X - 20, ROWS_H),
        {"name": "frame_emoji", "emoji": "🖼️", "size": 56, "x": 56, "y": 726},
        {"name": "flower1", "emoji": "🌷", "size": 44, "x": 700, "y": 728},
        {"name": "flower2", "emoji": "🌼", "size": 40, "x": 960, "y": 730},
        {"name": "containerCard", "symbol": "wk.holder"},
    ]
    S["glq.scene_game"] = {"kind": "sprite", "children": children}


def picture(name, layers):
    """A 640 x 480 picture centred on its origin."""
    w, h = PIC[2], PIC[3]
    S[name] = {"kind": "sprite", "children": layers}
    # Everything stays inside the canvas; libcheck renders show it.
    for layer in layers:
        if "emoji" in layer:
            assert abs(layer["x"]) + layer["size"] / 2 <= w / 2 and abs(layer["y"]) + layer["size"] / 2 <= h / 2, layer


def pictures():
    w, h = PIC[2], PIC[3]
    l, t = -w / 2, -h / 2

    def sky(c1, c2):
        return {"name": "sky", "shape": {"rect": [l, t, w, h], "fill": {"linear": [c1, c2]}}}

    def ground(name, path, fill, stroke):
        return {"name": name, "shape": {"path": path, "fill": fill, "stroke": stroke, "strokeWidth": 3}}

    # 1: a farm
    picture("glq.pic1", [
        sky("#BFE6FF", "#E9F7FF"),
        emoji("sun", "☀️", 84, 240, -170),
        ground("hill", "M -300 60 C -160 -10 20 40 120 10 C 200 -12 280 20 300 10 L 300 240 L -300 240 Z",
               "#9BD770", "#5FAE3E"),
        {"name": "barn", "shape": [
            {"polygon": [-250, -20, -170, -90, -90, -20], "fill": "#C62828", "stroke": "#7F1D1D", "strokeWidth": 3},
            {"rect": [-240, -20, 140, 110], "fill": "#E53935", "stroke": "#7F1D1D", "strokeWidth": 3},
            {"rect": [-195, 20, 50, 70], "fill": "#FFF8E7", "stroke": "#7F1D1D", "strokeWidth": 3}]},
        emoji("cow", "🐄", 96, 60, 90),
        emoji("hen", "🐔", 64, -40, 170),
        emoji("pig", "🐖", 72, 200, 170),
        emoji("flower1", "🌻", 56, 255, 60),
        emoji("flower2", "🌻", 48, -260, 180),
        emoji("tree", "🌳", 110, 200, -40),
    ])
    # 2: the seaside
    picture("glq.pic2", [
        sky("#8ED1FC", "#D1EAF7"),
        emoji("sun", "🌞", 80, -230, -170),
        {"name": "sea", "shape": {"rect": [l, -60, w, 170], "fill": {"linear": ["#3BA3E0", "#1D6FA5"]}}},
        ground("sand", "M -300 90 C -150 60 60 110 300 80 L 300 240 L -300 240 Z", "#F6E3A1", "#D9BE6E"),
        emoji("boat", "⛵", 90, 140, -70),
        emoji("whale", "🐳", 72, -120, 10),
        emoji("palm", "🌴", 130, -225, 110),
        emoji("crab", "🦀", 60, 20, 170),
        emoji("shell", "🐚", 50, 170, 180),
        emoji("castle", "🏰", 76, 250, 130),
    ])
    # 3: the park
    picture("glq.pic3", [
        sky("#CDEFFF", "#F3FBFF"),
        {"name": "cloud", "shape": [{"ellipse": [-140, -170, 80, 28], "fill": "#FFFFFF"},
                                    {"ellipse": [150, -150, 100, 32], "fill": "#FFFFFF"}]},
        ground("grass", "M -300 20 C -120 -20 120 40 300 0 L 300 240 L -300 240 Z", "#9BD770", "#5FAE3E"),
        {"name": "path", "shape": {"path": "M -60 240 C -20 150 60 100 40 20 L 90 20 C 120 100 60 160 60 240 Z",
                                   "fill": "#F6E3A1", "stroke": "#D9BE6E", "strokeWidth": 3}},
        emoji("tree1", "🌳", 130, -220, -10),
        emoji("tree2", "🌲", 110, 240, -20),
        emoji("balloon", "🎈", 64, 160, -150),
        emoji("kite", "🪁", 70, -40, -160),
        emoji("ball", "⚽", 48, -140, 150),
        emoji("tulip1", "🌷", 44, 200, 150),
        emoji("tulip2", "🌷", 40, 250, 175),
        emoji("butterfly", "🦋", 50, 120, 80),
        emoji("dog", "🐕", 70, -240, 150),
    ])
    # 4: the night sky
    picture("glq.pic4", [
        sky("#1A237E", "#3949AB"),
        {"name": "stars", "shape": [{"circle": [x, y, 3], "fill": "#FFF9C4"} for x, y in
                                    [(-280, -200), (-200, -120), (-90, -190), (20, -140), (110, -205), (260, -120),
                                     (-250, 20), (-40, -40), (180, -30), (290, 60), (-150, 90), (80, 40)]]},
        emoji("moon", "🌙", 96, -200, -140),
        emoji("star1", "⭐", 48, 30, -190),
        emoji("star2", "🌟", 56, 250, -190),
        emoji("planet", "🪐", 100, 180, 40),
        emoji("rocket", "🚀", 100, -60, 40),
        ground("hills", "M -300 150 C -180 110 -40 170 100 140 C 200 120 280 150 300 140 L 300 240 L -300 240 Z",
               "#283593", "#1A237E"),
        emoji("house", "🏠", 70, -230, 175),
        emoji("owl", "🦉", 56, 240, 180),
    ])
    # 5: the forest zoo
    picture("glq.pic5", [
        sky("#DFF5D8", "#F4FBEF"),
        ground("grass", "M -300 40 C -140 0 100 60 300 20 L 300 240 L -300 240 Z", "#8BC34A", "#558B2F"),
        emoji("tree1", "🌲", 120, -230, -60),
        emoji("tree2", "🌳", 130, 225, -70),
        emoji("tree3", "🌲", 90, 20, -150),
        emoji("giraffe", "🦒", 120, -120, 40),
        emoji("panda", "🐼", 80, 90, 90),
        emoji("lion", "🦁", 80, 230, 150),
        emoji("monkey", "🐒", 64, -240, 150),
        emoji("rabbit", "🐇", 56, -30, 180),
        emoji("bird", "🐦", 44, 150, -160),
    ])


def sounds():
    out = Sounds(HERE)
    # Right: a rising chime; wrong: a low soft buzz.
    out.wav("glq.s_right", tone(783.99, 50, 0.35, triangle) + tone(1046.5, 50, 0.35, triangle)
            + tone(1318.5, 45, 0.35, triangle))
    out.wav("glq.s_wrong", [s * (1 + 0.3 * math.sin(i / 40)) for i, s in
                            enumerate(tone(174.6, 70, 0.4, triangle) + tone(146.8, 75, 0.4, triangle))])
    # A music-box loop in C major, 4 s: sixteen notes of 250 ms.
    out.wav("glq.s_bg", melody([523.3, 659.3, 784.0, 659.3, 587.3, 698.5, 880.0, 698.5,
                                523.3, 659.3, 784.0, 1046.5, 987.8, 784.0, 587.3, 493.9], 250, sine, 0.14, 6))
    return out.symbols


def main():
    cards()
    timer()
    scene_game()
    pictures()
    S.update(sounds())
    write_library(os.path.join(HERE, "glenquist_play.lib.json"), "glq", S)


if __name__ == "__main__":
    main()
