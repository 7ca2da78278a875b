#!/usr/bin/env python3
"""Writes the idiom grid's art and sounds: qlp.lib.json.

The cover, the difficulty choice, the idiom draw with its word tool, the play
scene (question and answer areas, clock, score, difficulty marks, help
button), the grid cell and the answer tile, the help box, the end scene with
its win and lose effects (full-stage art drawn from the top-left corner, two
frames of padding at the end), and the sounds: synthesised WAVs (mono,
22050 Hz) and the spoken title "qlp.s_game_name" (tools/recordings/speech.py:
espeak-ng and lame, needed only to remake it; pass --sounds). The shared
buttons and the empty holder come from assets/wordkit (wk.*).
Run: python3 assets/quillop/build.py [--sounds]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import (PRIMARY, SECONDARY, TEXT, button, cloud, land, panel, round_button, shade, sky,  # noqa: E402
                    text, write_library)
from soundkit import RATE, Sounds, sine, tone, triangle  # noqa: E402

ACCENT = "#C62828"
DARK = "#8E1B1B"
GOLD = "#E0A040"
PAPER = "#FBEFD9"
INK = "#000033"    # the grid's characters (the code sets the colour too)
BLUE = "#0066CC"   # the tiles' characters
CELL = 62          # cell and tile size; neighbours stand 70 apart
# The play areas: question 700 x 560 (10 columns by 8 rows), answers 272 square (4 by 4).
RANGE_QUE = (18, 131, 700, 560)
RANGE_ANS = (739, 155, 272, 272)
TITLE_READING = "cheng2 yu3 tian2 kong4"  # 成语填空

S = {}


def backdrop():
    """Warm paper, a red band at the top and bottom, soft clouds and hills."""
    return [
        sky(shade(ACCENT, 0.9), PAPER, name="paper"),
        cloud("cloud1", 170, 120, 90, 30, 0.8),
        cloud("cloud2", 860, 190, 110, 36, 0.7),
        land("M 0 680 C 200 620 360 700 560 650 C 760 600 900 660 1024 640 L 1024 768 L 0 768 Z", name="hills"),
    ]


def title_panel(cn, en, y=190):
    return [
        {"name": "title_shadow", "x": 512, "y": y + 8, "shape": {"roundRect": [-330, -90, 660, 180, 32], "fill": "#00000022"}},
        {"name": "title_panel", "x": 512, "y": y, "shape": panel(-330, -90, 660, 180, 32, width=6, stroke=ACCENT)},
        {"name": "title_txt", "x": 512, "y": y, "text": text([-320, -76, 640, 90], cn, 64, shade(ACCENT, -0.25), bold=True)},
        {"name": "subtitle_txt", "x": 512, "y": y, "text": text([-320, 22, 640, 44], en, 28)},
    ]


# ---------------------------------------------------------------- pieces

def pieces():
    h = CELL / 2
    cross = [{"line": [-h + 6, 0, h - 6, 0], "stroke": "#F1C4C4", "strokeWidth": 2},
             {"line": [0, -h + 6, 0, h - 6], "stroke": "#F1C4C4", "strokeWidth": 2}]
    # A cell of the grid: a writing square with its centre lines, the label on top.
    S["qlp.grip_que"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 3, "y": 4, "shape": {"roundRect": [-h, -h, CELL, CELL, 10], "fill": "#00000026"}},
        {"name": "face", "shape": [{"roundRect": [-h, -h, CELL, CELL, 10], "fill": "#FFFDF7", "stroke": ACCENT, "strokeWidth": 3}] + cross},
        {"name": "txt", "symbol": "qlp.grip_label"},
    ]}
    # An answer tile: a raised blue block that can be picked up.
    S["qlp.grip_ans"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 3, "y": 5, "shape": {"roundRect": [-h, -h, CELL, CELL, 12], "fill": "#0D3F7A", "fillAlpha": 0.45}},
        {"name": "face", "shape": {"roundRect": [-h, -h, CELL, CELL, 12], "fill": "#E3F0FF", "stroke": BLUE, "strokeWidth": 4}},
        {"name": "shine", "shape": {"roundRect": [-h + 6, -h + 5, CELL - 12, 10, 5], "fill": "#FFFFFF", "fillAlpha": 0.8}},
        {"name": "txt", "symbol": "qlp.grip_label"},
    ]}
    # The label holder: a text field "_txt" centred on the origin.
    S["qlp.grip_label"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-h, -27, CELL, 54], "字", 40, INK)},
    ]}
    # Difficulty marks: frame 1 full, frame 2 empty.
    S["qlp.mark"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "star", "keys": [
            {"at": 1, "shape": {"polygon": star(0, 0, 20, 9), "fill": "#FFC83D", "stroke": "#C98A00", "strokeWidth": 3}},
            {"at": 2, "shape": {"polygon": star(0, 0, 20, 9), "fill": "#F3E6CF", "stroke": "#C9B48F", "strokeWidth": 3}}]},
    ]}
    S["qlp.marks"] = {"kind": "sprite", "children": [
        {"name": "hp%d" % i, "symbol": "qlp.mark", "x": (i - 2) * 46} for i in (1, 2, 3)]}


def star(cx, cy, r, ri):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else ri
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return pts


# ---------------------------------------------------------------- scenes

def cover():
    layers = backdrop() + title_panel("成语填空", "Idiom Grid")
    layers += [
        {"name": "figure1", "emoji": "📜", "size": 140, "x": 150, "y": 470},
        {"name": "figure2", "emoji": "🖌️", "size": 110, "x": 880, "y": 480},
        {"name": "start_btn", "symbol": "wk.btn_start", "x": 512, "y": 450},
        {"name": "hint_panel", "x": 512, "y": 575, "shape": panel(-300, -34, 600, 68, 34, fill="#FFFFFF", stroke=GOLD, width=3)},
        {"name": "hint_txt", "x": 512, "y": 575, "text": text([-290, -20, 580, 40], "把蓝色的字拖回格子，填好成语！", 28)},
    ]
    S["qlp.scene_cover"] = {"kind": "sprite", "children": layers}


def difficult():
    levels = [("简单", "空出一半的字", "#66BB6A", "#4C9A50", "#387A3C"),
              ("中等", "空出六成的字", "#FFA726", "#E08A12", "#B86E0A"),
              ("困难", "空出七成的字", ACCENT, DARK, "#6E1414")]
    for i, (name, sub, fill, pressed, outline) in enumerate(levels, start=1):
        b = button((fill, pressed, outline), name, 240, 140, 44, 30)
        b["layers"][2]["keys"][0]["text"]["box"] = [-120, -60, 240, 60]
        b["layers"].append({"name": "stars", "keys": [
            {"at": 1, "symbol": "qlp.stars%d" % i, "y": 18}, {"at": 2, "y": 22}]})
        b["layers"].append({"name": "sub_txt", "keys": [
            {"at": 1, "text": text([-130, 84, 260, 34], sub, 24, TEXT)}]})
        S["qlp.btn_level%d" % i] = b
        S["qlp.stars%d" % i] = {"kind": "sprite", "children": [
            {"name": "s%d" % k, "x": (k - 2) * 44, "shape": {"polygon": star(0, 0, 18, 8),
                                                             "fill": "#FFD54F" if k <= i else "#000000",
                                                             "fillAlpha": 1 if k <= i else 0.2,
                                                             "stroke": "#FFFFFF", "strokeWidth": 2}}
            for k in (1, 2, 3)]}
    layers = backdrop() + title_panel("选一选难度", "Choose a level", 150)
    for i in (1, 2, 3):
        layers.append({"name": "l%d" % i, "symbol": "qlp.btn_level%d" % i, "x": 512 + (i - 2) * 300, "y": 400})
    layers.append({"name": "back_btn", "symbol": "wk.btn_back", "x": 512, "y": 620})
    S["qlp.scene_difficult"] = {"kind": "sprite", "children": layers}


def rand_word():
    item = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 7, "shape": {"roundRect": [-62, -62, 124, 124, 18], "fill": "#00000026"}},
        {"name": "face", "shape": [{"roundRect": [-62, -62, 124, 124, 18], "fill": "#FFFDF7", "stroke": ACCENT, "strokeWidth": 5},
                                   {"line": [-50, 0, 50, 0], "stroke": "#F1C4C4", "strokeWidth": 3},
                                   {"line": [0, -50, 0, 50], "stroke": "#F1C4C4", "strokeWidth": 3}]},
        {"name": "_txt", "text": text([-62, -50, 124, 100], "字", 80, INK)},
    ]}
    S["qlp.word_item"] = item
    S["qlp.word_tool"] = {"kind": "sprite", "children": [
        {"name": "scroll", "shape": panel(-330, -100, 660, 200, 30, fill="#FFF3DA", stroke=GOLD, width=5)},
        {"name": "rod_left", "shape": {"roundRect": [-350, -112, 26, 224, 13], "fill": DARK}},
        {"name": "rod_right", "shape": {"roundRect": [324, -112, 26, 224, 13], "fill": DARK}},
    ] + [{"name": "item%d" % i, "symbol": "qlp.word_item", "x": (i - 2.5) * 148} for i in (1, 2, 3, 4)]}
    S["qlp.btn_rand"] = button(SECONDARY, "换一个", 220, 84)
    layers = backdrop() + [
        {"name": "title_txt", "x": 512, "y": 90, "text": text([-400, -40, 800, 70], "这一局的成语", 52, shade(ACCENT, -0.25), bold=True)},
        {"name": "hint_txt", "x": 512, "y": 150, "text": text([-400, -20, 800, 40], "读一读，它就藏在这一局的格子里", 28)},
        {"name": "wordTool", "symbol": "qlp.word_tool", "x": 512, "y": 320},
        {"name": "level_txt", "x": 430, "y": 478, "text": text([-80, -20, 110, 40], "难度", 30, TEXT, "right", True)},
        {"name": "difficult", "symbol": "qlp.marks", "x": 540, "y": 478},
        {"name": "back_btn", "symbol": "wk.btn_back", "x": 200, "y": 610},
        {"name": "rand_btn", "symbol": "qlp.btn_rand", "x": 512, "y": 610},
        {"name": "start_btn", "symbol": "wk.btn_start", "x": 824, "y": 610},
    ]
    S["qlp.scene_rand_word"] = {"kind": "sprite", "children": layers}


def scene_game():
    qx, qy, qw, qh = RANGE_QUE
    ax, ay, aw, ah = RANGE_ANS
    S["qlp.btn_help"] = round_button(SECONDARY, 34, "label_txt",
                                     {"at": 1, "text": text([-34, -26, 68, 52], "?", 42, "#FFFFFF", bold=True)})
    S["qlp.clock"] = {"kind": "sprite", "children": [
        {"name": "plate", "shape": {"roundRect": [-70, -30, 140, 60, 30], "fill": "#FFFFFF", "stroke": GOLD, "strokeWidth": 3}},
        {"name": "icon", "emoji": "⏰", "size": 36, "x": -40, "y": 0},
        {"name": "sec", "symbol": "wk.holder", "x": 18, "y": 0},
    ]}
    bar = [
        {"name": "bar", "shape": {"rect": [0, 0, 1024, 96], "fill": {"linear": [ACCENT, DARK]}}},
        {"name": "bar_edge", "shape": {"rect": [0, 92, 1024, 6], "fill": GOLD}},
        {"name": "time_label", "x": 230, "y": 48, "text": text([-70, -18, 60, 36], "时间", 26, "#FFFFFF", "right", True)},
        {"name": "timer", "symbol": "qlp.clock", "x": 300, "y": 48},
        {"name": "score_label", "x": 470, "y": 48, "text": text([-70, -18, 60, 36], "得分", 26, "#FFFFFF", "right", True)},
        {"name": "score_plate", "x": 560, "y": 48, "shape": {"roundRect": [-80, -30, 160, 60, 30], "fill": DARK, "stroke": GOLD, "strokeWidth": 3}},
        {"name": "score_mc", "symbol": "wk.holder", "x": 560, "y": 48},
        {"name": "level_label", "x": 740, "y": 48, "text": text([-70, -18, 60, 36], "难度", 26, "#FFFFFF", "right", True)},
        {"name": "difficult", "symbol": "qlp.marks", "x": 800, "y": 48},
        {"name": "help_btn", "symbol": "qlp.btn_help", "x": 962, "y": 48},
    ]
    areas = [
        {"name": "que_panel", "shape": panel(qx - 8, qy - 10, qw + 16, qh + 20, 20, stroke=ACCENT)},
        {"name": "ans_panel", "shape": panel(ax - 8, ay - 34, aw + 16, ah + 44, 20, fill="#EEF6FF", stroke=BLUE)},
        {"name": "ans_label", "text": text([ax, ay - 32, aw, 30], "拖动蓝色的字", 22, BLUE, bold=True)},
        {"name": "tip_panel", "shape": panel(ax - 8, ay + ah + 24, aw + 16, qy + qh + 10 - (ay + ah + 24), 20, fill="#FFFFFF", stroke=GOLD)},
        {"name": "tip_icon", "emoji": "📜", "size": 56, "x": ax + aw / 2, "y": ay + ah + 66},
        {"name": "tip_txt1", "text": text([ax, ay + ah + 104, aw, 36], "把蓝字拖进空格，", 26)},
        {"name": "tip_txt2", "text": text([ax, ay + ah + 142, aw, 36], "横读竖读都是成语。", 26)},
        {"name": "tip_txt3", "text": text([ax, ay + ah + 190, aw, 36], "看谁填得又快又对！", 24, ACCENT, bold=True)},
    ]
    foot = [
        {"name": "foot_edge", "shape": {"rect": [0, 722, 1024, 6], "fill": GOLD}},
        {"name": "foot", "shape": {"rect": [0, 728, 1024, 40], "fill": {"linear": [DARK, ACCENT]}}},
        {"name": "foot_txt", "text": text([0, 731, 1024, 34], "成语填空 · 读一读，填一填", 22, "#FFFFFF")},
    ]
    layers = [{"name": "paper", "shape": {"rect": [0, 0, 1024, 768], "fill": PAPER}}] + bar + foot + areas + [
        {"name": "rangeQue", "x": qx, "y": qy, "shape": {"rect": [0, 0, qw, qh], "fill": "#FFFFFF"}, "alpha": 0},
        {"name": "rangeAns", "x": ax, "y": ay, "shape": {"rect": [0, 0, aw, ah], "fill": "#FFFFFF"}, "alpha": 0},
        {"name": "containerQue", "symbol": "wk.holder"},
        {"name": "containerAns", "symbol": "wk.holder"},
    ]
    S["qlp.scene_game"] = {"kind": "sprite", "children": layers}


def box_help():
    lines = ["格子里缺了一些字，蓝色的字块在右边。",
             "按住一个字块，拖到它的空格里再松手。",
             "放对加100分，放错减50分。",
             "60秒内填满所有空格就赢了！"]
    S["qlp.btn_ok"] = button(PRIMARY, "知道了", 220, 80)
    layers = [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-340, -230, 680, 460, 28], "fill": "#00000033"}},
        {"name": "panel", "shape": panel(-340, -230, 680, 460, 28, width=6, stroke=ACCENT)},
        {"name": "title_txt", "text": text([-320, -210, 640, 64], "怎么玩", 48, shade(ACCENT, -0.25), bold=True)},
        {"name": "icon", "emoji": "📜", "size": 60, "x": -250, "y": -176},
    ]
    for i, line in enumerate(lines):
        layers.append({"name": "dot%d" % (i + 1), "x": -282, "y": -104 + i * 66,
                       "shape": {"circle": [0, 0, 17], "fill": ACCENT}})
        layers.append({"name": "num%d_txt" % (i + 1), "x": -282, "y": -104 + i * 66, "text": text([-17, -16, 34, 32], str(i + 1), 24, "#FFFFFF", bold=True)})
        layers.append({"name": "line%d_txt" % (i + 1), "text": text([-250, -124 + i * 66, 570, 44], line, 30, TEXT, "left")})
    layers.append({"name": "close_btn", "symbol": "qlp.btn_ok", "x": 0, "y": 170})
    S["qlp.box_help"] = {"kind": "sprite", "children": layers}


def scene_end():
    layers = backdrop() + [
        {"name": "panel_shadow", "x": 512, "y": 388, "shape": {"roundRect": [-300, -190, 600, 380, 32], "fill": "#00000022"}},
        {"name": "panel", "x": 512, "y": 380, "shape": panel(-300, -190, 600, 380, 32, width=6, stroke=ACCENT)},
        {"name": "title_txt", "x": 512, "y": 380, "text": text([-280, -165, 560, 64], "本局得分", 48, shade(ACCENT, -0.25), bold=True)},
        {"name": "plate", "x": 512, "y": 410, "shape": {"roundRect": [-220, -70, 440, 140, 70], "fill": ACCENT, "stroke": DARK, "strokeWidth": 4}},
        # the score's digits stand at this child's origin, centred
        {"name": "score_mc", "symbol": "wk.holder", "x": 512, "y": 410},
        {"name": "figure1", "emoji": "📜", "size": 110, "x": 120, "y": 560},
        {"name": "figure2", "emoji": "🖌️", "size": 96, "x": 905, "y": 570},
        {"name": "cover_btn", "symbol": "wk.btn_again", "x": 512, "y": 650},
    ]
    S["qlp.scene_end"] = {"kind": "sprite", "children": layers}


def effects():
    """Banners over the top of the end scene; the last two frames are never shown."""
    def banner(name, label, fill, outline, emoji):
        frames = 38
        body = [
            {"at": 1, "x": 512, "y": 80, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0, "tween": True,
             "shape": [{"roundRect": [-260, -50, 520, 100, 50], "fill": fill, "stroke": outline, "strokeWidth": 5}]},
            {"at": 7, "x": 512, "y": 80, "scaleX": 1.08, "scaleY": 1.08, "alpha": 1, "tween": True},
            {"at": 10, "x": 512, "y": 80, "scaleX": 1, "scaleY": 1, "tween": True},
            {"at": 30, "x": 512, "y": 80, "alpha": 1, "tween": True},
            {"at": 36, "x": 512, "y": 70, "alpha": 0}]
        words = [
            {"at": 7, "x": 512, "y": 80, "text": text([-250, -30, 500, 60], label, 44, "#FFFFFF", bold=True), "tween": True},
            {"at": 30, "x": 512, "y": 80, "alpha": 1, "tween": True},
            {"at": 36, "x": 512, "y": 70, "alpha": 0}]
        layers = [{"name": "banner", "keys": body}, {"name": "label_txt", "keys": words}]
        for k, (sx, sy, delay) in enumerate([(180, 70, 4), (844, 70, 6), (230, 150, 9), (794, 150, 11)]):
            layers.append({"name": "spark%d" % (k + 1), "keys": [
                {"at": delay, "x": 512, "y": 80, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "tween": True, "emoji": emoji, "size": 54},
                {"at": delay + 8, "x": sx, "y": sy, "scaleX": 1, "scaleY": 1, "alpha": 1, "tween": True},
                {"at": 34, "x": sx, "y": sy, "alpha": 1, "tween": True},
                {"at": 36, "x": sx, "y": sy - 10, "alpha": 0}]})
        S[name] = {"kind": "clip", "frames": frames, "layers": layers}

    banner("qlp.effect_win", "太棒了！全部填对！", "#43C463", "#2E8B45", "⭐")
    banner("qlp.effect_lose", "时间到！下次加油！", "#FF8A3D", "#C9581A", "⏰")


# ---------------------------------------------------------------- sounds

def pluck(freq, ms, level=0.3):
    """A soft plucked string: a sine with a quick decay and a little octave."""
    n = int(RATE * ms / 1000)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / 60) * math.exp(-t * 6)
        out.append(level * env * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)))
    return out


def sounds(make_title):
    out = Sounds(HERE)
    out.wav("qlp.s_drag", tone(880, 45, 0.3, sine) + tone(1174.7, 45, 0.3, sine))
    out.wav("qlp.s_right", tone(1046.5, 60, 0.35, triangle) + tone(1568, 80, 0.35, triangle))
    out.wav("qlp.s_wrong", tone(196, 80, 0.4, triangle) + tone(174.6, 60, 0.4, triangle))
    out.wav("qlp.s_rand_word", tone(784, 30, 0.3, sine) + tone(988, 30, 0.3, sine)
            + tone(1174.7, 30, 0.3, sine) + tone(1568, 50, 0.3, sine))
    # A calm pentatonic loop in the manner of a plucked zither, 6 s.
    loop = []
    for f in [293.7, 329.6, 392, 440, 392, 329.6, 293.7, 246.9, 293.7, 392, 440, 587.3, 440, 392, 329.6, 293.7,
              329.6, 392, 329.6, 293.7, 246.9, 220, 246.9, 293.7]:
        loop += pluck(f, 250, 0.22)
    out.wav("qlp.s_bg", loop)
    out.title("qlp.s_game_name", TITLE_READING, make_title)
    return out.symbols


def main():
    pieces()
    cover()
    difficult()
    rand_word()
    scene_game()
    box_help()
    scene_end()
    effects()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "qlp.lib.json"), "qlp", S)


if __name__ == "__main__":
    main()
