#!/usr/bin/env python3
"""Writes the word games' covers, end scenes, help pages and title sounds.

assets/wordkit/wordkit.lib.json holds what the seven games share (buttons,
panels); assets/<title>/<prefix>.lib.json holds each game's cover
"<prefix>.scene_cover", end scene "<prefix>.scene_end" (the word cards with
pictures use the mosquito game's), the help scene or box where the game has
one, and its title sound "<prefix>.s_game_name", a short spoken MP3 made from
the title's pinyin by tools/recordings/speech.py (espeak-ng and lame, needed
only to remake the sounds; pass --sounds).
Run: python3 assets/wordkit/build.py [--sounds]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, ASSETS)
from artkit import (GRASS, GRASS_EDGE, PANEL_STYLE, PRIMARY, SECONDARY, TEXT, button, countryside, holder,  # noqa: E402
                    shade, text, title_panel, write_library)
from soundkit import Sounds  # noqa: E402

# title, prefix, accent, figures, Chinese name, English name, cover controls
GAMES = [
    ("skarnow", "skn", "#0288D1", ["🐟", "🔱"], "射鱼学单词", "Fish and Words", ["help"]),
    ("vorpley", "vrp", "#26A69A", ["🔤", "⚙️"], "单词拼写机", "Spelling Machine", ["levels"]),
    ("tamberly", "tmb", "#EC407A", ["🃏", "🃏"], "单词连连看", "Word Pairs", []),
    ("mizzard", "mzd", "#9CCC65", ["🦟", "🐄"], "单词打蚊子", "Mosquito Words", []),
    ("glenquist", "glq", "#5C6BC0", ["🖼️", "🃏"], "看图识单词", "Picture Cards", []),
    ("plinket", "plk", "#90A4AE", ["🌉", "☁️"], "句子过桥", "Sentence Bridge", ["help"]),
    ("gorrimay", "grm", "#F48FB1", ["🐷", "🪽"], "小猪飞拼音", "Flying Pigs", []),
]

HELP = {
    "skn": ["按住水面瞄准蓄力，松开扔出贝壳。", "听到单词后，射中写着这个单词的鱼！", "别让鱼游过去，时间到就赢了。"],
    "plk": ["把云朵拖到桥上，按顺序排成一句话。", "排满了就听一听，嘟嘟开始过桥。", "放错了嘟嘟会掉进水里，再排一次！"],
}


def pill(colours, label, w, h):
    """The kit's buttons: a 32 px label in a box 46 high."""
    return button(colours, label, w, h, box=[-w / 2, -22, w, 46], rest_y=True)


def toggle(accent, label):
    """A difficulty button: frame 1 not chosen, frame 2 chosen."""
    rect = [-90, -36, 180, 72, 36]
    return {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "shadow", "y": 5, "shape": {"roundRect": rect, "fill": shade(accent, -0.35)}},
        {"name": "face", "keys": [
            {"at": 1, "shape": {"roundRect": rect, "fill": "#FFFFFF", "stroke": accent, "strokeWidth": 4}},
            {"at": 2, "shape": {"roundRect": rect, "fill": accent, "stroke": shade(accent, -0.35), "strokeWidth": 4}}]},
        {"name": "label_txt", "keys": [
            {"at": 1, "text": text([-90, -19, 180, 40], label, 28, accent, bold=True)},
            {"at": 2, "text": text([-90, -19, 180, 40], "✓ " + label, 28, "#FFFFFF", bold=True)}]},
    ]}


def shared():
    s = {}
    s["wk.btn_start"] = pill(PRIMARY, "开始游戏", 280, 96)
    s["wk.btn_again"] = pill(PRIMARY, "再玩一次", 280, 96)
    s["wk.btn_help"] = pill(SECONDARY, "玩法", 180, 72)
    s["wk.btn_back"] = pill(SECONDARY, "返回", 200, 80)
    return {"prefix": "wk", "symbols": s}


WATER = ("skn", "plk")  # games by the water: a band of sea instead of land


def backdrop(accent, prefix):
    """Sky in a light tint of the accent, a band of land or sea, soft clouds."""
    ground, edge = ("#3BA3E0", "#1D6FA5") if prefix in WATER else (GRASS, GRASS_EDGE)
    return countryside(accent, 0.6, ((170, 130), (860, 200)), ground, edge)


def cover(title, prefix, accent, figs, cn, en, controls):
    layers = backdrop(accent, prefix) + title_panel(accent, cn, en, shade(accent, -0.25))
    fy = 560 if "levels" in controls else 470
    layers += [
        {"name": "figure1", "emoji": figs[0], "size": 150, "x": 160, "y": fy},
        {"name": "figure2", "emoji": figs[1], "size": 120, "x": 870, "y": fy + 10},
    ]
    if "levels" in controls:
        for i, label in enumerate(["简单", "中等", "困难"], start=1):
            layers.append({"name": "level%d" % i, "symbol": "%s.level%d" % (prefix, i), "x": 512 + (i - 2) * 210, "y": 400})
    start_y = 540 if "levels" in controls else 470
    layers.append({"name": "start_btn", "symbol": "wk.btn_start", "x": 512, "y": start_y})
    if "help" in controls:
        layers.append({"name": "help_btn", "symbol": "wk.btn_help", "x": 512, "y": start_y + 110})
    return {"kind": "sprite", "children": layers}


def end_scene(accent, figs, prefix):
    layers = backdrop(accent, prefix)
    layers += [
        {"name": "panel_shadow", "x": 512, "y": 348, "shape": {"roundRect": [-300, -200, 600, 400, 32], "fill": "#00000022"}},
        {"name": "panel", "x": 512, "y": 340, "shape": dict(PANEL_STYLE, roundRect=[-300, -200, 600, 400, 32], stroke=accent, strokeWidth=6)},
        {"name": "title_txt", "x": 512, "y": 340, "text": text([-280, -175, 560, 64], "本局得分", 48, shade(accent, -0.25), bold=True)},
        {"name": "plate", "x": 512, "y": 380, "shape": {"roundRect": [-220, -70, 440, 140, 70], "fill": accent, "stroke": shade(accent, -0.3), "strokeWidth": 4}},
        # the score's digits stand at this child's origin, centred
        {"name": "score_mc", "symbol": "wk.holder", "x": 512, "y": 380},
        {"name": "figure1", "emoji": figs[0], "size": 110, "x": 120, "y": 560},
        {"name": "figure2", "emoji": figs[1], "size": 96, "x": 905, "y": 570},
        {"name": "cover_btn", "symbol": "wk.btn_again", "x": 512, "y": 640},
    ]
    return {"kind": "sprite", "children": layers}


def help_page(accent, prefix, kind):
    lines = HELP[prefix]
    layers = [] if kind == "box" else backdrop(accent, prefix)
    # A box is shown with its origin at the stage's centre; a scene from the stage's corner.
    cx, cy = (0, 0) if kind == "box" else (512, 360)
    layers += [
        {"name": "panel", "x": cx, "y": cy, "shape": dict(PANEL_STYLE, roundRect=[-360, -230, 720, 460, 32], stroke=accent, strokeWidth=6)},
        {"name": "title_txt", "x": cx, "y": cy, "text": text([-340, -205, 680, 60], "怎么玩", 48, shade(accent, -0.25), bold=True)},
    ]
    for i, line in enumerate(lines):
        layers.append({"name": "line%d_txt" % (i + 1), "x": cx, "y": cy,
                       "text": text([-320, -120 + i * 70, 640, 60], line, 30, TEXT, align="left", wrap=True)})
    if kind == "box":
        layers.append({"name": "close_btn", "symbol": "wk.btn_back", "x": cx, "y": cy + 170})
    else:
        layers.append({"name": "back_btn", "symbol": "wk.btn_back", "x": 512, "y": 640})
    return {"kind": "sprite", "children": layers}


# The titles' readings in numbered pinyin: the Mandarin voice speaks pinyin, not characters.
TITLE_READINGS = {
    "射鱼学单词": "she4 yu2 xue2 dan1 ci2",
    "单词拼写机": "dan1 ci2 pin1 xie3 ji1",
    "单词连连看": "dan1 ci2 lian2 lian2 kan4",
    "单词打蚊子": "dan1 ci2 da3 wen2 zi5",
    "看图识单词": "kan4 tu2 shi2 dan1 ci2",
    "句子过桥": "ju4 zi5 guo4 qiao2",
    "小猪飞拼音": "xiao3 zhu1 fei1 pin1 yin1",
}


def main():
    make_sounds = "--sounds" in sys.argv
    libs = {os.path.join(HERE, "wordkit.lib.json"): shared()}
    libs[os.path.join(HERE, "wordkit.lib.json")]["symbols"]["wk.holder"] = holder()
    for title, prefix, accent, figs, cn, en, controls in GAMES:
        s = {}
        s[prefix + ".scene_cover"] = cover(title, prefix, accent, figs, cn, en, controls)
        if prefix != "glq":  # the word cards with pictures show the mosquito game's end scene
            s[prefix + ".scene_end"] = end_scene(accent, figs, prefix)
        if "levels" in controls:
            for i, label in enumerate(["简单", "中等", "困难"], start=1):
                s["%s.level%d" % (prefix, i)] = toggle(accent, label)
        if prefix == "skn":
            s["skn.scene_help"] = help_page(accent, prefix, "scene")
        if prefix == "plk":
            s["plk.box_help"] = help_page(accent, prefix, "box")
        folder = os.path.join(ASSETS, title)
        os.makedirs(folder, exist_ok=True)
        title_sound = Sounds(folder)
        title_sound.title(prefix + ".s_game_name", TITLE_READINGS[cn], make_sounds)
        s.update(title_sound.symbols)
        libs[os.path.join(folder, prefix + ".lib.json")] = {"prefix": prefix, "symbols": s}
    for path, lib in libs.items():
        write_library(path, lib["prefix"], lib["symbols"])


if __name__ == "__main__":
    main()
