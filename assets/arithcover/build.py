#!/usr/bin/env python3
"""Writes the plain covers and difficulty choices of three arithmetic games.

arithcover.lib.json holds, for each game of the table GAMES, its cover
"<prefix>.scene_cover" (start_btn) and its difficulty choice: a scene
"<prefix>.scene_difficult" (buttons b1, b2, b3) or a box
"<prefix>.box_difficult" (item1..item3 of two frames, 1 not chosen and 2
chosen, go_btn, close_btn), plus the shared buttons "ac.*". The games' code
configures app/games/arithcover/ with the same names.
Run: python3 assets/arithcover/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (PANEL_STYLE, PRIMARY, SECONDARY, TEXT, button, countryside, pressable, shade, text,  # noqa: E402
                    title_panel, write_library)

# title, prefix, accent, figures, Chinese name, English name, difficulty as "scene" or "box", backdrop
GAMES = [
    ("zintar", "znt", "#29B6F6", ["🫧", "💣"], "泡泡大炮", "Bubble Cannon", "scene", "bubbles"),
    ("wobbin", "wbn", "#8D6E63", ["🦴", "🐶"], "接骨头", "Catch the Bones", "box", "land"),
    ("frondel", "frd", "#7E57C2", ["🔍", "🔢"], "放大镜找数", "Number Hunt", "box", "land"),
]

# The three difficulties of the question rules, as a child reads them.
LEVELS = [
    ("简单", "Easy", "一位数加减", "3 + 5"),
    ("中等", "Medium", "两位数加减", "36 - 14"),
    ("困难", "Hard", "三位数加减 表内乘除", "7 × 8"),
]
LEVEL_COLOURS = [("#66BB6A", "#43A047", "#2E7D32"), ("#FFA726", "#FB8C00", "#C66900"), ("#EF5350", "#E53935", "#B71C1C")]


def close_button():
    """The box's round close button: a white cross on a blue disc."""
    fill, pressed, outline = SECONDARY
    disc = lambda f: {"circle": [0, 0, 30], "fill": f, "stroke": outline, "strokeWidth": 4}
    cross = {"path": "M -13 -9 L -9 -13 L 0 -4 L 9 -13 L 13 -9 L 4 0 L 13 9 L 9 13 L 0 4 L -9 13 L -13 9 L -4 0 Z",
             "fill": "#FFFFFF"}
    return pressable(4, {"circle": [0, 0, 30], "fill": outline}, disc(fill), disc(pressed),
                     [("cross", {"at": 1, "shape": cross})], dy=3)


def backdrop(accent, kind):
    """Sky in a light tint of the accent, soft clouds, and land or floating bubbles."""
    layers = countryside(accent, 0.55)
    if kind == "bubbles":
        spots = [(80, 330, 26), (300, 560, 18), (720, 560, 22), (950, 360, 30), (610, 80, 16), (420, 90, 12)]
        layers.append({"name": "bubbles", "shape": [
            {"circle": [x, y, r], "fill": "#FFFFFF", "fillAlpha": 0.35, "stroke": "#FFFFFF", "strokeWidth": 3}
            for x, y, r in spots]})
    return layers


def cover(accent, figs, cn, en, kind):
    layers = backdrop(accent, kind) + title_panel(accent, cn, en, shade(accent, -0.35))
    layers += [
        {"name": "figure1", "emoji": figs[0], "size": 150, "x": 170, "y": 480},
        {"name": "figure2", "emoji": figs[1], "size": 120, "x": 860, "y": 490},
        {"name": "start_btn", "symbol": "ac.btn_start", "x": 512, "y": 470},
    ]
    return {"kind": "sprite", "children": layers}


def stars(n, y, color):
    return [{"name": "star%d" % (i + 1), "emoji": "⭐", "size": 34, "x": (i - (n - 1) / 2) * 40, "y": y} for i in range(n)]


def level_card(i):
    """A difficulty button of the scene: a tall card, frame 2 pressed."""
    cn, en, what, sample = LEVELS[i]
    fill, pressed, dark = LEVEL_COLOURS[i]
    rect = [-130, -165, 260, 330, 30]
    layers = [
        {"name": "shadow", "y": 8, "shape": {"roundRect": rect, "fill": dark}},
        {"name": "face", "keys": [
            {"at": 1, "shape": {"roundRect": rect, "fill": fill, "stroke": dark, "strokeWidth": 5}},
            {"at": 2, "y": 5, "shape": {"roundRect": rect, "fill": pressed, "stroke": dark, "strokeWidth": 5}}]},
    ]
    inner = [
        ("name_txt", {"text": text([-125, -150, 250, 60], cn, 48, "#FFFFFF", bold=True)}),
        ("en_txt", {"text": text([-125, -92, 250, 34], en, 24, "#FFFFFF")}),
        ("what_txt", {"text": text([-125, 2, 250, 32], what.split(" ")[0], 24, "#FFFFFF", bold=True)}),
        ("plate", {"shape": {"roundRect": [-100, 74, 200, 64, 32], "fill": "#FFFFFF", "stroke": dark, "strokeWidth": 3}}),
        ("sample_txt", {"text": text([-100, 84, 200, 44], sample, 32, TEXT, bold=True)}),
    ]
    if " " in what:
        inner.append(("what2_txt", {"text": text([-125, 34, 250, 32], what.split(" ")[1], 24, "#FFFFFF", bold=True)}))
    for name, key in inner:
        layers.append({"name": name, "keys": [dict(key, at=1), {"at": 2, "y": 5}]})
    for s in stars(i + 1, -40, fill):
        layers.append({"name": s["name"], "keys": [{"at": 1, "emoji": s["emoji"], "size": s["size"], "x": s["x"], "y": s["y"]},
                                                   {"at": 2, "x": s["x"], "y": s["y"] + 5}]})
    return {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": layers}


def scene_difficult(prefix, accent, figs, kind):
    layers = backdrop(accent, kind)
    layers += [
        {"name": "title_panel", "x": 512, "y": 96, "shape": dict(PANEL_STYLE, roundRect=[-260, -58, 520, 116, 28], stroke=accent, strokeWidth=6)},
        {"name": "title_txt", "x": 512, "y": 96, "text": text([-250, -48, 500, 60], "选一选难度", 44, shade(accent, -0.35), bold=True)},
        {"name": "subtitle_txt", "x": 512, "y": 96, "text": text([-250, 12, 500, 34], "Choose a level", 24, TEXT)},
    ]
    for i in range(3):
        layers.append({"name": "b%d" % (i + 1), "symbol": "%s.level_card%d" % (prefix, i + 1), "x": 512 + (i - 1) * 300, "y": 400})
    layers.append({"name": "figure1", "emoji": figs[0], "size": 80, "x": 80, "y": 690})
    layers.append({"name": "figure2", "emoji": figs[1], "size": 70, "x": 950, "y": 690})
    return {"kind": "sprite", "children": layers}


def level_toggle(i, accent):
    """A difficulty item of the box: frame 1 not chosen, frame 2 chosen."""
    cn, en, what, _ = LEVELS[i]
    fill, _, dark = LEVEL_COLOURS[i]
    rect = [-88, -90, 176, 180, 26]
    return {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "shadow", "y": 6, "shape": {"roundRect": rect, "fill": shade(dark, 0.3)}},
        {"name": "face", "keys": [
            {"at": 1, "shape": {"roundRect": rect, "fill": "#FFFFFF", "stroke": fill, "strokeWidth": 5}},
            {"at": 2, "shape": {"roundRect": rect, "fill": fill, "stroke": dark, "strokeWidth": 6}}]},
        {"name": "name_txt", "keys": [
            {"at": 1, "text": text([-86, -80, 172, 52], cn, 40, dark, bold=True)},
            {"at": 2, "text": text([-86, -80, 172, 52], cn, 40, "#FFFFFF", bold=True)}]},
        {"name": "en_txt", "keys": [
            {"at": 1, "text": text([-86, -28, 172, 30], en, 22, TEXT)},
            {"at": 2, "text": text([-86, -28, 172, 30], en, 22, "#FFFFFF")}]},
        {"name": "what_txt", "keys": [
            {"at": 1, "text": text([-86, 6, 172, 30], what.split(" ")[0], 22, TEXT, bold=True)},
            {"at": 2, "text": text([-86, 6, 172, 30], what.split(" ")[0], 22, "#FFFFFF", bold=True)}]},
    ] + ([{"name": "what2_txt", "keys": [
            {"at": 1, "text": text([-86, 34, 172, 30], what.split(" ")[1], 22, TEXT, bold=True)},
            {"at": 2, "text": text([-86, 34, 172, 30], what.split(" ")[1], 22, "#FFFFFF", bold=True)}]}] if " " in what else []) + [
        {"name": "tick", "keys": [{"at": 2, "emoji": "✅", "size": 36, "x": 66, "y": -70}]},
    ]}


def box_difficult(prefix, accent):
    layers = [
        {"name": "shadow", "x": 8, "y": 10, "shape": {"roundRect": [-330, -230, 660, 460, 32], "fill": "#000000", "fillAlpha": 0.2}},
        {"name": "panel", "shape": dict(PANEL_STYLE, roundRect=[-330, -230, 660, 460, 32], stroke=accent, strokeWidth=6)},
        {"name": "title_txt", "text": text([-300, -212, 600, 56], "选一选难度", 42, shade(accent, -0.35), bold=True)},
        {"name": "subtitle_txt", "text": text([-300, -158, 600, 32], "Choose a level, then tap Go", 22, TEXT)},
    ]
    for i in range(3):
        layers.append({"name": "item%d" % (i + 1), "symbol": "%s.level_item%d" % (prefix, i + 1), "x": (i - 1) * 200, "y": -12})
    layers.append({"name": "go_btn", "symbol": "ac.btn_go", "y": 160})
    layers.append({"name": "close_btn", "symbol": "ac.btn_close", "x": 300, "y": -200})
    return {"kind": "sprite", "children": layers}


def main():
    s = {
        "ac.btn_start": button(PRIMARY, "开始游戏", 280, 96, rest_y=True),
        "ac.btn_go": button(PRIMARY, "开始 Go!", 240, 80, rest_y=True),
        "ac.btn_close": close_button(),
    }
    for title, prefix, accent, figs, cn, en, choice, kind in GAMES:
        s[prefix + ".scene_cover"] = cover(accent, figs, cn, en, kind)
        if choice == "scene":
            for i in range(3):
                s["%s.level_card%d" % (prefix, i + 1)] = level_card(i)
            s[prefix + ".scene_difficult"] = scene_difficult(prefix, accent, figs, kind)
        else:
            for i in range(3):
                s["%s.level_item%d" % (prefix, i + 1)] = level_toggle(i, accent)
            s[prefix + ".box_difficult"] = box_difficult(prefix, accent)
    write_library(os.path.join(HERE, "arithcover.lib.json"), "ac", s)


if __name__ == "__main__":
    main()
