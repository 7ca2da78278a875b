#!/usr/bin/env python3
"""Writes the spelling machine's play art and sounds: vorpley_play.lib.json
and vorpley_play.names, the names the play asks for.

The play scene "vrp.scene_game" (workshop, word board, three scrolling letter
columns behind windows, the machine with its belt, score and progress), the
26 letter tiles "vrp.word_a".., a tile for a character that is not a letter
"vrp.word_mark", the 26 belt icons "vrp.icon_a".., the blank marker
"vrp.line", the column keys, and the sounds: synthesised WAVs (mono, 22050 Hz)
and the 26 spoken letters "vrp.s_a".. (tools/recordings/speech.py: espeak-ng
and lame; remade only with --sounds or when missing). The cover and end scene are in vrp.lib.json.
Run: python3 assets/vorpley/build.py [--sounds]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import PANEL, TEXT, text, write_library, write_names  # noqa: E402
from soundkit import Sounds, mix, note, silence, sine, tone, triangle  # noqa: E402

ACCENT = "#26A69A"
DEEP = "#1C7C74"
DARK = "#145A54"
LETTERS = "abcdefghijklmnopqrstuvwxyz"

# The word board: the tiles' row stands at its origin; drawn at scale 2, so
# the row (scale 0.5 inside it) shows its tiles at their own size.
WORD_BOX = (350, 250)
BOX_SCALE = 2
# Letter columns: a to i, j to r, s to z; each scrolls behind a window from
# y 100 to 598, the range the columns' stops are made for.
COLUMNS = [(755, LETTERS[0:9], "#26A69A", "#1C7C74"),
           (855, LETTERS[9:18], "#FF8A3D", "#C9581A"),
           (955, LETTERS[18:26], "#4CB5F5", "#1D6FA5")]
KEY_PITCH = 80
WINDOW = (700, 100, 310, 498)
MACHINE_Y = 610
BELT_X = 262  # containerIcon: the belt's rest x in the machine

# A picture for each letter's icon: a word that starts with it (x: fox ends with it).
PICTURES = {"a": "🍎", "b": "🐻", "c": "🐱", "d": "🐶", "e": "🥚", "f": "🐟", "g": "🍇", "h": "🐴",
            "i": "🍦", "j": "🧃", "k": "🪁", "l": "🦁", "m": "🐵", "n": "👃", "o": "🍊", "p": "🐼",
            "q": "👸", "r": "🐰", "s": "☀️", "t": "🐯", "u": "☂️", "v": "🎻", "w": "⌚", "x": "🦊",
            "y": "🪀", "z": "🦓"}
ICON_COLOURS = [("#FFE082", "#E0A040"), ("#B2EBF2", "#26A69A"), ("#F8BBD0", "#EC407A"),
                ("#C5E1A5", "#5FAE3E"), ("#D1C4E9", "#7E57C2"), ("#FFCCBC", "#F4511E")]

S = {}


def tiles():
    rect = [-23, -23, 46, 46, 9]
    for c in LETTERS:
        S["vrp.word_" + c] = {"kind": "sprite", "children": [
            {"name": "shadow", "y": 3, "shape": {"roundRect": rect, "fill": "#00000022"}},
            {"name": "face", "shape": {"roundRect": rect, "fill": "#FFFFFF", "stroke": ACCENT, "strokeWidth": 3}},
            {"name": "letter_txt", "text": text([-23, -25, 46, 46], c, 34, TEXT, bold=True)},
        ]}
    # A character that is not a letter (a hyphen, an apostrophe) stands fixed; its glyph is set by the code.
    S["vrp.word_mark"] = {"kind": "sprite", "children": [
        {"name": "face", "shape": {"roundRect": rect, "fill": "#ECEFF1", "stroke": "#B0BEC5", "strokeWidth": 3}},
        {"name": "_txt", "text": text([-23, -25, 46, 46], "-", 34, TEXT, bold=True)},
    ]}
    # Under a blank: a slot to fill and a bar; the tile covers the slot when it is filled.
    S["vrp.line"] = {"kind": "sprite", "children": [
        {"name": "slot", "shape": {"roundRect": [-23, -63, 46, 46, 9], "fill": "#E0F2F1", "stroke": "#80CBC4",
                                   "strokeWidth": 2}},
        {"name": "bar", "shape": {"roundRect": [-20, -9, 40, 7, 3.5], "fill": "#FF8A3D"}},
    ]}


def icons():
    for i, c in enumerate(LETTERS):
        fill, edge = ICON_COLOURS[i % len(ICON_COLOURS)]
        S["vrp.icon_" + c] = {"kind": "sprite", "children": [
            {"name": "shadow", "y": 4, "shape": {"roundRect": [-35, -35, 70, 70, 14], "fill": "#00000033"}},
            {"name": "block", "shape": {"roundRect": [-35, -35, 70, 70, 14], "fill": fill, "stroke": edge,
                                        "strokeWidth": 4}},
            {"name": "letter_txt", "text": text([-33, -37, 40, 48], c, 40, TEXT, bold=True)},
            {"name": "picture", "emoji": PICTURES[c], "size": 30, "x": 15, "y": 14},
        ]}


def keys():
    for _, letters, fill, edge in COLUMNS:
        for c in letters:
            rect = [-42, -34, 84, 68, 18]
            S["vrp.key_" + c] = {"kind": "sprite", "children": [
                {"name": "shadow", "y": 5, "shape": {"roundRect": rect, "fill": edge}},
                {"name": "face", "shape": {"roundRect": rect, "fill": fill, "stroke": edge, "strokeWidth": 4}},
                {"name": "letter_txt", "text": text([-42, -31, 84, 60], c, 46, "#FFFFFF", bold=True)},
            ]}


def columns():
    """A column is drawn downwards from its origin: a rail and its keys, all clips named word_<letter>."""
    for n, (_, letters, _, edge) in enumerate(COLUMNS, start=1):
        h = KEY_PITCH * len(letters) + 8
        children = [{"name": "rail", "shape": {"roundRect": [-48, 0, 96, h, 20], "fill": "#FFFFFF", "fillAlpha": 0.55,
                                               "stroke": edge, "strokeWidth": 2}}]
        for i, c in enumerate(letters):
            children.append({"name": "word_" + c, "symbol": "vrp.key_" + c, "y": 4 + KEY_PITCH / 2 + KEY_PITCH * i})
        S["vrp.group%d" % n] = {"kind": "sprite", "children": children}


def column_height(letters):
    return KEY_PITCH * len(letters) + 8


def word_box():
    s = 1 / BOX_SCALE
    S["vrp.cn_txt"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-150, -17, 300, 34], "中文", 18, DEEP, bold=True, wrap=True)},
    ]}
    S["vrp.word_box"] = {"kind": "sprite", "children": [
        {"name": "shadow", "y": 4 * s, "shape": {"roundRect": [-165, -60, 330, 156, 14], "fill": "#00000022"}},
        {"name": "board", "shape": {"roundRect": [-165, -60, 330, 156, 14], "fill": PANEL, "stroke": ACCENT,
                                    "strokeWidth": 3}},
        {"name": "prompt_txt", "text": text([-150, -55, 300, 20], "拼一拼  Spell the word", 12, DEEP, bold=True)},
        {"name": "meaning", "shape": {"roundRect": [-150, 30, 300, 58, 10], "fill": "#E0F2F1"}},
        {"name": "cn_txt", "symbol": "vrp.cn_txt", "y": 59},
    ]}


def machine():
    # The emoji inside a symbol of its own, so that it turns about its middle.
    S["vrp.gear"] = {"kind": "sprite", "children": [{"name": "gear", "emoji": "⚙️", "size": 64}]}
    gear = lambda name, x, y, scale, turn: {"name": name, "keys": [
        {"at": 1, "symbol": "vrp.gear", "x": x, "y": y, "scaleX": scale, "scaleY": scale, "tween": True},
        {"at": 40, "x": x, "y": y, "scaleX": scale, "scaleY": scale, "rotation": turn}]}
    # Frame 1 at rest (the machine holds it there); frames 2-40 run: the gears
    # turn, the lamp lights, a star pops out of the top.
    S["vrp.machine_run"] = {"kind": "clip", "frames": 40, "layers": [
        gear("gear1", -30, 8, 1, 360),
        gear("gear2", 40, 26, 0.75, -360),
        {"name": "lamp", "keys": [
            {"at": 1, "emoji": "💡", "size": 36, "x": 101, "y": 8, "alpha": 0.45},
            {"at": 2, "emoji": "💡", "size": 40, "x": 101, "y": 8, "filters": [{"glow": {"color": "#FFF176", "blur": 14, "strength": 2}}]}]},
        {"name": "star", "keys": [
            {"at": 8, "emoji": "⭐", "size": 30, "y": -60, "scaleX": 0.4, "scaleY": 0.4, "tween": True},
            {"at": 22, "y": -120, "scaleX": 1.3, "scaleY": 1.3, "tween": True},
            {"at": 38, "y": -140, "alpha": 0, "scaleX": 1, "scaleY": 1}]},
        {"name": "sparkle", "keys": [{"at": 16, "span": 20, "emoji": "✨", "size": 34, "x": -70, "y": -70}]},
    ]}
    belt_w = 900 - 250
    rollers = [{"circle": [x, 122, 7], "fill": "#90A4AE", "stroke": "#546E7A", "strokeWidth": 2}
               for x in range(262, 900, 42)]
    S["vrp.machine"] = {"kind": "sprite", "children": [
        {"name": "legs", "shape": [{"rect": [300, 130, 12, 30], "fill": "#78909C"}, {"rect": [860, 130, 12, 30], "fill": "#78909C"}]},
        {"name": "belt", "shape": [{"roundRect": [250, 110, belt_w, 24, 12], "fill": "#455A64", "stroke": "#263238",
                                    "strokeWidth": 3}] + rollers},
        {"name": "containerIcon", "symbol": "wk.holder", "x": BELT_X, "y": 70},
        # Icons are seen right of the machine's mouth only, and in the air above the belt while they fall.
        {"name": "beltWindow", "masks": ["containerIcon"], "shape": {"rect": [250, -MACHINE_Y, 774, MACHINE_Y + 158],
                                                                      "fill": "#FFFFFF"}},
        {"name": "body_shadow", "shape": {"roundRect": [14, 6, 240, 150, 26], "fill": "#00000033"}},
        {"name": "body", "shape": {"roundRect": [8, 0, 240, 150, 26], "fill": ACCENT, "stroke": DARK, "strokeWidth": 4}},
        {"name": "mouth", "shape": {"roundRect": [226, 52, 26, 86, 8], "fill": "#263238"}},
        {"name": "window", "shape": {"roundRect": [26, 40, 150, 92, 16], "fill": "#E0F2F1", "stroke": DARK, "strokeWidth": 3}},
        {"name": "st_mc", "symbol": "vrp.machine_run", "x": 100, "y": 80},
        {"name": "name_txt", "text": text([14, 6, 228, 30], "拼写机 Speller", 22, "#FFFFFF", bold=True)},
        {"name": "sign", "emoji": "🔤", "size": 48, "x": 960, "y": 96},
    ]}


def scene_game():
    S["vrp.level"] = {"kind": "sprite", "children": [
        {"name": "label_txt", "text": text([0, 0, 200, 28], "单词 Word", 22, "#FFFFFF", "left", True)},
        {"name": "_txt", "text": text([0, 26, 200, 46], "01/10", 36, "#FFFFFF", "left", True)},
    ]}
    wx, wy, ww, wh = WINDOW
    children = [
        {"name": "wall", "shape": {"rect": [0, 0, 1024, 768], "fill": {"linear": ["#E0F2F1", "#A8DBD7"]}}},
        {"name": "floor", "shape": {"rect": [0, 600, 1024, 168], "fill": {"linear": ["#CFD8DC", "#B0BEC5"]}}},
        {"name": "wordBox", "symbol": "vrp.word_box", "x": WORD_BOX[0], "y": WORD_BOX[1],
         "scaleX": BOX_SCALE, "scaleY": BOX_SCALE},
        {"name": "hint_txt", "text": text([20, 452, 660, 34], "从左到右，点出空格里的字母  Tap the missing letters", 22, DEEP)},
        # Below the columns' cabinet: icons falling on the right of the belt pass behind it.
        {"name": "machine", "symbol": "vrp.machine", "y": MACHINE_Y},
        {"name": "cabinet_shadow", "shape": {"roundRect": [wx - 2, wy - 4, ww + 12, wh + 16, 22], "fill": "#00000022"}},
        {"name": "cabinet", "shape": {"roundRect": [wx - 6, wy - 8, ww + 12, wh + 16, 22], "fill": "#FFF8E7",
                                      "stroke": ACCENT, "strokeWidth": 4}},
    ]
    for n, (x, letters, _, _) in enumerate(COLUMNS, start=1):
        h = column_height(letters)
        top = WINDOW[1] + WINDOW[3] - h  # the least y: its bottom at the window's bottom
        children.append({"name": "group%d" % n, "symbol": "vrp.group%d" % n, "x": x, "y": round((top + 100) / 2)})
    for n, (x, _, _, _) in enumerate(COLUMNS, start=1):
        children.append({"name": "window%d" % n, "masks": ["group%d" % n],
                         "shape": {"rect": [x - 50, wy, 100, wh], "fill": "#FFFFFF"}})
    children += [
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 88], "fill": DARK, "fillAlpha": 0.85}},
        {"name": "level_mc", "symbol": "vrp.level", "x": 130, "y": 8},
        {"name": "title_txt", "text": text([330, 22, 360, 40], "单词拼写机 Spelling Machine", 26, "#FFFFFF", bold=True)},
        {"name": "score_label", "text": text([730, 8, 260, 28], "得分 Score", 22, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "wk.holder", "x": 860, "y": 60},
    ]
    S["vrp.scene_game"] = {"kind": "sprite", "children": children}


def sounds(remake):
    out = Sounds(HERE)
    out.wav("vrp.s_right", tone(1318.5, 60, 0.35, triangle) + tone(1760, 80, 0.35, triangle))
    out.wav("vrp.s_wrong", tone(196, 70, 0.4, triangle) + tone(174.6, 80, 0.4, triangle))
    # The machine runs: clanks going up, then a bell.
    run = []
    for f in [262, 330, 392, 330, 392, 523.3]:
        run += tone(f, 55, 0.3, triangle, 2) + silence(20)
    run += tone(1568, 260, 0.3, sine)
    out.wav("vrp.s_level", run)
    # A light workshop tune: C major pentatonic over a soft tick, 4 s.
    loop = []
    for i, f in enumerate([523.3, 659.3, 784, 659.3, 587.3, 784, 880, 784] * 2):
        step = note(f, 250, sine, 0.14, 10)
        loop += mix(step, note(2093, 20, triangle, 0.05, 1)) if i % 2 == 0 else step
    out.wav("vrp.s_bg", loop)
    # The letters, spoken slowly.
    for c in LETTERS:
        out.spoken("vrp.s_" + c, c, remake, speed="130")
    return out.symbols


def names():
    """Every linked name the play asks for."""
    lines = ["vrp.scene_game", "vrp.line", "vrp.word_mark"]
    for stem in ("vrp.word_", "vrp.icon_", "vrp.s_"):
        lines += [stem + c for c in LETTERS]
    lines += ["vrp.s_bg", "vrp.s_right", "vrp.s_wrong", "vrp.s_level", "b_num1"]
    return lines


def main():
    tiles()
    icons()
    keys()
    columns()
    word_box()
    machine()
    scene_game()
    S.update(sounds("--sounds" in sys.argv))
    write_library(os.path.join(HERE, "vorpley_play.lib.json"), "vrp", S)
    write_names(os.path.join(HERE, "vorpley_play.names"), "Linked names the spelling machine's play asks for.", names())


if __name__ == "__main__":
    main()
