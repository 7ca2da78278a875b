#!/usr/bin/env python3
"""Writes the fish shooting's play art and sounds: skarnow_play.lib.json.

The play scene "skn.scene_game" (sea, warrior, gauge, clock, score holder, tap
area, play-area placeholder), the three fish with their word boards, the shell,
the question and smoke effects, and the game's sounds (synthesised WAVs,
mono 22050 Hz). The cover, end and help scenes are in skn.lib.json.
Run: python3 assets/skarnow/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import RED, TEXT, panel, placeholder, text, write_library  # noqa: E402
from soundkit import Sounds, melody, sine, sweep, tone, triangle  # noqa: E402

ACCENT = "#0288D1"
DEEP = "#1D6FA5"
WARRIOR = (110, 640)       # dudu: the pivot of aiming and throwing
RANGE = (300, 150, 680, 440)  # play area x, y, w, h: rows of fish

S = {}


def bar_clip(name, frames, w, h, fill, label_cn, label_en):
    """A gauge whose frame f shows f / frames of its width filled."""
    keys = []
    for f in range(1, frames + 1):
        fw = max(1.0, round(w * (f - 1) / (frames - 1), 1))
        keys.append({"at": f, "shape": {"roundRect": [0, 0, fw, h, h / 2], "fill": fill}})
    S[name] = {"kind": "clip", "frames": frames, "stops": [1], "layers": [
        {"name": "label_txt", "text": text([0, -34, w, 30], label_cn + " " + label_en, 22, "#FFFFFF", "left", True)},
        {"name": "track", "shape": {"roundRect": [-3, -3, w + 6, h + 6, h / 2 + 3], "fill": "#FFFFFF",
                                    "stroke": DEEP, "strokeWidth": 3}},
        {"name": "fill", "keys": keys},
    ]}


def sea():
    children = [
        {"name": "sky", "shape": {"rect": [0, 0, 1024, 110], "fill": {"linear": ["#D1EAF7", "#8ED1FC"]}}},
        {"name": "water", "shape": {"rect": [0, 100, 1024, 668],
                                    "fill": {"linear": [[0, "#8ED1FC"], [0.45, "#3BA3E0"], [1, DEEP]]}}},
        {"name": "sand", "shape": {"path": "M 0 720 C 200 700 420 740 640 718 C 820 700 930 722 1024 712 L 1024 768 L 0 768 Z",
                                   "fill": "#F6E3A1", "stroke": "#D9BE6E", "strokeWidth": 3}},
        {"name": "weed1", "emoji": "🌿", "size": 56, "x": 560, "y": 716},
        {"name": "weed2", "emoji": "🪸", "size": 60, "x": 900, "y": 714},
        {"name": "waves", "symbol": "skn.sea_waves", "y": 104},
    ]
    return children


def scene_game():
    S["skn.sea_waves"] = {"kind": "clip", "frames": 48, "layers": [
        {"name": "crest", "keys": [
            {"at": 1, "x": 0, "tween": True, "shape": [
                {"path": " ".join("M %d 0 Q %d -14 %d 0" % (x, x + 40, x + 80) for x in range(-160, 1104, 80)),
                 "stroke": "#FFFFFF", "strokeWidth": 4, "strokeAlpha": 0.7}]},
            {"at": 48, "x": 78}]},
    ]}
    bar_clip("skn.timer", 40, 240, 22, ACCENT, "时间", "Time")
    bar_clip("skn.hp", 20, 240, 22, RED, "受伤", "Hurt")
    S["skn.power"] = {"kind": "clip", "frames": 24, "layers": [
        {"name": "track", "shape": {"roundRect": [-44, 0, 88, 16, 8], "fill": "#FFFFFF", "stroke": DEEP, "strokeWidth": 3}},
        {"name": "fill", "keys": [{"at": f, "shape": {"roundRect": [-44, 0, max(1.0, round(88 * (f - 1) / 23, 1)), 16, 8],
                                                       "fill": "#FF8A3D"}} for f in range(1, 25)]},
    ]}
    # The figure points along +x at rotation 0; frames 2-8 thrust forward and back.
    thrust = [0, 14, 26, 34, 26, 14, 4]
    S["skn.dudu_figure"] = {"kind": "clip", "frames": 8, "stops": [1], "layers": [
        {"name": "trident", "keys": [{"at": 1, "emoji": "🔱", "size": 84, "x": 60, "rotation": 90}] +
         [{"at": f + 2, "emoji": "🔱", "size": 84, "x": 60 + d, "rotation": 90} for f, d in enumerate(thrust)]},
    ]}
    S["skn.dudu"] = {"kind": "sprite", "children": [
        {"name": "rock", "shape": {"path": "M -90 70 C -80 10 -30 -10 10 0 C 60 10 90 40 96 70 Z",
                                   "fill": "#8D6E63", "stroke": "#5D4037", "strokeWidth": 4}},
        {"name": "body", "emoji": "🧒", "size": 78, "x": -34, "y": -16},
        {"name": "st_mc", "symbol": "skn.dudu_figure", "x": 0, "y": 0},
        {"name": "name_txt", "text": text([-70, 72, 140, 30], "嘟嘟 Dudu", 22, "#FFFFFF", bold=True)},
        {"name": "power_mc", "symbol": "skn.power", "x": 0, "y": 50},
    ]}
    # A clip, so that presses on it reach it as their target; drawn fully transparent.
    S["skn.click_hot"] = {"kind": "sprite", "children": [
        {"name": "area", "shape": {"rect": [0, 0, 1024, 680], "fill": "#FFFFFF"}, "alpha": 0}]}
    x, y, w, h = RANGE
    S["skn.scene_game"] = {"kind": "sprite", "children": sea() + [
        {"name": "containerFish", "symbol": "wk.holder"},
        {"name": "containerBullet", "symbol": "wk.holder"},
        {"name": "dudu", "symbol": "skn.dudu", "x": WARRIOR[0], "y": WARRIOR[1]},
        {"name": "hud", "shape": {"rect": [0, 0, 1024, 88], "fill": "#015F92", "fillAlpha": 0.75}},
        {"name": "timer", "symbol": "skn.timer", "x": 120, "y": 50},
        {"name": "hp", "symbol": "skn.hp", "x": 420, "y": 50},
        {"name": "score_label", "text": text([730, 8, 260, 28], "得分 Score", 22, "#FFFFFF", bold=True)},
        {"name": "score_mc", "symbol": "wk.holder", "x": 860, "y": 60},
        {"name": "clickHot", "symbol": "skn.click_hot", "y": 88},
        placeholder("range", x, y, w, h),
    ]}


def fish():
    kinds = [("skn.fish1", "🐟", 76, 170), ("skn.fish2", "🐠", 88, 180), ("skn.fish3", "🐡", 104, 190)]
    S["skn.word"] = {"kind": "sprite", "children": [
        {"name": "_txt", "text": text([-80, -18, 160, 36], "word", 26, TEXT, bold=True)},
    ]}
    for name, emoji, size, bw in kinds:
        swim = name + "_swim"
        S[swim] = {"kind": "clip", "frames": 12, "layers": [
            {"name": "body", "keys": [{"at": 1, "emoji": emoji, "size": size, "tween": True},
                                      {"at": 7, "y": -5, "rotation": -4, "tween": True},
                                      {"at": 12, "y": 0}]},
        ]}
        r = size * 0.42
        S[name] = {"kind": "sprite", "children": [
            {"name": "st_mc", "symbol": swim},
            {"name": "hot_mc", "shape": {"ellipse": [0, 0, r * 1.1, r * 0.8], "fill": "#FFFFFF"}, "alpha": 0},
            {"name": "board", "shape": panel(-bw / 2, size * 0.42, bw, 44, 14, stroke=ACCENT)},
            {"name": "word_txt", "symbol": "skn.word", "y": size * 0.42 + 22},
        ]}


def pieces():
    S["skn.bullet"] = {"kind": "clip", "frames": 8, "layers": [
        {"name": "glow", "shape": {"circle": [0, 0, 22], "fill": "#FFF176", "fillAlpha": 0.35}},
        {"name": "shell", "keys": [{"at": f, "emoji": "🐚", "size": 36, "rotation": f * 45 - 45} for f in range(1, 9)]},
    ]}
    S["skn.effect_que"] = {"kind": "clip", "frames": 30, "layers": [
        {"name": "card", "keys": [
            {"at": 1, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "tween": True, "shape": panel(-210, -70, 420, 140, 28, stroke=ACCENT)},
            {"at": 6, "scaleX": 1, "scaleY": 1, "alpha": 1, "tween": True},
            {"at": 24, "alpha": 1, "tween": True},
            {"at": 30, "alpha": 0}]},
        {"name": "ear", "keys": [{"at": 6, "span": 22, "emoji": "👂", "size": 64, "x": -140}]},
        {"name": "que_txt", "keys": [{"at": 6, "span": 22, "text": text([-95, -56, 290, 56], "听一听", 44, ACCENT, "left", True)}]},
        {"name": "que_en", "keys": [{"at": 6, "span": 22, "text": text([-95, 4, 290, 44], "Listen and shoot!", 28, TEXT, "left")}]},
    ]}
    S["skn.effect_smoke"] = {"kind": "clip", "frames": 14, "layers": [
        {"name": "puff", "keys": [
            {"at": 1, "scaleX": 0.4, "scaleY": 0.4, "alpha": 1, "tween": True,
             "shape": [{"circle": [0, 0, 34], "fill": "#FFFFFF", "fillAlpha": 0.9},
                       {"circle": [-30, 10, 24], "fill": "#ECEFF1", "fillAlpha": 0.9},
                       {"circle": [28, 8, 26], "fill": "#ECEFF1", "fillAlpha": 0.9}]},
            {"at": 14, "scaleX": 1.6, "scaleY": 1.6, "alpha": 0}]},
        {"name": "star", "keys": [{"at": 1, "span": 8, "emoji": "✨", "size": 48}]},
    ]}


def sounds():
    out = Sounds(HERE)
    out.wav("skn.s_shoot", [s * 0.8 for s in sweep(900, 400, 110)])
    out.wav("skn.s_hurt", tone(330, 90, 0.4, triangle))
    out.wav("skn.s_kill", tone(660, 60, 0.35, triangle) + tone(990, 70, 0.35, triangle))
    out.wav("skn.s_right", tone(1046.5, 60, 0.35, triangle) + tone(1318.5, 60, 0.35, triangle)
            + tone(1568, 90, 0.35, triangle))
    out.wav("skn.s_be_hurt", tone(160, 130, 0.45, triangle))
    out.wav("skn.s_be_kill", tone(196, 120, 0.45, triangle) + tone(130.8, 200, 0.45, triangle))
    # A soft four-bar loop for the sea: a pentatonic arpeggio, 4 s.
    out.wav("skn.s_bg", melody([392, 523.3, 587.3, 659.3, 587.3, 523.3, 440, 523.3] * 2, 250, sine, 0.16, 12))
    return out.symbols


def main():
    scene_game()
    fish()
    pieces()
    S.update(sounds())
    write_library(os.path.join(HERE, "skarnow_play.lib.json"), "skn", S)


if __name__ == "__main__":
    main()
