#!/usr/bin/env python3
"""Writes the dice board race's art and sounds: hdm.lib.json and hdm_*.wav/mp3.

Scenes (cover, help, participant and board choice, play), the four boards
with their roads (read from app/games/hoddrim/vo/Boards.cpp), the tiles, the
seven figures and their badges, the dice, the 83 cut-scenes, the lottery
wheel, the quit, win and question boxes and the tip and caption panels.
Sounds are synthesised (mono, 22050 Hz); the background loops (encoded by
lame) and the spoken title (tools/recordings/speech.py: espeak-ng and lame)
are MP3s, remade only with --sounds.

With --pictures LIBCHECK it also draws the pictures of the sample question
units under lib2/que/list/ (rendered by tools/libcheck).
Run: python3 assets/hoddrim/build.py [--sounds] [--pictures build/tools/libcheck/libcheck]
"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (BORDER, GREEN, PANEL, PRIMARY, RED, SECONDARY, TEXT, countryside, panel, placeholder,  # noqa: E402
                    rect_button, shade, shadowed_panel, text, write_library, write_names)
import artkit  # noqa: E402
from soundkit import Sounds, encode_mp3, melody, silence, sine, tone, triangle  # noqa: E402

ACCENT = "#66BB6A"
DARK = "#2E7D32"
ORANGE, ORANGE_DOWN, ORANGE_EDGE = PRIMARY
BLUE, BLUE_DOWN, BLUE_EDGE = SECONDARY

# id, emoji, name, colour
FIGURES = [(1, "🐰", "小兔", "#F48FB1"), (2, "🐻", "小熊", "#A1887F"), (3, "🐼", "熊猫", "#90A4AE"),
           (4, "🦊", "狐狸", "#FF8A65"), (5, "🐯", "老虎", "#FFB74D"), (6, "🐸", "青蛙", "#81C784"),
           (7, "🐧", "企鹅", "#64B5F6")]
# id, name, English, emoji, ground, road, plain tile, decorations
BOARDS = [(1, "森林", "Forest", "🌲", "#9BD770", "#C8A46A", "#E8F5C8", ["🌲", "🌳", "🍄", "🌼"]),
          (2, "沙漠", "Desert", "🌵", "#F6E3A1", "#D9A25F", "#FFF3D0", ["🌵", "🐪", "🌴", "🪨"]),
          (3, "雪山", "Snowy Hills", "🏔️", "#DDF1FB", "#9CC3DC", "#FFFFFF", ["⛄", "🌲", "❄️", "🏔️"]),
          (4, "糖果乐园", "Candy Land", "🍭", "#F8D3E6", "#E99AC4", "#FFF0F7", ["🍭", "🍬", "🧁", "🍩"])]
PITCH = {1: 38, 2: 38, 3: 40, 4: 40}
AREA = (8, 100, 876, 662)  # where the boards stand in the play scene: x, y, w, h
TILE = 34
# Event cells: type, emoji, colour, short text
CELLS = {2: ("🍌", "#FFE082", "前进3"), 3: ("💣", "#FFAB91", "后退2"), 4: ("⚡", "#CE93D8", "停1回合"),
         5: ("🎡", "#FFD54F", "转盘"), 6: ("❓", "#81D4FA", "答题")}

S = {}


def boxed(x, y, w, h, r=24, stroke=BORDER, width=4):
    """The layers "panel_shadow" and "panel" of a box."""
    return shadowed_panel(x, y, w, h, r, stroke, width, names=("panel_shadow", "panel"))


def button(colours, label, w=240, h=84, size=32, icon=None):
    """A two-frame clip button (1 at rest, 2 pressed), centred on its origin;
    an icon stands left of the label."""
    tx = -w / 2 + h / 2 if icon else -w / 2
    b = artkit.button(colours, label, w, h, size, box=[tx, -size * 0.7, w - (tx + w / 2), size * 1.4], rest_y=True)
    if icon:
        b["layers"].insert(2, {"name": "icon", "keys": [{"at": 1, "emoji": icon, "size": size + 4, "x": -w / 2 + h / 2 + 6},
                                                        {"at": 2, "emoji": icon, "size": size + 4, "x": -w / 2 + h / 2 + 6, "y": 4}]})
    return b


def backdrop():
    """Sky in tints of the accent, two clouds, the hills."""
    return countryside(ACCENT, 0.6, listed=False)


def title(cn, en, y, w=560):
    return [
        {"name": "title_shadow", "x": 512, "y": y + 8, "shape": {"roundRect": [-w / 2, -56, w, 112, 28], "fill": "#00000022"}},
        {"name": "title_panel", "x": 512, "y": y, "shape": panel(-w / 2, -56, w, 112, 28, PANEL, ACCENT, 6)},
        {"name": "title_txt", "x": 512, "y": y, "text": text([-w / 2 + 10, -50, w - 20, 60], cn, 44, DARK, bold=True)},
        {"name": "subtitle_txt", "x": 512, "y": y, "text": text([-w / 2 + 10, 10, w - 20, 36], en, 24, TEXT)},
    ]


# ---------------------------------------------------------------- boards

def board_rows():
    """The row strings of the four boards, as the game holds them."""
    src = open(os.path.join(ROOT, "app", "games", "hoddrim", "vo", "Boards.cpp"), encoding="utf-8").read()
    boards = {}
    for m in re.finditer(r"\{(\d), (\d+), (\d+),\s*\{(.*?)\}\}", src, re.S):
        boards[int(m.group(1))] = (int(m.group(2)), int(m.group(3)), re.findall(r'"([0-9]+)"', m.group(4)))
    return boards


def road(rows, start):
    """The cells in path order from the start (the game's own walk)."""
    seen, out, stack = set(), [], [start]
    while stack:
        r, c = stack.pop()
        if r < 0 or r >= len(rows) or c < 0 or c >= len(rows[0]) or rows[r][c] == "0" or (r, c) in seen:
            continue
        seen.add((r, c))
        out.append((r, c))
        stack += [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
    return out


def board_origin(bid, rows):
    p = PITCH[bid]
    w, h = len(rows[0]) * p, len(rows) * p
    ax, ay, aw, ah = AREA
    return ax + (aw - w) // 2, ay + (ah - h) // 2, w, h


def boards():
    data = board_rows()
    for bid, name, en, emoji, ground, path_col, plain, decor in BOARDS:
        sr, sc, rows = data[bid]
        cells = road(rows, (sr, sc))
        p = PITCH[bid]
        left, top, w, h = board_origin(bid, rows)
        centre = lambda rc: (left + 20 + rc[1] * p, top + 20 + rc[0] * p)
        layers = [{"name": "ground", "shape": {"roundRect": [left - 6, top - 6, w + 12, h + 12, 22], "fill": ground,
                                               "stroke": shade(ground, -0.3), "strokeWidth": 4}}]
        # The road: one square a cell, so neighbours join into a path.
        squares = [{"rect": [x - p / 2, y - p / 2, p, p], "fill": path_col} for x, y in map(centre, cells)]
        layers.append({"name": "road", "shape": squares})
        # Decorations on empty cells two cells or more away from the road.
        near = {(r + dr, c + dc) for r, c in cells for dr in (-1, 0, 1) for dc in (-1, 0, 1)}
        free = [(r, c) for r in range(len(rows)) for c in range(len(rows[0])) if (r, c) not in near]
        for i, (r, c) in enumerate(free[3::7]):
            x, y = centre((r, c))
            layers.append({"name": "decor%d" % (i + 1), "emoji": decor[i % len(decor)], "size": 28, "x": x, "y": y})
        sx, sy = centre(cells[0])
        gx, gy = centre(cells[-1])
        # What never changes is one child, "bg", which the board view draws as one picture.
        S["hdm.map_back%d" % bid] = {"kind": "sprite", "children": layers}
        S["hdm.map%d" % bid] = {"kind": "sprite", "children": [
            {"name": "bg", "symbol": "hdm.map_back%d" % bid},
            {"name": "containerGrid", "symbol": "wk.holder"},
            {"name": "containerPlayer", "symbol": "wk.holder"},
            {"name": "start_flag", "emoji": "🚩", "size": 26, "x": sx + 12, "y": sy - 26},
            {"name": "goal_flag", "emoji": "🏁", "size": 30, "x": gx + 12, "y": gy - 28},
            placeholder("range", left, top, w, h),
        ]}
        # the plain tile of this board
        S["hdm.grid1_%d" % bid] = {"kind": "sprite", "children": [
            {"name": "tile", "shape": {"roundRect": [-TILE / 2, -TILE / 2, TILE, TILE, 8], "fill": plain,
                                       "stroke": shade(path_col, -0.25), "strokeWidth": 2}}]}
    for t, (emoji, colour, _) in CELLS.items():
        S["hdm.grid%d" % t] = {"kind": "sprite", "children": [
            {"name": "tile", "shape": {"roundRect": [-TILE / 2, -TILE / 2, TILE, TILE, 8], "fill": colour,
                                       "stroke": shade(colour, -0.35), "strokeWidth": 2}},
            {"name": "mark", "emoji": emoji, "size": 24}]}


def preview(bid, rows, start, w, h):
    """A small picture of a board's road for its button."""
    cells = road(rows, start)
    p = min(w / len(rows[0]), h / len(rows))
    ox, oy = -len(rows[0]) * p / 2, -len(rows) * p / 2
    colour = BOARDS[bid - 1][5]
    items = [{"rect": [ox + c * p, oy + r * p, p, p], "fill": colour} for r, c in cells]
    for (r, c) in cells:
        ch = rows[r][c]
        if ch in "2345":
            items.append({"circle": [ox + (c + 0.5) * p, oy + (r + 0.5) * p, p * 0.32], "fill": CELLS[int(ch)][1]})
    return items


# ---------------------------------------------------------------- figures

def figures():
    for name, label, fill, edge in [("hdm.mark_person", "🧒 玩家", ORANGE, ORANGE_EDGE), ("hdm.mark_pc", "💻 电脑", BLUE, BLUE_EDGE)]:
        S[name] = {"kind": "sprite", "children": [
            {"name": "tag", "shape": {"roundRect": [-46, -16, 92, 32, 16], "fill": fill, "stroke": edge, "strokeWidth": 3}},
            {"name": "tag_txt", "text": text([-44, -15, 88, 30], label, 20, "#FFFFFF", bold=True)}]}
    S["hdm.icon_mark"] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "tag", "keys": [{"at": 2, "symbol": "hdm.mark_person"}, {"at": 3, "symbol": "hdm.mark_pc"}]}]}
    # The badge: frame 1 no figure, frames 2 to 8 the figures; st_mc the person or computer mark.
    discs, faces = [{"at": 1, "shape": {"circle": [0, 0, 40], "fill": "#FFFFFF", "fillAlpha": 0.6, "stroke": "#BDBDBD",
                                         "strokeWidth": 3}}], []
    for fid, emoji, name, colour in FIGURES:
        discs.append({"at": fid + 1, "shape": {"circle": [0, 0, 40], "fill": shade(colour, 0.55), "stroke": shade(colour, -0.3),
                                                "strokeWidth": 4}})
        faces.append({"at": fid + 1, "emoji": emoji, "size": 56})
    S["hdm.icon"] = {"kind": "clip", "frames": 8, "stops": list(range(1, 9)), "layers": [
        {"name": "disc", "keys": discs},
        {"name": "face", "keys": faces},
        {"name": "st_mc", "symbol": "hdm.icon_mark", "y": 52},
    ]}
    for fid, emoji, name, colour in FIGURES:
        # the walk: frame 1 standing, then a bobbing step that loops
        bob = [0, -3, -5, -3, 0, -3, -5, -3]
        tilt = [0, -6, 0, 6, 0, -6, 0, 6]
        S["hdm.walk%d" % fid] = {"kind": "clip", "frames": 8, "layers": [
            {"name": "body", "keys": [{"at": i + 1, "emoji": emoji, "size": 28, "y": -8 + bob[i], "rotation": tilt[i]}
                                      for i in range(8)]}]}
        arrow = {"left": [-22, 0, -14, -6, -14, 6], "right": [22, 0, 14, -6, 14, 6],
                 "up": [0, -30, -6, -22, 6, -22], "down": [0, 14, -6, 7, 6, 7]}
        S["hdm.player%d" % fid] = {"kind": "clip", "frames": 4, "labels": {"left": 1, "right": 2, "up": 3, "down": 4},
                                   "stops": [1, 2, 3, 4], "layers": [
            {"name": "base", "shape": {"ellipse": [0, 4, 15, 8], "fill": colour, "stroke": shade(colour, -0.4), "strokeWidth": 2}},
            {"name": "pointer", "keys": [{"at": i + 1, "shape": {"polygon": arrow[d], "fill": shade(colour, -0.4)}}
                                         for i, d in enumerate(["left", "right", "up", "down"])]},
            {"name": "st_mc", "symbol": "hdm.walk%d" % fid},
        ]}


# ---------------------------------------------------------------- scenes

def cover():
    layers = backdrop() + title("骰子赛跑", "Dice Race", 190)
    layers += [{"name": "dice", "emoji": "🎲", "size": 130, "x": 180, "y": 470},
               {"name": "flag", "emoji": "🏁", "size": 110, "x": 860, "y": 470}]
    for i, (fid, emoji, _, _) in enumerate(FIGURES):
        layers.append({"name": "fig%d" % fid, "emoji": emoji, "size": 64, "x": 512 + (i - 3) * 100, "y": 690})
    layers += [{"name": "start_btn", "symbol": "wk.btn_start", "x": 512, "y": 400},
               {"name": "help_btn", "symbol": "wk.btn_help", "x": 512, "y": 510}]
    S["hdm.scene_cover"] = {"kind": "sprite", "children": layers}


def help_page():
    layers = backdrop() + boxed(132, 40, 760, 580, 32, ACCENT, 6)
    layers.append({"name": "title_txt", "text": text([142, 60, 740, 60], "怎么玩", 44, DARK, bold=True)})
    lines = ["选好参加比赛的小伙伴和地图。", "轮到你时，点一下骰子。", "掷出几点就走几步，谁先到终点谁就赢！"]
    for i, line in enumerate(lines):
        layers.append({"name": "line%d_txt" % (i + 1), "text": text([190, 140 + i * 56, 660, 44], line, 30, TEXT, "left")})
    legend = [(2, "向前滑3步"), (3, "后退2步"), (4, "暂停1回合"), (5, "转一次幸运转盘")]
    for i, (t, label) in enumerate(legend):
        x, y = 220 + (i % 2) * 340, 350 + (i // 2) * 90
        layers.append({"name": "tile%d" % (i + 1), "symbol": "hdm.grid%d" % t, "x": x, "y": y, "scaleX": 1.6, "scaleY": 1.6})
        layers.append({"name": "tile%d_txt" % (i + 1), "text": text([x + 40, y - 20, 270, 40], label, 28, TEXT, "left")})
    layers.append({"name": "note_txt", "text": text([170, 520, 684, 40], "🚩 是起点，🏁 是终点。", 28, TEXT)})
    layers.append({"name": "back_btn", "symbol": "wk.btn_back", "x": 512, "y": 680})
    S["hdm.scene_help"] = {"kind": "sprite", "children": layers}


def select_player():
    layers = backdrop()
    layers += title("选择小伙伴", "Who is racing?", 90, 520)
    layers.append({"name": "hint_txt", "text": text([60, 168, 904, 40], "点一下是玩家，点两下是电脑，点三下不参加", 28, TEXT)})
    for i, (fid, emoji, name, colour) in enumerate(FIGURES):
        rect = [-60, -100, 120, 200, 20]
        card = lambda fill, stroke, at: {"at": at, "shape": {"roundRect": rect, "fill": fill, "stroke": stroke, "strokeWidth": 5}}
        sym = "hdm.man%d" % fid
        S[sym] = {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
            {"name": "shadow", "x": 4, "y": 6, "shape": {"roundRect": rect, "fill": "#000000", "fillAlpha": 0.18}},
            {"name": "card", "keys": [card("#EEEEEE", "#BDBDBD", 1), card(shade(colour, 0.6), ORANGE, 2),
                                      card(shade(colour, 0.6), BLUE, 3)]},
            {"name": "face", "keys": [{"at": 1, "emoji": emoji, "size": 72, "y": -40, "alpha": 0.45},
                                      {"at": 2, "emoji": emoji, "size": 72, "y": -40}]},
            {"name": "name_txt", "text": text([-58, 8, 116, 34], name, 26, TEXT, bold=True)},
            {"name": "role", "keys": [
                {"at": 1, "text": text([-58, 52, 116, 32], "不参加", 22, "#9E9E9E")},
                {"at": 2, "symbol": "hdm.mark_person", "y": 68},
                {"at": 3, "symbol": "hdm.mark_pc", "y": 68}]},
        ]}
        layers.append({"name": "man%d" % fid, "symbol": sym, "x": 512 + (i - 3) * 136, "y": 360})
    layers += [{"name": "back_btn", "symbol": "wk.btn_back", "x": 330, "y": 580},
               {"name": "start_btn", "symbol": "hdm.btn_next", "x": 680, "y": 580}]
    S["hdm.scene_select_player"] = {"kind": "sprite", "children": layers}


def select_map():
    data = board_rows()
    layers = backdrop()
    S["hdm.map_title"] = {"kind": "sprite", "children": title("选择地图", "Choose a board", 0, 520)}
    layers.append({"name": "name_mc", "symbol": "hdm.map_title", "y": 90})
    for i, (bid, name, en, emoji, ground, path_col, plain, decor) in enumerate(BOARDS):
        sr, sc, rows = data[bid]
        rect = [-105, -140, 210, 280, 22]
        body = [{"name": "shadow", "x": 4, "y": 6, "shape": {"roundRect": rect, "fill": "#000000", "fillAlpha": 0.18}},
                {"name": "card", "keys": [
                    {"at": 1, "shape": {"roundRect": rect, "fill": PANEL, "stroke": BORDER, "strokeWidth": 4}},
                    {"at": 2, "shape": {"roundRect": rect, "fill": "#FFFDE7", "stroke": ORANGE, "strokeWidth": 8}}]},
                {"name": "ground", "shape": {"roundRect": [-90, -126, 180, 150, 14], "fill": ground}},
                {"name": "preview", "y": -51, "shape": preview(bid, rows, (sr, sc), 170, 136)},
                {"name": "emoji", "emoji": emoji, "size": 44, "y": 60},
                {"name": "name_txt", "text": text([-100, 86, 200, 36], name, 28, TEXT, bold=True)},
                {"name": "check", "keys": [{"at": 2, "emoji": "✅", "size": 40, "x": 88, "y": -128}]}]
        S["hdm.map_btn%d" % bid] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": body}
        layers.append({"name": "map%d" % bid, "symbol": "hdm.map_btn%d" % bid, "x": 512 + (i - 1.5) * 232, "y": 380})
    layers += [{"name": "back_btn", "symbol": "wk.btn_back", "x": 330, "y": 620},
               {"name": "start_btn", "symbol": "hdm.btn_go", "x": 680, "y": 620}]
    S["hdm.scene_select_map"] = {"kind": "sprite", "children": layers}


def scene_game():
    S["hdm.dice_btn"] = rect_button(PRIMARY, [-58, -58, 116, 116, 26],
                                    {"at": 1, "text": text([-56, 22, 112, 30], "掷骰子", 22, "#FFFFFF", bold=True)})
    S["hdm.dice_btn"]["layers"].insert(2, {"name": "die", "keys": [{"at": 1, "emoji": "🎲", "size": 62, "y": -12},
                                                                   {"at": 2, "emoji": "🎲", "size": 62, "y": -8}]})
    S["hdm.quit_btn"] = button(SECONDARY, "结束", 150, 64, 26, "🏁")
    legend = []
    for i, t in enumerate([2, 3, 4, 5]):
        legend += [{"name": "legend%d" % (i + 1), "symbol": "hdm.grid%d" % t, "x": 912, "y": 322 + i * 50},
                   {"name": "legend%d_txt" % (i + 1), "text": text([934, 306 + i * 50, 88, 32], CELLS[t][2], 20, TEXT, "left")}]
    # The still parts of the play scene are one child, "bg", drawn as one picture.
    S["hdm.game_back"] = {"kind": "sprite", "children": [
        {"name": "grass", "shape": {"rect": [0, 0, 1024, 768], "fill": {"linear": ["#C5E8A8", "#9BD770"]}}},
        {"name": "bar", "shape": {"rect": [0, 0, 1024, 92], "fill": "#FFFFFF", "fillAlpha": 0.55}},
        {"name": "title_txt", "text": text([300, 24, 424, 48], "🎲 骰子赛跑", 36, DARK, bold=True)},
        {"name": "side", "shape": panel(890, 100, 128, 656, 20, "#FFFFFF", ACCENT, 3), "alpha": 0.9},
        {"name": "turn_txt", "text": text([890, 110, 128, 32], "轮到", 26, DARK, bold=True)},
        {"name": "legend_title", "text": text([890, 266, 128, 30], "格子", 22, DARK, bold=True)},
    ] + legend}
    layers = [
        {"name": "bg", "symbol": "hdm.game_back"},
        {"name": "containerMap", "symbol": "wk.holder"},
        {"name": "icon", "symbol": "hdm.icon", "x": 954, "y": 190},
        {"name": "dice_btn", "symbol": "hdm.dice_btn", "x": 954, "y": 660},
        {"name": "back_btn", "symbol": "hdm.quit_btn", "x": 930, "y": 46},
    ]
    S["hdm.scene_game"] = {"kind": "sprite", "children": layers}


# ---------------------------------------------------------------- panels and effects

def panels():
    S["hdm.msg_box"] = {"kind": "sprite", "children": boxed(-320, -70, 640, 140, 28, ACCENT, 5) + [
        {"name": "icon", "symbol": "hdm.icon", "x": -250, "y": -10},
        {"name": "_txt", "symbol": "hdm.msg_txt", "x": -180, "y": 0},
    ]}
    S["hdm.msg_txt"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([0, -24, 480, 48], "", 28, TEXT, "left", True, True)}]}
    S["hdm.effect_tips"] = {"kind": "sprite", "children": boxed(-300, -80, 600, 160, 28, ORANGE, 5) + [
        {"name": "icon", "symbol": "hdm.icon", "x": -220, "y": -12},
        {"name": "_txt", "symbol": "hdm.tip_txt", "x": -150, "y": 0},
    ]}
    S["hdm.tip_txt"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([0, -24, 430, 48], "", 28, TEXT, "center", True, True)}]}


def dice():
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    def face(n, size=120):
        h = size / 2
        items = [{"roundRect": [-h, -h, size, size, size * 0.18], "fill": "#FFFFFF", "stroke": "#9E9E9E", "strokeWidth": 4}]
        for px, py in pips[n]:
            items.append({"circle": [px * size * 0.27, py * size * 0.27, size * 0.09], "fill": "#E53935" if n == 1 else TEXT})
        return items
    S["hdm.dice_face"] = {"kind": "clip", "frames": 6, "stops": list(range(1, 7)),
                          "layers": [{"name": "face", "keys": [{"at": n, "shape": face(n)} for n in range(1, 7)]}]}
    order = [3, 5, 2, 6, 1, 4, 2, 5, 3, 6, 4, 1, 5, 2, 6, 3]
    tumble = []
    for i, n in enumerate(order):
        tumble.append({"at": i + 1, "shape": face(n, 96), "rotation": (i * 47) % 360 - 180, "x": -120 + i * 15,
                       "y": -60 + abs(8 - i) * 10 - 80})
    # The tumble ends where the face comes: one die at any moment.
    tumble[-1]["span"] = 1
    S["hdm.effect_dice"] = {"kind": "clip", "frames": 46, "layers": [
        {"name": "glow", "keys": [{"at": 17, "span": 30, "shape": {"circle": [0, 0, 100], "fill": "#FFF176", "fillAlpha": 0.55}}]},
        {"name": "tumble", "keys": tumble},
        {"name": "num_mc", "keys": [{"at": 17, "symbol": "hdm.dice_face", "scaleX": 0.6, "scaleY": 0.6, "tween": True},
                                    {"at": 21, "scaleX": 1.15, "scaleY": 1.15, "tween": True},
                                    {"at": 24, "scaleX": 1, "scaleY": 1}]},
    ]}


def lottery():
    s = 360 / 14
    labels = {11: ("🎒", "前进2"), 12: ("⛈️", "后退3"), 13: ("🧪", "前进3"), 14: ("⭐", "前进4"), 15: ("🎈", "前进5"),
              16: ("🆘", "停3回合"), 17: ("👟", "前进3"), 18: ("❓", "后退6"), 19: ("🚗", "前进3"), 20: ("🧭", "停1回合"),
              21: ("🛞", "前进6"), 22: ("🪨", "后退5"), 23: ("⛰️", "停2回合"), 24: ("🐍", "后退4")}
    colours = ["#FFCDD2", "#FFF9C4", "#C8E6C9", "#BBDEFB", "#E1BEE7", "#FFE0B2", "#B2EBF2"]
    R, cy = 250, 20
    sectors, texts = [], []
    for k in range(14):
        a0, a1 = math.radians(k * s - s / 2 - 90), math.radians(k * s + s / 2 - 90)
        pts = [0, 0]
        for j in range(9):
            a = a0 + (a1 - a0) * j / 8
            pts += [round(R * math.cos(a), 2), round(R * math.sin(a), 2)]
        sectors.append({"polygon": pts, "fill": colours[k % 7], "stroke": "#FFFFFF", "strokeWidth": 3})
        emoji, label = labels[11 + k]
        a = math.radians(k * s - 90)
        texts.append({"name": "sector%d" % (k + 1), "emoji": emoji, "size": 30, "x": round(212 * math.cos(a), 2),
                      "y": round(cy + 212 * math.sin(a), 2)})
        texts.append({"name": "sector%d_txt" % (k + 1), "x": round(150 * math.cos(a), 2), "y": round(cy + 150 * math.sin(a), 2),
                      "rotation": round(k * s, 3), "text": text([-40, -13, 80, 26], label, 20, TEXT, bold=True)})
    S["hdm.needle"] = {"kind": "sprite", "children": [
        {"name": "arrow", "shape": {"polygon": [0, -196, -16, -150, -9, -150, -9, 0, 9, 0, 9, -150, 16, -150], "fill": "#E53935",
                                    "stroke": "#B71C1C", "strokeWidth": 3}}]}
    S["hdm.star"] = {"kind": "clip", "frames": 12, "stops": [1], "layers": [
        {"name": "star", "keys": [{"at": 1, "emoji": "⭐", "size": 56, "tween": True}, {"at": 6, "emoji": "⭐", "size": 56, "scaleX": 1.4,
                                                                                         "scaleY": 1.4, "tween": True},
                                  {"at": 12, "emoji": "⭐", "size": 56}]}]}
    S["hdm.play_mc"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "hub", "keys": [
            {"at": 1, "shape": {"circle": [0, 0, 58], "fill": GREEN, "stroke": "#2E9A4A", "strokeWidth": 5}},
            {"at": 2, "shape": {"circle": [0, 0, 58], "fill": RED, "stroke": "#C0392B", "strokeWidth": 5}}]},
        {"name": "label_txt", "keys": [{"at": 1, "text": text([-56, -20, 112, 40], "开始", 32, "#FFFFFF", bold=True)},
                                       {"at": 2, "text": text([-56, -20, 112, 40], "停", 34, "#FFFFFF", bold=True)}]}]}
    layers = boxed(-300, -350, 600, 700, 32, ACCENT, 6) + [
        {"name": "title_txt", "text": text([-280, -336, 560, 50], "幸运转盘", 40, DARK, bold=True)},
        {"name": "rim", "y": cy, "shape": {"circle": [0, 0, R + 10], "fill": "#FFB300", "stroke": "#E65100", "strokeWidth": 4}},
        {"name": "wheel", "y": cy, "shape": sectors},
    ] + texts + [
        {"name": "pin", "y": cy - R - 22, "shape": {"polygon": [0, 24, -14, 0, 14, 0], "fill": "#E53935"}},
        {"name": "star", "symbol": "hdm.star", "y": cy - 235},
        {"name": "needle", "symbol": "hdm.needle", "y": cy},
        {"name": "play_mc", "symbol": "hdm.play_mc", "y": cy},
    ]
    S["hdm.box_lottery"] = {"kind": "sprite", "children": layers}


def boxes():
    S["hdm.btn_next"] = button(PRIMARY, "下一步", 240, 84)
    S["hdm.btn_go"] = button(PRIMARY, "开始比赛", 260, 84)
    S["hdm.btn_yes"] = button(PRIMARY, "结束比赛", 220, 80, 30)
    S["hdm.btn_no"] = button(SECONDARY, "继续比赛", 220, 80, 30)
    S["hdm.box_quit_game"] = {"kind": "sprite", "children": boxed(-280, -170, 560, 340) + [
        {"name": "flag", "emoji": "🏁", "size": 64, "y": -100},
        {"name": "title_txt", "text": text([-260, -52, 520, 50], "要结束这局比赛吗？", 36, TEXT, bold=True)},
        {"name": "sub_txt", "text": text([-260, 4, 520, 36], "结束后回到封面，可以重新开始。", 24, TEXT)},
        {"name": "yes_btn", "symbol": "hdm.btn_yes", "x": -130, "y": 100},
        {"name": "close_btn", "symbol": "hdm.btn_no", "x": 130, "y": 100},
    ]}
    frames = []
    names = []
    for fid, emoji, name, colour in FIGURES:
        S["hdm.cheer%d" % fid] = {"kind": "clip", "frames": 16, "layers": [
            {"name": "ring", "shape": {"circle": [0, 0, 90], "fill": shade(colour, 0.55), "stroke": shade(colour, -0.3),
                                       "strokeWidth": 6}},
            {"name": "body", "keys": [{"at": 1, "emoji": emoji, "size": 120, "tween": True},
                                      {"at": 5, "emoji": emoji, "size": 120, "y": -26, "rotation": -8, "tween": True},
                                      {"at": 9, "emoji": emoji, "size": 120, "tween": True},
                                      {"at": 13, "emoji": emoji, "size": 120, "y": -26, "rotation": 8, "tween": True},
                                      {"at": 16, "emoji": emoji, "size": 120}]},
            {"name": "spark1", "keys": [{"at": 1, "span": 8, "emoji": "✨", "size": 40, "x": -100, "y": -70},
                                        {"at": 9, "span": 8, "emoji": "✨", "size": 40, "x": 100, "y": -60}]},
            {"name": "spark2", "keys": [{"at": 1, "span": 8, "emoji": "🎉", "size": 44, "x": 104, "y": 50},
                                        {"at": 9, "span": 8, "emoji": "🎉", "size": 44, "x": -104, "y": 56}]},
        ]}
        frames.append({"at": fid, "symbol": "hdm.cheer%d" % fid})
        names.append({"at": fid, "text": text([-200, 112, 400, 44], name + "获胜！", 36, DARK, bold=True)})
    S["hdm.win_icon"] = {"kind": "clip", "frames": 7, "stops": list(range(1, 8)), "layers": [
        {"name": "st_mc", "keys": frames}, {"name": "name_txt", "keys": names}]}
    S["hdm.btn_again"] = button(PRIMARY, "再来一局", 260, 84)
    S["hdm.box_win"] = {"kind": "sprite", "children": boxed(-300, -290, 600, 580, 32, ACCENT, 6) + [
        {"name": "cup", "emoji": "🏆", "size": 64, "x": -200, "y": -225},
        {"name": "cup2", "emoji": "🏆", "size": 64, "x": 200, "y": -225},
        {"name": "title_txt", "text": text([-150, -256, 300, 60], "冠军！", 48, "#E65100", bold=True)},
        {"name": "icon", "symbol": "hdm.win_icon", "y": -40},
        {"name": "cover_btn", "symbol": "hdm.btn_again", "y": 210},
    ]}


def question_box():
    W, H = 720, 470
    wx, wy = -360, -262
    S["hdm.que_field"] = {"kind": "sprite", "children": [{"name": "_txt", "text": text([0, 0, 660, 44], "", 28, TEXT, "left", True, True)}]}
    S["hdm.analysis_field"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([0, 0, 660, 40], "", 24, "#5D4037", "left", True, True)}]}
    S["hdm.ans_field"] = {"kind": "sprite", "children": [{"name": "_txt", "text": text([0, 0, 580, 40], "", 28, TEXT, "left", True, True)}]}
    S["hdm.ans_bg"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [{"name": "face", "keys": [
        {"at": 1, "shape": {"roundRect": [0, 0, 670, 56, 18], "fill": "#FFFFFF", "stroke": "#BDBDBD", "strokeWidth": 3}},
        {"at": 2, "shape": {"roundRect": [0, 0, 670, 56, 18], "fill": "#FFE0B2", "stroke": ORANGE, "strokeWidth": 4}}]}]}
    letters = "ABCD"
    S["hdm.ans_letter"] = {"kind": "clip", "frames": 4, "stops": [1, 2, 3, 4], "layers": [
        {"name": "disc", "shape": {"circle": [0, 0, 20], "fill": BLUE, "stroke": BLUE_EDGE, "strokeWidth": 3}},
        {"name": "letter_txt", "keys": [{"at": i + 1, "text": text([-20, -16, 40, 32], letters[i], 24, "#FFFFFF", bold=True)}
                                        for i in range(4)]}]}
    S["hdm.ans_item"] = {"kind": "sprite", "children": [
        {"name": "bg", "symbol": "hdm.ans_bg"},
        {"name": "icon_mc", "symbol": "hdm.ans_letter", "x": 34, "y": 28},
        {"name": "ans_txt", "symbol": "hdm.ans_field", "x": 70, "y": 6},
    ]}
    S["hdm.ans_mark"] = {"kind": "clip", "frames": 4, "stops": [1, 2, 3, 4], "layers": [
        {"name": "mark_txt", "keys": [{"at": i + 1, "text": text([0, 0, 660, 40], "✅ 正确答案是 " + letters[i], 28, "#2E9A4A", "left", True)}
                                      for i in range(4)]}]}
    S["hdm.que_item"] = {"kind": "sprite", "children": [
        {"name": "que_txt", "symbol": "hdm.que_field", "x": 24, "y": 12},
        {"name": "ansItem1", "symbol": "hdm.ans_item", "x": 24, "y": 70},
        {"name": "ansItem2", "symbol": "hdm.ans_item", "x": 24, "y": 130},
        {"name": "ansItem3", "symbol": "hdm.ans_item", "x": 24, "y": 190},
        {"name": "ansItem4", "symbol": "hdm.ans_item", "x": 24, "y": 250},
        {"name": "ans_mc", "symbol": "hdm.ans_mark", "x": 24, "y": 310},
        {"name": "analysis_txt", "symbol": "hdm.analysis_field", "x": 24, "y": 350},
    ]}
    S["hdm.btn_ok"] = button(PRIMARY, "确定", 200, 76, 30)
    S["hdm.btn_look"] = button(SECONDARY, "看解析", 200, 76, 30)
    S["hdm.btn_end"] = button(PRIMARY, "继续", 200, 76, 30)
    S["hdm.box_question"] = {"kind": "sprite", "children": boxed(-400, -330, 800, 660, 32, ACCENT, 6) + [
        {"name": "title_txt", "text": text([-380, -318, 760, 50], "❓ 答一答", 36, DARK, bold=True)},
        {"name": "window", "shape": {"roundRect": [wx - 4, wy - 4, W + 8, H + 8, 16], "fill": "#FFFFFF", "stroke": "#E0E0E0",
                                     "strokeWidth": 2}},
        {"name": "mask_mc", "x": wx, "y": wy, "shape": {"rect": [0, 0, W, H], "fill": "#FFFFFF"}},
        {"name": "item", "symbol": "hdm.que_item"},
        {"name": "look_btn", "symbol": "hdm.btn_look", "x": -140, "y": 268},
        {"name": "end_btn", "symbol": "hdm.btn_end", "x": 140, "y": 268},
        {"name": "ok_btn", "symbol": "hdm.btn_ok", "x": 0, "y": 268},
    ]}


# ---------------------------------------------------------------- cut-scenes

FRAMES = 44  # the clip ends two frames before its last: 42 frames are seen


def anim(name, content, points, until=None):
    """A layer showing content (emoji, shape or symbol), moved between keyed points."""
    keys = []
    for i, (at, props) in enumerate(points):
        k = {"at": at}
        k.update(props)
        if i == 0:
            k.update(content)
        if i < len(points) - 1:
            k["tween"] = True
        keys.append(k)
    if until:
        keys[-1]["span"] = until - points[-1][0] + 1
    return {"name": name, "keys": keys}


def emo(e, size=90):
    return {"emoji": e, "size": size}


def figure_anim(kind, e):
    """The layers of a per-figure event, the figure drawn by its emoji e."""
    F = FRAMES
    if kind == "91":  # banana skin: slides forward
        return [anim("peel", emo("🍌", 70), [(1, {"x": 20, "y": 70})]),
                anim("fig", emo(e), [(1, {"x": -220, "y": 10}), (14, {"x": -20, "y": 10}), (30, {"x": 220, "y": 0, "rotation": -25}),
                                     (F, {"x": 220, "y": 0, "rotation": -25})]),
                anim("slip", emo("💫", 60), [(16, {"x": 60, "y": -60}), (F, {"x": 200, "y": -80})])]
    if kind == "92":  # a mine: steps back
        return [anim("mine", emo("💣", 70), [(1, {"x": 70, "y": 60})], until=16),
                anim("boom", emo("💥", 90), [(16, {"x": 70, "y": 40, "scaleX": 0.5, "scaleY": 0.5}),
                                              (28, {"x": 70, "y": 40, "scaleX": 1.8, "scaleY": 1.8, "alpha": 0.8}),
                                              (F, {"x": 70, "y": 40, "scaleX": 1.9, "scaleY": 1.9, "alpha": 0})]),
                anim("fig", emo(e), [(1, {"x": -40, "y": 30}), (16, {"x": -40, "y": 30}), (30, {"x": -230, "y": -10, "rotation": -30}),
                                     (F, {"x": -230, "y": 10})])]
    if kind == "93":  # lightning: sits out
        shake = [(1, {"x": 0, "y": 60})] + [(10 + 2 * i, {"x": (-10 if i % 2 else 10), "y": 60}) for i in range(10)] + [(F, {"x": 0, "y": 60})]
        return [anim("cloud", emo("⛈️", 110), [(1, {"x": 0, "y": -170})]),
                {"name": "bolt", "keys": [{"at": 10, "span": 5, "emoji": "⚡", "size": 100, "y": -70},
                                          {"at": 20, "span": 5, "emoji": "⚡", "size": 100, "y": -70}]},
                anim("fig", emo(e), shake),
                anim("dizzy", emo("💫", 60), [(26, {"x": 0, "y": -10})])]
    if kind == "3":  # energy potion
        return [anim("potion", emo("🧪", 70), [(1, {"x": 170, "y": -120}), (14, {"x": 30, "y": 10})], until=14),
                anim("fig", emo(e), [(1, {"x": 0, "y": 40}), (14, {"x": 0, "y": 40}), (30, {"x": 0, "y": 20, "scaleX": 1.4, "scaleY": 1.4}),
                                     (F, {"x": 0, "y": 20, "scaleX": 1.4, "scaleY": 1.4})]),
                anim("spark", emo("✨", 70), [(14, {"x": -90, "y": -60}), (F, {"x": -110, "y": -90, "rotation": 90})]),
                anim("spark2", emo("✨", 56), [(18, {"x": 100, "y": -40}), (F, {"x": 120, "y": -70, "rotation": -90})])]
    if kind == "5":  # balloons lift it
        return [anim("balloons", emo("🎈", 80), [(1, {"x": 0, "y": 30}), (40, {"x": 60, "y": -200}), (F, {"x": 60, "y": -200})]),
                anim("balloons2", emo("🎈", 70), [(1, {"x": -40, "y": 40}), (40, {"x": 20, "y": -190}), (F, {"x": 20, "y": -190})]),
                anim("fig", emo(e, 80), [(1, {"x": -10, "y": 130}), (40, {"x": 50, "y": -90}), (F, {"x": 50, "y": -90})])]
    if kind == "6":  # the bag is lost
        return [anim("fig", emo(e), [(1, {"x": -70, "y": 30})]),
                anim("bag", emo("🎒", 70), [(1, {"x": -10, "y": 30}), (6, {"x": -10, "y": 30}), (24, {"x": 170, "y": 170, "rotation": 160}),
                                             (F, {"x": 190, "y": 200, "rotation": 170, "alpha": 0})]),
                anim("sos", emo("🆘", 70), [(20, {"x": 90, "y": -110, "scaleX": 0.4, "scaleY": 0.4}),
                                             (28, {"x": 90, "y": -110}), (F, {"x": 90, "y": -110})])]
    if kind == "8":  # lost: spins round
        return [anim("fig", emo(e), [(1, {"x": 0, "y": 40}), (18, {"x": 0, "y": 40, "rotation": 180}),
                                     (36, {"x": 0, "y": 40, "rotation": 360}), (F, {"x": 0, "y": 40, "rotation": 360})]),
                {"name": "ask", "keys": [{"at": 6, "span": 10, "emoji": "❓", "size": 60, "x": -110, "y": -60},
                                         {"at": 22, "span": 23, "emoji": "❓", "size": 60, "x": 110, "y": -70}]},
                anim("ask2", emo("❔", 50), [(14, {"x": 0, "y": -90})])]
    if kind == "10":  # the compass flies off
        return [anim("fig", emo(e), [(1, {"x": -50, "y": 40})]),
                anim("compass", emo("🧭", 64), [(1, {"x": 40, "y": 20}), (8, {"x": 40, "y": 20}),
                                                 (28, {"x": 250, "y": -200, "rotation": 270}), (F, {"x": 260, "y": -220, "alpha": 0})]),
                anim("ask", emo("❓", 60), [(20, {"x": -50, "y": -70})])]
    if kind == "11":  # a wooden cart
        cart = {"shape": [{"roundRect": [-80, -10, 160, 50, 8], "fill": "#A1887F", "stroke": "#5D4037", "strokeWidth": 4},
                          {"line": [-80, 8, 80, 8], "stroke": "#5D4037", "strokeWidth": 3},
                          {"circle": [-50, 46, 20], "fill": "#6D4C41", "stroke": "#3E2723", "strokeWidth": 4},
                          {"circle": [50, 46, 20], "fill": "#6D4C41", "stroke": "#3E2723", "strokeWidth": 4}]}
        return [anim("fig", emo(e, 80), [(1, {"x": -260, "y": -20}), (40, {"x": 240, "y": -20}), (F, {"x": 240, "y": -20})]),
                anim("cart", cart, [(1, {"x": -260, "y": 30}), (40, {"x": 240, "y": 30}), (F, {"x": 240, "y": 30})]),
                anim("dust", emo("💨", 60), [(6, {"x": -330, "y": 60}), (40, {"x": 150, "y": 60}), (F, {"x": 150, "y": 60})])]
    if kind == "13":  # falls into a valley
        return [anim("hill", emo("⛰️", 200), [(1, {"x": -110, "y": 60})]),
                anim("fig", emo(e, 80), [(1, {"x": -30, "y": -90}), (10, {"x": -30, "y": -90}),
                                         (34, {"x": 90, "y": 180, "rotation": 200, "alpha": 0.3}),
                                         (F, {"x": 95, "y": 190, "rotation": 220, "alpha": 0})]),
                anim("oops", emo("😵", 60), [(12, {"x": 110, "y": -120})])]
    if kind == "14":  # a snake
        return [anim("snake", emo("🐍", 100), [(6, {"x": 170, "y": 70, "scaleX": 0.1, "scaleY": 0.1}),
                                                (16, {"x": 150, "y": 60, "scaleX": 1.3, "scaleY": 1.3}),
                                                (F, {"x": 150, "y": 60, "scaleX": 1.3, "scaleY": 1.3})]),
                anim("fig", emo(e), [(1, {"x": -10, "y": 40}), (16, {"x": -10, "y": 40}), (30, {"x": -210, "y": 10}), (F, {"x": -210, "y": 20})]),
                anim("alarm", emo("❗", 60), [(14, {"x": -10, "y": -60})])]
    raise ValueError(kind)


def fixed_anim(name):
    F = FRAMES
    if name == "1":  # travelling light
        return [anim("bag", emo("🎒", 80), [(1, {"x": -40, "y": 20}), (6, {"x": -40, "y": 20}),
                                             (26, {"x": -230, "y": -160, "rotation": -60, "alpha": 0})]),
                anim("shoe", emo("👟", 80), [(1, {"x": -120, "y": 80}), (40, {"x": 200, "y": 80}), (F, {"x": 200, "y": 80})]),
                anim("wind", emo("💨", 60), [(10, {"x": -200, "y": 90}), (40, {"x": 100, "y": 90}), (F, {"x": 100, "y": 90})])]
    if name == "2":  # a storm
        rain = {"shape": [{"line": [x, 0, x - 14, 40], "stroke": "#1E88E5", "strokeWidth": 4} for x in range(-160, 200, 40)]}
        return [anim("cloud", emo("⛈️", 160), [(1, {"x": -220, "y": -120}), (30, {"x": 60, "y": -120}), (F, {"x": 60, "y": -120})]),
                anim("rain", rain, [(6, {"x": -160, "y": -30}), (20, {"x": -40, "y": 60}), (34, {"x": 60, "y": 20}), (F, {"x": 60, "y": 60})]),
                anim("wind", emo("🌬️", 80), [(10, {"x": 200, "y": 80})])]
    if name == "4":  # a lucky star
        return [anim("star", emo("⭐", 100), [(1, {"scaleX": 0.2, "scaleY": 0.2}), (30, {"scaleX": 2, "scaleY": 2, "rotation": 360}),
                                               (F, {"scaleX": 2, "scaleY": 2, "rotation": 360})]),
                anim("spark", emo("✨", 60), [(10, {"x": -150, "y": -100}), (F, {"x": -170, "y": -130})]),
                anim("spark2", emo("✨", 60), [(16, {"x": 150, "y": 90}), (F, {"x": 170, "y": 110})])]
    if name == "7":  # spring shoes
        pts = [(1, {"x": -240, "y": 80}), (9, {"x": -150, "y": -80}), (17, {"x": -60, "y": 80}), (25, {"x": 30, "y": -80}),
               (33, {"x": 120, "y": 80}), (41, {"x": 210, "y": -40}), (F, {"x": 220, "y": 80})]
        return [anim("rock", emo("🪨", 60), [(1, {"x": -105, "y": 100})]),
                anim("rock2", emo("🪨", 60), [(1, {"x": 75, "y": 100})]),
                anim("shoe", emo("👟", 90), pts)]
    if name == "9":  # a ride from a kind driver
        return [anim("car", emo("🚗", 130), [(1, {"x": -320, "y": 60}), (40, {"x": 300, "y": 60}), (F, {"x": 300, "y": 60})]),
                anim("wave", emo("👋", 60), [(1, {"x": -300, "y": -30}), (40, {"x": 320, "y": -30}), (F, {"x": 320, "y": -30})]),
                anim("heart", emo("💚", 56), [(20, {"x": 0, "y": -120})])]
    if name == "12":  # a mudslide
        mud = {"shape": {"path": "M -300 120 C -200 40 -100 100 0 60 C 100 20 200 90 300 50 L 300 200 L -300 200 Z",
                         "fill": "#8D6E63", "stroke": "#5D4037", "strokeWidth": 4}}
        return [anim("mud", mud, [(1, {"y": 160, "scaleY": 0.2}), (30, {"y": 60, "scaleY": 1}), (F, {"y": 60, "scaleY": 1})]),
                anim("rock", emo("🪨", 80), [(1, {"x": -260, "y": -170}), (34, {"x": 160, "y": 60, "rotation": 300}), (F, {"x": 160, "y": 60})]),
                anim("rock2", emo("🪨", 60), [(8, {"x": -200, "y": -200}), (40, {"x": 40, "y": 80, "rotation": 250}), (F, {"x": 40, "y": 80})])]
    raise ValueError(name)


def movies():
    per_figure = ["91", "92", "93", "3", "5", "6", "8", "10", "11", "13", "14"]
    spot = {"name": "spot", "shape": {"ellipse": [0, 0, 300, 230], "fill": "#FFFDE7", "fillAlpha": 0.92, "stroke": ACCENT, "strokeWidth": 6}}
    def clip(layers):
        # What moves stays inside the spot: a mask masks one object, so one a layer.
        windows = [{"name": "mask_" + l["name"], "masks": [l["name"]],
                    "shape": {"ellipse": [0, 0, 297, 227], "fill": "#FFFFFF", "fillAlpha": 0}} for l in layers]
        return {"kind": "clip", "frames": FRAMES, "layers": [spot] + layers + windows}
    for name in ["1", "2", "4", "7", "9", "12"]:
        S["hdm.movie" + name] = clip(fixed_anim(name))
    for kind in per_figure:
        for fid, emoji, _, _ in FIGURES:
            S["hdm.movie%s%d" % (kind, fid)] = clip(figure_anim(kind, emoji))


# ---------------------------------------------------------------- sounds

def sounds(remake):
    out = Sounds(HERE)
    out.wav("hdm.s_chose", tone(880, 60, 0.4, triangle, 2))
    rattle = []
    for i, f in enumerate([2200, 1700, 2500, 1900, 2300, 1600]):
        rattle += tone(f, 22, 0.35, triangle, 1) + silence(18 + (i * 7) % 20)
    out.wav("hdm.s_dice", rattle)
    out.wav("hdm.s_turn", tone(1500, 18, 0.3, triangle, 1) + silence(62))
    out.wav("hdm.s_run", tone(180, 45, 0.45, sine, 2) + silence(110) + tone(150, 45, 0.4, sine, 2) + silence(110))
    out.wav("hdm.s_stop", tone(1318.5, 140, 0.35, sine))
    out.wav("hdm.s_change_player", tone(784, 60, 0.35, triangle) + tone(1046.5, 80, 0.35, triangle))
    out.wav("hdm.s_win", tone(523.3, 90, 0.35, triangle) + tone(659.3, 90, 0.35, triangle)
            + tone(784, 90, 0.35, triangle) + tone(1046.5, 180, 0.35, triangle))
    # The boards' background loops, kept as MP3s: sixteen notes of 250 ms each.
    tunes = {1: ([392, 494, 587, 659, 587, 494, 440, 494, 392, 440, 494, 587, 494, 440, 392, 0], sine, 0.16),
             2: ([220, 262, 294, 330, 392, 330, 294, 262, 220, 0, 262, 294, 330, 294, 262, 0], triangle, 0.12),
             3: ([784, 659, 587, 523, 587, 659, 784, 0, 880, 784, 659, 587, 523, 587, 523, 0], sine, 0.13),
             4: ([523, 659, 784, 659, 523, 659, 784, 1047, 880, 784, 659, 784, 659, 523, 587, 0], triangle, 0.11)}
    for bid, (notes, fn, level) in tunes.items():
        out.mp3("hdm.s_map%d" % bid, lambda p, n=notes, f=fn, lv=level: encode_mp3(p, melody(n, 250, f, lv, 12)), remake)
    out.title("hdm.s_game_name", "tou2 zi5 sai4 pao3", remake)  # 骰子赛跑
    return out.symbols


# ---------------------------------------------------------------- question pictures

QUESTION_DIR = os.path.join(ROOT, "lib2", "que", "list", "renjiao", "CN", "G1", "TERM1", "pic")
PICTURES = {
    "apples": ["🍎"] * 5,
    "ducks": ["🦆", "🦆", "➕", "🦆", "🦆", "🦆"],
    "birds": ["🐦"] * 4,
    "sun": ["☀️"],
    "cat": ["🐱"],
    "apple": ["🍎"],
}


def pictures(libcheck):
    lib = {}
    for name, items in PICTURES.items():
        # shown at 1.6 times: about 130 px high in the question box
        size = 42 if len(items) > 1 else 64
        w = max(110, len(items) * (size + 6) + 24)
        kids = [{"name": "card", "shape": {"roundRect": [0, 0, w, 80, 12], "fill": "#FFFFFF", "stroke": "#BDBDBD", "strokeWidth": 2}}]
        x0 = w / 2 - (len(items) - 1) * (size + 6) / 2
        for i, e in enumerate(items):
            kids.append({"name": "e%d" % (i + 1), "emoji": e, "size": size, "x": x0 + i * (size + 6), "y": 40})
        lib["qpic." + name] = {"kind": "sprite", "children": kids}
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "qpic.lib.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"prefix": "qpic", "symbols": lib}, f, ensure_ascii=False)
        args = [libcheck, "--out", tmp]
        for name in PICTURES:
            args += ["--render", "qpic." + name]
        subprocess.run(args + [path], check=True, stdout=subprocess.DEVNULL)
        os.makedirs(QUESTION_DIR, exist_ok=True)
        for name in PICTURES:
            shutil.copy(os.path.join(tmp, "qpic.%s.png" % name), os.path.join(QUESTION_DIR, name + ".png"))


# ---------------------------------------------------------------- names the code asks for

def names():
    lines = ["hdm.scene_cover", "hdm.scene_help", "hdm.scene_select_player", "hdm.scene_select_map", "hdm.scene_game",
              "hdm.msg_box", "hdm.effect_tips", "hdm.effect_dice", "hdm.box_lottery", "hdm.box_quit_game", "hdm.box_win",
              "hdm.box_question"]
    lines += ["hdm.map%d" % b for b in range(1, 5)] + ["hdm.grid1_%d" % b for b in range(1, 5)]
    lines += ["hdm.grid%d" % t for t in range(2, 7)] + ["hdm.player%d" % f for f in range(1, 8)]
    lines += sorted(k for k in S if k.startswith("hdm.movie"))
    lines += ["hdm.s_game_name", "hdm.s_chose", "hdm.s_dice", "hdm.s_turn", "hdm.s_map1", "hdm.s_map2", "hdm.s_map3",
              "hdm.s_map4", "hdm.s_run", "hdm.s_stop", "hdm.s_win", "hdm.s_change_player"]
    write_names(os.path.join(HERE, "hoddrim.names"), "Linked names the dice board race asks for (written by build.py).", lines)


def main():
    remake = "--sounds" in sys.argv
    if "--pictures" in sys.argv:
        pictures(sys.argv[sys.argv.index("--pictures") + 1])
    boards()
    figures()
    cover()
    help_page()
    select_player()
    select_map()
    scene_game()
    panels()
    dice()
    lottery()
    boxes()
    question_box()
    movies()
    S.update(sounds(remake))
    write_library(os.path.join(HERE, "hdm.lib.json"), "hdm", S)
    names()


if __name__ == "__main__":
    main()
