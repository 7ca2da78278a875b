#!/usr/bin/env python3
"""Writes the block-grid puzzle's library: nubbick.lib.json and its sounds.

The cover, help and level scenes, the play scene (board frame, play-area
placeholder, question box, score box, reset and quit buttons), the 18 blocks
by colour and arrow and the exit marker, the cat, the end box, and the game's
sounds: synthesised WAVs (mono 22050 Hz) and the spoken title, an MP3 made by
tools/recordings/speech.py (espeak-ng and lame, needed only to remake it; pass
--sounds).
Run: python3 assets/nubbick/build.py [--sounds]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (BORDER, PRIMARY, SECONDARY, TEXT, button, cloud, holder, land, panel, rect_button,  # noqa: E402
                    round_button, shade, sky, text, write_library, write_names)
from soundkit import Sounds, melody, sweep, tone, triangle  # noqa: E402

ACCENT = "#FFA726"
ACCENT_DARK = "#C77800"

# The board: 9 columns by 10 rows (the last one the exit row) of 64 px cells,
# clear of the game box's back button in the top left corner.
CELL = 64
RANGE = (108, 60, 9 * CELL, 10 * CELL)
SIDE_X = 860  # centre of the column beside the board

# Colour 1 to 6: face, outline, the mark a block without an arrow carries.
COLOURS = {
    1: ("#EF5350", "#B71C1C", "circle"),
    2: ("#FFCA28", "#E09B00", "star"),
    3: ("#66BB6A", "#2E7D32", "triangle"),
    4: ("#42A5F5", "#1565C0", "diamond"),
    5: ("#AB47BC", "#6A1B9A", "heart"),
    6: ("#26C6DA", "#00838F", "square"),
}

S = {}


def page_button(direction):
    """A round page button with a white arrow: -1 back, +1 on."""
    d = direction
    arrow = {"polygon": [14 * d, 0, -8 * d, -18, -8 * d, 18], "fill": "#FFFFFF"}
    return round_button(SECONDARY, 34, "arrow", {"at": 1, "shape": arrow})


def mark(kind, r=12, fill="#FFFFFF", alpha=0.75):
    """The small white mark that tells block colours apart without colour."""
    if kind == "circle":
        s = {"circle": [0, 0, r]}
    elif kind == "square":
        s = {"rect": [-r * 0.85, -r * 0.85, r * 1.7, r * 1.7]}
    elif kind == "triangle":
        s = {"polygon": [0, -r, r, r * 0.8, -r, r * 0.8]}
    elif kind == "diamond":
        s = {"polygon": [0, -r * 1.15, r, 0, 0, r * 1.15, -r, 0]}
    elif kind == "star":
        pts = []
        for i in range(10):
            a = math.pi / 2 + i * math.pi / 5
            rr = r * 1.15 if i % 2 == 0 else r * 0.5
            pts += [round(rr * math.cos(a), 2), round(-rr * math.sin(a), 2)]
        s = {"polygon": pts}
    else:  # heart
        s = {"path": "M 0 %g C %g %g %g %g 0 %g C %g %g %g %g 0 %g Z" % (
            r, -r * 1.6, -r * 0.2, -r * 0.6, -r * 1.3, -r * 0.4, r * 0.6, -r * 1.3, r * 1.6, -r * 0.2, r)}
    s["fill"] = fill
    s["fillAlpha"] = alpha
    return s


def blocks():
    half = CELL / 2 - 3
    for c, (face, outline, kind) in COLOURS.items():
        for d in range(3):
            # One picture for the block (a falling block is one blit), the arrow apart: it fades.
            body = [
                {"roundRect": [-half, -half + 3, 2 * half, 2 * half, 10], "fill": outline},
                {"roundRect": [-half, -half, 2 * half, 2 * half - 2, 10], "fill": face, "stroke": outline, "strokeWidth": 3},
                {"roundRect": [-half + 6, -half + 5, 2 * half - 12, 10, 5], "fill": "#FFFFFF", "fillAlpha": 0.45},
            ]
            if d == 0:
                body.append(mark(kind))
            layers = [{"name": "body", "shape": body}]
            if d != 0:
                s = -1 if d == 1 else 1
                pts = [22 * s, 0, 4 * s, -16, 4 * s, -7, -20 * s, -7, -20 * s, 7, 4 * s, 7, 4 * s, 16]
                layers.append({"name": "arrow", "shape": {"polygon": pts, "fill": "#FFFFFF", "stroke": shade(outline, -0.3),
                                                          "strokeWidth": 3}})
            S["nbk.grid%d%d" % (c, d)] = {"kind": "sprite", "children": layers}
    S["nbk.grid_out"] = {"kind": "sprite", "children": [
        {"name": "mat", "shape": {"roundRect": [-half, -half + 4, 2 * half, 2 * half - 8, 12], "fill": "#9BD770",
                                  "stroke": "#5FAE3E", "strokeWidth": 3}},
        {"name": "chevron", "shape": {"polygon": [-12, -20, 0, -9, 12, -20, 12, -13, 0, -2, -12, -13], "fill": "#FFFFFF"}},
        {"name": "label_txt", "text": text([-30, -4, 60, 30], "出口", 21, "#2E6B1A", bold=True)},
    ]}


def cat():
    S["nbk.dudu_run"] = {"kind": "clip", "frames": 8, "layers": [
        {"name": "body", "keys": [
            {"at": 1, "emoji": "🐈", "size": 50, "y": 2, "tween": True},
            {"at": 3, "y": -4, "rotation": -4, "tween": True},
            {"at": 5, "y": 2, "tween": True},
            {"at": 7, "y": -4, "rotation": 4, "tween": True},
            {"at": 8, "y": 0}]},
        {"name": "dust", "keys": [
            {"at": 1, "span": 4, "x": 22, "y": 20, "shape": {"circle": [0, 0, 5], "fill": "#FFFFFF", "fillAlpha": 0.8}},
            {"at": 5, "span": 4, "x": 28, "y": 22, "shape": {"circle": [0, 0, 4], "fill": "#FFFFFF", "fillAlpha": 0.6}}]},
    ]}
    S["nbk.dudu"] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "glow", "shape": {"ellipse": [0, 24, 24, 6], "fill": "#000000", "fillAlpha": 0.18}},
        {"name": "st_mc", "keys": [
            {"at": 1, "emoji": "🐱", "size": 50},
            {"at": 2, "symbol": "nbk.dudu_run"},
            {"at": 3, "symbol": "nbk.dudu_run", "scaleX": -1}]},
    ]}


def backdrop():
    light, mid = shade(ACCENT, 0.85), shade(ACCENT, 0.62)
    return [
        sky(light, mid),
        cloud("cloud1", 190, 120, 90, 32, 0.8, listed=False),
        cloud("cloud2", 850, 90, 110, 38, 0.7, listed=False),
        land("M 0 670 C 240 620 430 700 630 660 C 800 625 900 650 1024 640 L 1024 768 L 0 768 Z"),
    ]


def moved(item, dx, dy):
    """A shape item shifted by (dx, dy) (the ellipses of the clouds are all that need it)."""
    if "ellipse" in item:
        cx, cy, rx, ry = item["ellipse"]
        item["ellipse"] = [cx + dx, cy + dy, rx, ry]
    elif "roundRect" in item:
        x, y, w, h, r = item["roundRect"]
        item["roundRect"] = [x + dx, y + dy, w, h, r]
    else:
        raise ValueError("cannot move %r" % item)
    return item


def title_panel(cn, en, y):
    return [
        {"name": "title_shadow", "x": 512, "y": y + 8, "shape": {"roundRect": [-300, -80, 600, 160, 32], "fill": "#00000022"}},
        {"name": "title_panel", "x": 512, "y": y, "shape": panel(-300, -80, 600, 160, 32, stroke=ACCENT, width=6)},
        {"name": "title_txt", "x": 512, "y": y, "text": text([-290, -66, 580, 80], cn, 60, ACCENT_DARK, bold=True)},
        {"name": "subtitle_txt", "x": 512, "y": y, "text": text([-290, 18, 580, 40], en, 28)},
    ]


def little_board(x, y, rows):
    """A few blocks drawn as a picture: rows of colour numbers (0 empty), 9 for the cat."""
    out = []
    size = 0.75
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v == 0:
                continue
            px, py = x + c * CELL * size, y + r * CELL * size
            if v == 9:
                out.append({"name": "cat_%d_%d_pic" % (r, c), "emoji": "🐱", "size": 40, "x": px, "y": py})
            else:
                name = "nbk.grid%d%d" % (v // 10, v % 10) if v >= 10 else "nbk.grid%d0" % v
                out.append({"name": "block_%d_%d_pic" % (r, c), "symbol": name, "x": px, "y": py, "scaleX": size, "scaleY": size})
    return out


def scene_cover():
    layers = backdrop() + title_panel("方块拼图", "Block Puzzle · Help the cat home", 150)
    layers += little_board(110, 300, [[0, 9, 0], [3, 3, 3], [12, 2, 5], [1, 1, 5]])
    layers += [
        {"name": "figure", "emoji": "🧱", "size": 110, "x": 880, "y": 420},
        {"name": "start_btn", "symbol": "nbk.btn_start", "x": 512, "y": 360},
        {"name": "level_btn", "symbol": "nbk.btn_level", "x": 512, "y": 470},
        {"name": "help_btn", "symbol": "nbk.btn_help", "x": 512, "y": 570},
    ]
    S["nbk.scene_cover"] = {"kind": "sprite", "children": layers}


HELP = [
    ("点一点三个或更多\n连在一起的同色方块，\n它们就会消失。", "Tap three or more blocks of one colour that touch: they vanish.",
     [[0, 9, 0, 0], [3, 3, 3, 0], [2, 2, 5, 5], [1, 1, 1, 5]]),
    ("最下面一排的方块，\n要先答对算术题才能消除。\n答错扣300分。", "Blocks on the bottom row go only after a right answer. A wrong one costs 300.",
     [[0, 0, 0, 0], [0, 9, 0, 0], [0, 4, 0, 0], [1, 1, 4, 4]]),
    ("小猫站到箭头方块上，\n会朝箭头方向走一格。", "On an arrow block the cat walks one cell the arrow's way.",
     [[0, 9, 0, 0], [0, 22, 0, 0], [0, 3, 0, 3], [3, 3, 3, 3]]),
    ("让小猫从“出口”掉出去，\n就过关啦！\n一共20关。", "Drop the cat out through the exit to pass. 20 levels in all!",
     [[0, 0, 0, 0], [0, 9, 0, 0], [0, 0, 0, 0], [1, 0, 2, 2]]),
]


def scene_help():
    n = len(HELP)
    keys_title, keys_cn, keys_en, pics = [], [], [], []
    for i, (cn, en, rows) in enumerate(HELP, start=1):
        keys_title.append({"at": i, "span": 1, "text": text([-330, -238, 660, 56], "怎么玩  %d / %d" % (i, n), 40, ACCENT_DARK, bold=True)})
        keys_cn.append({"at": i, "span": 1, "text": text([-70, -160, 400, 140], cn, 30, TEXT, "left", wrap=True)})
        keys_en.append({"at": i, "span": 1, "text": text([-70, 0, 400, 100], en, 24, "#6D5A50", "left", wrap=True)})
        S["nbk.help_pic%d" % i] = {"kind": "sprite", "children": little_board(0, 0, rows) + (
            [{"name": "exit", "symbol": "nbk.grid_out", "x": CELL * 0.75, "y": 4 * CELL * 0.75, "scaleX": 0.75, "scaleY": 0.75}]
            if i == 4 else [])}
        pics.append({"at": i, "span": 1, "symbol": "nbk.help_pic%d" % i, "x": -300, "y": -130})
    S["nbk.help_box"] = {"kind": "clip", "frames": n, "stops": list(range(1, n + 1)), "layers": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-350, -260, 700, 500, 32], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-350, -260, 700, 500, 32, stroke=ACCENT, width=6)},
        {"name": "title_txt", "keys": keys_title},
        {"name": "picture", "keys": pics},
        {"name": "line_txt", "keys": keys_cn},
        {"name": "line_en", "keys": keys_en},
        {"name": "prev_btn", "symbol": "nbk.btn_prev", "x": -290, "y": 190},
        {"name": "next_btn", "symbol": "nbk.btn_next", "x": 290, "y": 190},
    ]}
    S["nbk.scene_help"] = {"kind": "sprite", "children": backdrop() + [
        {"name": "helpBox", "symbol": "nbk.help_box", "x": 512, "y": 330},
        {"name": "start_btn", "symbol": "nbk.btn_start", "x": 380, "y": 690},
        {"name": "level_btn", "symbol": "nbk.btn_level", "x": 660, "y": 690},
    ]}


ITEMS = 10  # level items a page: two pages for the 20 levels


def scene_level():
    S["nbk.level_item"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 5, "shape": {"roundRect": [-48, -48, 96, 96, 22], "fill": ACCENT_DARK}},
        {"name": "tile", "shape": {"roundRect": [-48, -48, 96, 96, 22], "fill": "#FFFFFF", "stroke": ACCENT, "strokeWidth": 4}},
        {"name": "lock_mc", "emoji": "🔒", "size": 46},
    ]}
    items = []
    for i in range(ITEMS):
        items.append({"name": "item%d" % (i + 1), "symbol": "nbk.level_item", "x": -260 + (i % 5) * 130, "y": -50 + (i // 5) * 140})
    S["nbk.level_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-420, -210, 840, 420, 32], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-420, -210, 840, 420, 32, stroke=ACCENT, width=6)},
        {"name": "title_txt", "text": text([-300, -196, 600, 56], "选关  Levels", 40, ACCENT_DARK, bold=True)},
    ] + items + [
        {"name": "prev_btn", "symbol": "nbk.btn_prev", "x": -370, "y": 20},
        {"name": "next_btn", "symbol": "nbk.btn_next", "x": 370, "y": 20},
    ]}
    S["nbk.scene_level"] = {"kind": "sprite", "children": backdrop() + [
        {"name": "levelBox", "symbol": "nbk.level_box", "x": 512, "y": 330},
        {"name": "start_btn", "symbol": "nbk.btn_start", "x": 380, "y": 660},
        {"name": "help_btn", "symbol": "nbk.btn_help", "x": 660, "y": 660},
    ]}


def scene_game():
    x, y, w, h = RANGE
    S["nbk.holder"] = holder()
    # The question box: the question, and four choices as buttons with their numbers on top.
    choices = []
    for i in range(4):
        cx, cy = -72 + (i % 2) * 144, 40 + (i // 2) * 100
        choices.append({"name": "b%d" % (i + 1), "symbol": "nbk.btn_choice", "x": cx, "y": cy})
    fields = []
    for i in range(4):
        cx, cy = -72 + (i % 2) * 144, 40 + (i // 2) * 100
        fields.append({"name": "a%d" % (i + 1), "x": cx, "y": cy, "text": text([-64, -24, 128, 48], "", 34, "#FFFFFF", bold=True)})
    S["nbk.btn_choice"] = rect_button(PRIMARY, [-64, -40, 128, 80, 24], None, dy=3)
    S["nbk.que_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 7, "shape": {"roundRect": [-150, -200, 300, 400, 28], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-150, -200, 300, 400, 28, stroke=ACCENT, width=5)},
        {"name": "title_txt", "text": text([-140, -188, 280, 40], "答对就能消除", 28, ACCENT_DARK, bold=True)},
        {"name": "title_en", "text": text([-140, -150, 280, 30], "Answer to clear", 22, "#6D5A50")},
        {"name": "card", "shape": {"roundRect": [-130, -110, 260, 76, 18], "fill": "#FFFFFF", "stroke": BORDER, "strokeWidth": 3}},
        {"name": "que_txt", "text": text([-130, -100, 260, 56], "", 42, TEXT, bold=True)},
    ] + choices + fields}
    S["nbk.info_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 7, "shape": {"roundRect": [-150, -200, 300, 400, 28], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-150, -200, 300, 400, 28, stroke=ACCENT, width=5)},
        {"name": "level_label", "text": text([-140, -186, 280, 40], "关卡  Level", 28, ACCENT_DARK, bold=True)},
        {"name": "level_plate", "shape": {"roundRect": [-70, -140, 140, 66, 33], "fill": "#FFFFFF", "stroke": BORDER, "strokeWidth": 3}},
        {"name": "level_mc", "symbol": "nbk.holder", "y": -107},
        {"name": "score_label", "text": text([-140, -56, 280, 40], "得分  Score", 28, ACCENT_DARK, bold=True)},
        {"name": "score_plate", "shape": {"roundRect": [-120, -10, 240, 70, 35], "fill": ACCENT, "stroke": ACCENT_DARK, "strokeWidth": 3}},
        {"name": "score_mc", "symbol": "nbk.holder", "y": 25},
        {"name": "cat", "emoji": "🐱", "size": 52, "y": 104},
        {"name": "hint_txt", "text": text([-140, 138, 280, 36], "帮小猫走到出口！", 24, TEXT, bold=True)},
    ]}
    # The board's frame: the playing rows on a light panel, the exit row on the ground.
    frame = [
        {"name": "board_shadow", "shape": {"roundRect": [x - 8, y - 8 + 8, w + 16, h - CELL + 16, 20], "fill": "#00000022"}},
        {"name": "board", "shape": panel(x - 8, y - 8, w + 16, h - CELL + 16, 20, fill="#FFF3DC", stroke=ACCENT_DARK, width=4)},
    ]
    grid_lines = []
    for c in range(1, 9):
        grid_lines.append({"line": [x + c * CELL, y + 4, x + c * CELL, y + 9 * CELL - 4], "stroke": "#F0D9B0", "strokeWidth": 1})
    for r in range(1, 9):
        grid_lines.append({"line": [x + 4, y + r * CELL, x + w - 4, y + r * CELL], "stroke": "#F0D9B0", "strokeWidth": 1})
    frame.append({"name": "cells", "shape": grid_lines})
    frame.append({"name": "ground", "shape": {"roundRect": [x - 8, y + 9 * CELL + 10, w + 16, CELL - 4, 16], "fill": "#8D6E63",
                                              "stroke": "#5D4037", "strokeWidth": 3}})
    # Everything that never moves under the board, as one picture: one blit where blocks move.
    still = []
    for layer in backdrop() + frame:
        items = layer["shape"] if isinstance(layer["shape"], list) else [layer["shape"]]
        for item in items:
            item = dict(item)
            dx, dy = layer.get("x", 0), layer.get("y", 0)
            if dx or dy:
                item = moved(item, dx, dy)
            still.append(item)
    S["nbk.scene_game"] = {"kind": "sprite", "children": [{"name": "backdrop", "shape": still}] + [
        {"name": "containerMap", "symbol": "nbk.holder"},
        {"name": "range", "x": x, "y": y, "shape": {"rect": [0, 0, w, h], "fill": "#FFFFFF"}, "alpha": 0},
        {"name": "infoBox", "symbol": "nbk.info_box", "x": SIDE_X, "y": 300},
        {"name": "queBox", "symbol": "nbk.que_box", "x": SIDE_X, "y": 300},
        {"name": "reset_btn", "symbol": "nbk.btn_reset", "x": SIDE_X - 76, "y": 620},
        {"name": "quit_btn", "symbol": "nbk.btn_quit", "x": SIDE_X + 76, "y": 620},
    ]}


def box_end():
    S["nbk.box_end"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-300, -230, 600, 460, 32], "fill": "#00000022"}},
        {"name": "panel", "shape": panel(-300, -230, 600, 460, 32, stroke=ACCENT, width=6)},
        {"name": "trophy", "emoji": "🏆", "size": 80, "y": -160},
        {"name": "title_txt", "text": text([-280, -110, 560, 60], "恭喜通关！", 44, ACCENT_DARK, bold=True)},
        {"name": "subtitle_txt", "text": text([-280, -50, 560, 36], "You passed the last level! Your score:", 26, TEXT)},
        {"name": "plate", "shape": {"roundRect": [-170, -4, 340, 96, 48], "fill": ACCENT, "stroke": ACCENT_DARK, "strokeWidth": 4}},
        {"name": "score_mc", "symbol": "nbk.holder", "y": 44},
        {"name": "cat", "emoji": "🐱", "size": 60, "x": -230, "y": 150},
        {"name": "cover_btn", "symbol": "nbk.btn_cover", "y": 160},
    ]}


def buttons():
    S["nbk.btn_start"] = button(PRIMARY, "开始游戏", 280, 92, 32, lift=0.72)
    S["nbk.btn_level"] = button(SECONDARY, "选关", 220, 80, 30, lift=0.72)
    S["nbk.btn_help"] = button(SECONDARY, "玩法", 220, 80, 30, lift=0.72)
    S["nbk.btn_reset"] = button(SECONDARY, "重来", 136, 72, 28, lift=0.72)
    S["nbk.btn_quit"] = button(PRIMARY, "退出", 136, 72, 28, lift=0.72)
    S["nbk.btn_cover"] = button(PRIMARY, "回到首页", 260, 84, 30, lift=0.72)
    S["nbk.btn_prev"] = page_button(-1)
    S["nbk.btn_next"] = page_button(1)


def sounds(make_spoken):
    out = Sounds(HERE)
    # A group cleared: a soft pop falling in pitch.
    out.wav("nbk.s_click", sweep(880, 330, 110, 0.45))
    # A level starts: three rising notes.
    out.wav("nbk.s_level", tone(523.3, 80, 0.3, triangle) + tone(659.3, 80, 0.3, triangle) + tone(784, 120, 0.3, triangle))
    # A light loop for the board: a plucked pentatonic pattern, 4 s.
    out.wav("nbk.s_bg", melody([523.3, 659.3, 784, 659.3, 587.3, 784, 880, 784] * 2, 250, triangle, 0.12, 6))
    out.title("nbk.s_game_name", "fang1 kuai4 pin1 tu2", make_spoken)  # 方块拼图
    return out.symbols


NAMES = ["nbk.scene_cover", "nbk.scene_help", "nbk.scene_level", "nbk.scene_game", "nbk.box_end", "nbk.dudu",
         "nbk.grid_out"] + ["nbk.grid%d%d" % (c, d) for c in range(1, 7) for d in range(3)] + [
    "nbk.s_game_name", "nbk.s_bg", "nbk.s_click", "nbk.s_level", "b_num1", "b_num2"]


def main():
    buttons()
    blocks()
    cat()
    scene_cover()
    scene_help()
    scene_level()
    scene_game()
    box_end()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "nubbick.lib.json"), "nbk", S)
    write_names(os.path.join(HERE, "nubbick.names"), "Linked names the block-grid puzzle asks for.", NAMES)


if __name__ == "__main__":
    main()
