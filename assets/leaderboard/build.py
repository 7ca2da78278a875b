#!/usr/bin/env python3
"""Writes the leaderboard's art: rank.lib.json.

The login, register and board boxes, a rank row, a board tab, the tip and the
loading indicator. Boxes and indicator are drawn centred on their origin
inside the 640 x 640 design size (the code scales them to the stage); rows
and tabs have their origin at the top-left, so the lists' windows start at 0.
The tip is centred across its origin but drawn in the band along the bottom
of the screen, below it (the code puts its origin at the stage's centre, where
a game's result shows its score).
Run: python3 assets/leaderboard/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import BORDER, PANEL, PRIMARY, SECONDARY, TEXT, text, write_library, write_names  # noqa: E402

ACCENT, ACCENT_DOWN = PRIMARY[:2]
SECOND, SECOND_DOWN = SECONDARY[:2]
MUTED = "#8A7A70"

ROW_W, ROW_H, ROW_GAP = 520, 50, 56   # rank rows
ROWS = 7                              # slots of the rank list; the tabs take the last
TAB_W, TAB_H, TAB_GAP = 120, 44, 130  # board tabs
TABS = 4

S = {}


def panel(w, h):
    """A box panel centred on the origin, with a soft shadow."""
    return [
        {"roundRect": [-w / 2 + 6, -h / 2 + 8, w, h, 24], "fill": "#000000", "fillAlpha": 0.18},
        {"roundRect": [-w / 2, -h / 2, w, h, 24], "fill": PANEL, "stroke": BORDER, "strokeWidth": 4},
    ]


def button(name, label, w, h, up, down):
    """Three frames: rest, pressed, disabled (half transparent); origin at the centre."""
    def face(fill, dy, alpha=1.0):
        return [
            {"roundRect": [-w / 2 + 3, -h / 2 + 6, w, h, h / 2], "fill": "#000000", "fillAlpha": 0.2 * alpha},
            {"roundRect": [-w / 2, -h / 2 + dy, w, h, h / 2], "fill": fill, "fillAlpha": alpha,
             "stroke": "#FFFFFF", "strokeWidth": 3, "strokeAlpha": alpha},
        ]
    S[name] = {"kind": "clip", "frames": 3, "stops": [1], "layers": [
        {"name": "face", "keys": [{"at": 1, "shape": face(up, 0)}, {"at": 2, "shape": face(down, 3)},
                                  {"at": 3, "shape": face(up, 0, 0.5)}]},
        {"name": "label", "keys": [{"at": 1, "span": 3, "text": text([-w / 2, -h / 2 + 6, w, h - 8], label, 26,
                                                                      "#FFFFFF", bold=True)}]},
    ]}


def close_button():
    def face(fill, alpha=1.0):
        return [
            {"circle": [0, 0, 26], "fill": fill, "fillAlpha": alpha, "stroke": "#FFFFFF", "strokeWidth": 3},
            {"path": "M -9 -9 L 9 9 M 9 -9 L -9 9", "stroke": "#FFFFFF", "strokeWidth": 5, "strokeAlpha": alpha},
        ]
    S["rank_btn_close"] = {"kind": "clip", "frames": 3, "stops": [1], "layers": [
        {"name": "face", "keys": [{"at": 1, "shape": face("#F25C54")}, {"at": 2, "shape": face("#C94640")},
                                  {"at": 3, "shape": face("#F25C54", 0.5)}]}]}


def input_field():
    """An input: a white field with the text field _txt on it; origin at its top-left."""
    S["rank_input"] = {"kind": "sprite", "children": [
        {"name": "field", "shape": {"roundRect": [0, 0, 340, 48, 12], "fill": "#FFFFFF", "stroke": BORDER,
                                    "strokeWidth": 3}},
        {"name": "_txt", "text": text([10, 8, 320, 36], "", 24, TEXT, "left")},
    ]}


def labelled(y, label, name):
    return [
        {"name": name + "_label", "text": text([-250, y + 8, 130, 36], label, 24, TEXT, "right")},
        {"name": name, "symbol": "rank_input", "x": -100, "y": y},
    ]


def login_box():
    ch = [{"name": "panel", "shape": panel(560, 420)},
          {"name": "title", "text": text([-200, -190, 400, 50], "🏆 登录排行榜", 36, ACCENT_DOWN, bold=True)}]
    ch += labelled(-110, "用户名", "username_txt")
    ch += labelled(-40, "密码", "password_txt")
    ch += [{"name": "hint", "text": text([-250, 20, 500, 30], "用户名是你的电子邮箱", 20, MUTED)},
           {"name": "login_btn", "symbol": "rank_btn_login", "x": -110, "y": 120},
           {"name": "register_btn", "symbol": "rank_btn_to_register", "x": 110, "y": 120},
           {"name": "close_btn", "symbol": "rank_btn_close", "x": 262, "y": -192}]
    S["rank_box_login"] = {"kind": "sprite", "children": ch}


def register_box():
    ch = [{"name": "panel", "shape": panel(560, 520)},
          {"name": "title", "text": text([-200, -240, 400, 50], "✏️ 注册新玩家", 36, ACCENT_DOWN, bold=True)}]
    ch += labelled(-165, "用户名", "username_txt")
    ch += labelled(-100, "昵称", "playername_txt")
    ch += labelled(-35, "密码", "password_txt")
    ch += labelled(30, "再次输入", "passwordAgain_txt")
    ch += [{"name": "hint", "text": text([-250, 92, 500, 30], "密码 4 到 20 位字母或数字", 20, MUTED)},
           {"name": "register_btn", "symbol": "rank_btn_register", "x": -110, "y": 180},
           {"name": "login_btn", "symbol": "rank_btn_to_login", "x": 110, "y": 180},
           {"name": "close_btn", "symbol": "rank_btn_close", "x": 262, "y": -242}]
    S["rank_box_register"] = {"kind": "sprite", "children": ch}


def board_box():
    top = -200
    # Placeholders stand where their slot starts: the list reads their x and y.
    rows = [{"name": "item%d" % (i + 1), "shape": {"rect": [0, 0, ROW_W, ROW_H], "fill": "#DDDDDD"},
             "y": i * ROW_GAP} for i in range(ROWS)]
    S["rank_list_board"] = {"kind": "sprite", "children": rows}
    tabs = [{"name": "item%d" % (i + 1), "shape": {"rect": [0, 0, TAB_W, TAB_H], "fill": "#DDDDDD"},
             "x": i * TAB_GAP} for i in range(TABS)]
    S["rank_list_board_name"] = {"kind": "sprite", "children": tabs}
    S["rank_my_rank"] = {"kind": "sprite", "children": [
        {"name": "face", "shape": {"roundRect": [0, 0, 170, 44, 22], "fill": SECOND, "stroke": "#FFFFFF",
                                   "strokeWidth": 3}},
        {"name": "caption", "text": text([8, 6, 90, 34], "我的排名", 20, "#FFFFFF", "left", True)},
        {"name": "rank_txt", "text": text([96, 4, 68, 36], "", 24, "#FFFFFF", "center", True)},
    ]}
    tab_y = top + (ROWS - 1) * ROW_GAP + (ROW_H - TAB_H) / 2
    S["rank_box_board"] = {"kind": "sprite", "children": [
        {"name": "panel", "shape": panel(600, 600)},
        {"name": "header", "shape": {"roundRect": [-280, -280, 560, 64, 18], "fill": ACCENT}},
        {"name": "name_txt", "text": text([-200, -270, 400, 46], "排行榜", 32, "#FFFFFF", bold=True)},
        {"name": "listBoard", "symbol": "rank_list_board", "x": -ROW_W / 2, "y": top},
        {"name": "listBoardName", "symbol": "rank_list_board_name", "x": -ROW_W / 2, "y": tab_y},
        {"name": "rankItem", "symbol": "rank_my_rank", "x": 95, "y": 226},
        {"name": "footer", "text": text([-260, 232, 340, 36], "拖动列表查看更多", 20, MUTED, "left")},
        {"name": "close_btn", "symbol": "rank_btn_close", "x": 282, "y": -282},
    ]}


def board_item():
    S["rank_row_bg"] = {"kind": "clip", "frames": 2, "stops": [1], "layers": [
        {"name": "face", "keys": [
            {"at": 1, "shape": {"roundRect": [0, 0, ROW_W, ROW_H, 14], "fill": "#FFFFFF", "stroke": "#F0D9A8",
                                "strokeWidth": 2}},
            {"at": 2, "shape": {"roundRect": [0, 0, ROW_W, ROW_H, 14], "fill": "#FCEBC8", "stroke": "#F0D9A8",
                                "strokeWidth": 2}}]}]}
    S["rank_crown"] = {"kind": "clip", "frames": 3, "stops": [1], "layers": [
        {"name": "medal", "keys": [{"at": f, "emoji": e, "size": 34, "x": 0, "y": 0}
                                   for f, e in ((1, "🥇"), (2, "🥈"), (3, "🥉"))]}]}
    S["rank_board_item"] = {"kind": "sprite", "children": [
        {"name": "bg", "symbol": "rank_row_bg"},
        {"name": "crown_mc", "symbol": "rank_crown", "x": 40, "y": ROW_H / 2},
        {"name": "rank_txt", "text": text([5, 8, 70, 36], "", 24, TEXT, "center", True)},
        {"name": "name_txt", "text": text([90, 8, 260, 36], "", 24, TEXT, "left")},
        {"name": "score_txt", "text": text([350, 8, 160, 36], "", 24, TEXT, "right", True)},
    ]}


def board_name_item():
    S["rank_tab_bg"] = {"kind": "clip", "frames": 2, "stops": [1], "layers": [
        {"name": "face", "keys": [
            {"at": 1, "shape": {"roundRect": [0, 0, TAB_W, TAB_H, 22], "fill": SECOND}},
            {"at": 2, "shape": {"roundRect": [0, 0, TAB_W, TAB_H, 22], "fill": ACCENT, "stroke": "#FFFFFF",
                                "strokeWidth": 3}}]}]}
    S["rank_board_name_item"] = {"kind": "sprite", "children": [
        {"name": "bg", "symbol": "rank_tab_bg"},
        {"name": "name_txt", "text": text([4, 6, TAB_W - 8, 34], "", 20, "#FFFFFF", "center", True)},
    ]}


TIP_DROP = 290  # from the stage's centre down to the middle of the tip: 0.95 of the height, whatever the stage


def tips():
    S["rank_tips_msg"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-150, -15, 300, 30], "", 22, "#FFFFFF", "center")}]}
    S["rank_tips_bg"] = {"kind": "sprite", "children": [
        {"name": "face", "shape": {"roundRect": [-120, -22, 240, 44, 22], "fill": "#3A2E2A", "fillAlpha": 0.85}}]}
    S["rank_tips"] = {"kind": "sprite", "children": [
        {"name": "bg", "y": TIP_DROP, "symbol": "rank_tips_bg"},
        {"name": "msg_txt", "y": TIP_DROP, "symbol": "rank_tips_msg"},
    ]}


def loading():
    frames = 8
    keys = []
    for f in range(frames):
        dots = []
        for i in range(frames):
            a = 2 * math.pi * i / frames
            alpha = 0.25 + 0.75 * (((i - f) % frames) / (frames - 1))
            dots.append({"circle": [round(34 * math.cos(a), 1), round(34 * math.sin(a), 1), 9],
                         "fill": ACCENT, "fillAlpha": round(alpha, 2)})
        keys.append({"at": f + 1, "shape": dots})
    S["rank_loading"] = {"kind": "clip", "frames": frames, "layers": [
        {"name": "disc", "shape": {"circle": [0, 0, 58], "fill": "#FFFFFF", "fillAlpha": 0.9}},
        {"name": "dots", "keys": keys}]}


button("rank_btn_login", "登录", 180, 60, ACCENT, ACCENT_DOWN)
button("rank_btn_to_register", "注册", 180, 60, SECOND, SECOND_DOWN)
button("rank_btn_register", "注册", 180, 60, ACCENT, ACCENT_DOWN)
button("rank_btn_to_login", "去登录", 180, 60, SECOND, SECOND_DOWN)
close_button()
input_field()
login_box()
register_box()
board_box()
board_item()
board_name_item()
tips()
loading()

write_library(os.path.join(HERE, "rank.lib.json"), "rank", S)
write_names(os.path.join(HERE, "rank.names"), "Names the leaderboard's code asks the asset library for.",
            ["rank_loading", "rank_tips", "rank_box_login", "rank_box_register", "rank_box_board",
             "rank_board_item", "rank_board_name_item"])
