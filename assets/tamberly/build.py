#!/usr/bin/env python3
"""Writes the word-card matching game's play art and sounds: tamberly_play.lib.json.

The play scene "tmb.scene_game" (table, column panels, score holder, line and
card layers, the three placeholder ranges), the English and Chinese cards with
their three-frame backgrounds (normal, selected, matched), the pair card, and
the game's sounds (synthesised WAVs, mono 22050 Hz). The cover and end scene
are in tmb.lib.json (assets/wordkit/build.py).
Run: python3 assets/tamberly/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import GREEN, TEXT, placeholder, text, write_library  # noqa: E402
from soundkit import RATE, Sounds, melody, sine, tone, triangle  # noqa: E402

ACCENT = "#EC407A"
DARK = "#AD1457"
LIGHT = "#FCE4EC"
GOLD = "#FF8A3D"

# Placeholder rectangles x, y, w, h (registration at the top-left corner).
LEFT = (120, 116, 280, 510)     # English column
RIGHT = (624, 116, 280, 510)    # Chinese column
# The bottom row reaches past the stage edges so that ten pair cards (slots
# width / 11 apart) stand side by side without touching.
BOTTOM = (-38, 660, 1100, 100)
CARD_W, CARD_H = 260, 72        # column cards, centred on their origin
BOTH_W, BOTH_H = 120, 116       # pair card at scale 1; 0.8 in the bottom row

S = {}


def rrect(x, y, w, h, r, fill, stroke=None, width=4, alpha=None):
    d = {"roundRect": [x, y, w, h, r], "fill": fill}
    if stroke:
        d["stroke"] = stroke
        d["strokeWidth"] = width
    if alpha is not None:
        d["fillAlpha"] = alpha
    return d


def card_bg(name):
    """Frames 1 normal, 2 selected, 3 matched; centred on the origin."""
    x, y, w, h = -CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H
    S[name] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "y": 5, "shape": rrect(x, y, w, h, 20, "#00000030")},
        {"name": "face", "keys": [
            {"at": 1, "shape": rrect(x, y, w, h, 20, "#FFFFFF", ACCENT, 4)},
            {"at": 2, "shape": [rrect(x - 6, y - 6, w + 12, h + 12, 26, "#FFD54F", None, alpha=0.55),
                                rrect(x, y, w, h, 20, "#FFF3C4", GOLD, 6)]},
            {"at": 3, "shape": rrect(x, y, w, h, 20, "#DDF6E2", GREEN, 4)}]},
        {"name": "tick", "keys": [{"at": 3, "emoji": "✅", "size": 26, "x": x + 22, "y": 0}]},
    ]}


def cards():
    card_bg("tmb.card_bg_en")
    card_bg("tmb.card_bg_cn")
    # The word fields leave room for the tick of a matched card on the left.
    S["tmb.word_en"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-100, -22, 200, 44], "word", 34, TEXT, bold=True)},
    ]}
    S["tmb.word_cn"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-100, -23, 200, 46], "词", 34, TEXT, bold=True, wrap=True)},
    ]}
    for kind in ("en", "cn"):
        S["tmb.card_" + kind] = {"kind": "sprite", "children": [
            {"name": "bg", "symbol": "tmb.card_bg_" + kind},
            {"name": "word_txt", "symbol": "tmb.word_" + kind},
        ]}
    # The pair card: a playing card with the English above and the Chinese below.
    x, y, w, h = -BOTH_W / 2, -BOTH_H / 2, BOTH_W, BOTH_H
    S["tmb.both_en"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-57, -15, 114, 30], "word", 22, DARK, bold=True)},
    ]}
    S["tmb.both_cn"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-56, -15, 112, 30], "词", 22, TEXT, bold=True, wrap=True)},
    ]}
    S["tmb.card_both"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 5, "shape": rrect(x, y, w, h, 16, "#00000033")},
        {"name": "face", "shape": rrect(x, y, w, h, 16, "#FFFFFF", ACCENT, 4)},
        {"name": "band", "shape": rrect(x + 4, y + 6, w - 8, 40, 10, LIGHT)},
        {"name": "pip1", "emoji": "💗", "size": 16, "x": x + 14, "y": y + h - 14},
        {"name": "pip2", "emoji": "💗", "size": 16, "x": x + w - 14, "y": y + h - 14},
        {"name": "en_txt", "symbol": "tmb.both_en", "y": y + 26},
        {"name": "cn_txt", "symbol": "tmb.both_cn", "y": 18},
    ]}


def column_panel(rect, cn, en):
    x, y, w, h = rect
    return [
        {"name": "panel", "shape": rrect(x - 14, y - 10, w + 28, h + 20, 28, "#FFFFFF", "#F48FB1", 3, 0.55)},
        {"name": "head_pill", "shape": rrect(x + w / 2 - 100, y - 42, 200, 38, 19, ACCENT, DARK, 3)},
        {"name": "head", "text": text([x, y - 39, w, 32], cn + " " + en, 24, "#FFFFFF", bold=True)},
    ]


def scene_game():
    children = [
        {"name": "table", "shape": {"rect": [0, 0, 1024, 768], "fill": {"linear": ["#FDE7EF", "#F8BBD0"]}}},
        {"name": "dots", "shape": [{"circle": [cx, cy, 5], "fill": "#FFFFFF", "fillAlpha": 0.6}
                                   for cx in (44, 512, 980) for cy in range(140, 640, 80)]},
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 64], "fill": ACCENT}},
        {"name": "hud_edge", "shape": {"rect": [0, 64, 1024, 4], "fill": DARK}},
        # the game box's back button stands at the top-left corner
        {"name": "title_fig", "emoji": "🃏", "size": 38, "x": 140, "y": 32},
        {"name": "title_txt", "text": text([170, 14, 400, 36], "单词连连看 Word Pairs", 28, "#FFFFFF", "left", True)},
        {"name": "score_label", "text": text([620, 14, 200, 36], "得分 Score", 26, "#FFFFFF", "right", True)},
        {"name": "score_plate", "shape": rrect(836, 7, 176, 50, 25, DARK)},
        # the score's digits stand centred at this child's origin
        {"name": "score_mc", "symbol": "wk.holder", "x": 924, "y": 32},
    ]
    children += column_panel_layers("left", LEFT, "英语", "English")
    children += column_panel_layers("right", RIGHT, "中文", "Chinese")
    bx, by, bw, bh = BOTTOM
    children += [
        {"name": "tray", "shape": [rrect(8, by - 6, 1008, bh + 12, 24, DARK, None, alpha=0.85),
                                   rrect(14, by, 996, bh, 20, "#F06292", None)]},
        {"name": "containerLine", "symbol": "wk.holder"},
        {"name": "containerCard", "symbol": "wk.holder"},
    ]
    for name, (x, y, w, h) in (("rangeLeft", LEFT), ("rangeRight", RIGHT), ("rangeBottom", BOTTOM)):
        children.append(placeholder(name, x, y, w, h))
    S["tmb.scene_game"] = {"kind": "sprite", "children": children}


def column_panel_layers(side, rect, cn, en):
    layers = column_panel(rect, cn, en)
    for layer in layers:
        layer["name"] = side + "_" + layer["name"]
    return layers


def glide(f0, f1, ms, level=0.3):
    """A glide that swells and fades away again."""
    n = int(RATE * ms / 1000)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += f / RATE
        env = math.sin(math.pi * i / n)
        out.append(level * env * math.sin(2 * math.pi * phase))
    return out


def sounds():
    out = Sounds(HERE)
    out.wav("tmb.s_right", tone(1046.5, 70, 0.35, triangle) + tone(1568, 110, 0.35, triangle))
    out.wav("tmb.s_wrong", tone(196, 90, 0.4, triangle) + tone(164.8, 140, 0.4, triangle))
    out.wav("tmb.s_level", tone(784, 60, 0.3, triangle) + tone(988, 60, 0.3, triangle) + tone(1175, 60, 0.3, triangle)
            + tone(1568, 120, 0.3, triangle))
    out.wav("tmb.s_fly", glide(500, 1500, 260))
    # A light loop for the card table: a major-key music-box pattern, 4 s.
    out.wav("tmb.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 698.5, 880, 698.5] * 2, 250, sine, 0.14, 10))
    return out.symbols


def main():
    scene_game()
    cards()
    S.update(sounds())
    write_library(os.path.join(HERE, "tamberly_play.lib.json"), "tmb", S)


if __name__ == "__main__":
    main()
