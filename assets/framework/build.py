#!/usr/bin/env python3
"""Writes the framework's asset library (framework.lib.json) and its sounds.

The game box and back button, the exit confirmation, the right and wrong
effects, the score flight on its pill, the digit clips, the count-in, the loading view and
the box sounds "sound_b_*". Frame counts are part of the contract the tests
check (b_right and b_wrong 20 frames, b_ready 72, digits 12).
Run: python3 assets/framework/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import PANEL_STYLE, TEXT, holder, pressable, write_library  # noqa: E402
from soundkit import RATE, Sounds, note, sine, triangle  # noqa: E402


def button(fill, pressed, outline, label):
    """A two-frame clip button (1 at rest, 2 pressed), centred on its origin."""
    face = lambda f: {"roundRect": [-100, -36, 200, 72, 24], "fill": f, "stroke": outline, "strokeWidth": 4}
    label_key = {"at": 1, "text": {"box": [-100, -22, 200, 44], "size": 32, "color": "#FFFFFF", "align": "center",
                                   "bold": True, "text": label}}
    return pressable(6, {"roundRect": [-100, -36, 200, 72, 24], "fill": outline}, face(fill), face(pressed),
                     [("label_txt", label_key)], rest_y=True)


def digits(size, color, outline):
    """Frames 1-9 the digits 1-9, 10 zero, 11 unused (a blank), 12 the minus sign."""
    glyphs = [str(i) for i in range(1, 10)] + ["0", " ", "-"]
    keys = []
    for f, g in enumerate(glyphs, start=1):
        keys.append({"at": f, "span": 1, "text": {"box": [-size * 0.4, -size * 0.62, size * 0.8, size * 1.24], "size": size,
                                                 "color": color, "align": "center", "bold": True, "text": g}})
    layer = {"name": "digit_txt", "keys": keys}
    if outline:
        layer["keys"] = [dict(k, filters=[{"glow": {"color": outline, "alpha": 1, "blur": 4, "strength": 6}}]) for k in keys]
    return {"kind": "clip", "frames": 12, "stops": list(range(1, 13)), "layers": [layer]}


def pop_effect(mark, color, dark, shake):
    """A 20-frame answer effect: grows with an overshoot, holds, fades."""
    keys = [
        {"at": 1, "tween": True, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0.4, "shape": mark},
        {"at": 6, "tween": True, "scaleX": 1.25, "scaleY": 1.25},
        {"at": 9, "tween": True, "scaleX": 1, "scaleY": 1},
    ]
    if shake:
        keys += [{"at": 11, "tween": True, "x": -10}, {"at": 13, "tween": True, "x": 10}, {"at": 15, "tween": True, "x": 0}]
    else:
        keys += [{"at": 15, "tween": True}]
    keys += [{"at": 20, "alpha": 0, "scaleX": 1.1, "scaleY": 1.1}]
    return {"kind": "clip", "frames": 20, "layers": [
        {"name": "ring", "keys": [
            {"at": 1, "tween": True, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0.4,
             "shape": {"circle": [0, 0, 92], "fill": "#FFFFFF", "fillAlpha": 0.85, "stroke": color, "strokeWidth": 8}},
            {"at": 6, "tween": True, "scaleX": 1.25, "scaleY": 1.25},
            {"at": 9, "tween": True, "scaleX": 1, "scaleY": 1},
            {"at": 15, "tween": True},
            {"at": 20, "alpha": 0, "scaleX": 1.1, "scaleY": 1.1}]},
        {"name": "mark", "keys": keys},
    ]}


def library():
    s = {}
    s["b_back_btn"] = pressable(
        5, {"circle": [0, 0, 40], "fill": "#2E8FD0"},
        {"circle": [0, 0, 40], "fill": "#4CB5F5", "stroke": "#2E8FD0", "strokeWidth": 4},
        {"circle": [0, 0, 40], "fill": "#2E8FD0", "stroke": "#1D6FA5", "strokeWidth": 4},
        [("arrow", {"at": 1, "shape": {"polygon": [-20, 0, 4, -20, 4, -9, 20, -9, 20, 9, 4, 9, 4, 20], "fill": "#FFFFFF"}})])
    s["b_box"] = {"kind": "sprite", "children": [{"name": "back_btn", "symbol": "b_back_btn", "x": 60, "y": 56}]}
    s["b_btn_yes"] = button("#FF8A3D", "#E06B1F", "#C9611F", "离开")
    s["b_btn_no"] = button("#4CB5F5", "#2E8FD0", "#1D6FA5", "继续玩")
    s["box_exit"] = {"kind": "sprite", "children": [
        {"name": "shadow", "x": 6, "y": 8, "shape": {"roundRect": [-280, -170, 560, 340, 24], "fill": "#000000", "fillAlpha": 0.2}},
        {"name": "panel", "shape": dict(PANEL_STYLE, roundRect=[-280, -170, 560, 340, 24])},
        {"name": "door", "emoji": "🚪", "size": 72, "y": -92},
        {"name": "title_txt", "text": {"box": [-260, -40, 520, 60], "size": 36, "color": TEXT, "align": "center", "bold": True,
                                       "text": "要离开游戏吗？"}},
        {"name": "yes_btn", "symbol": "b_btn_yes", "x": -130, "y": 92},
        {"name": "no_btn", "symbol": "b_btn_no", "x": 130, "y": 92},
    ]}
    check = {"path": "M -52 2 L -18 36 L 56 -40 L 40 -54 L -18 6 L -36 -14 Z", "fill": "#43C463", "stroke": "#2E9A4A", "strokeWidth": 4}
    cross = {"path": "M -44 -30 L -30 -44 L 0 -14 L 30 -44 L 44 -30 L 14 0 L 44 30 L 30 44 L 0 14 L -30 44 L -44 30 L -14 0 Z",
             "fill": "#F25C54", "stroke": "#C0392B", "strokeWidth": 4}
    s["b_right"] = pop_effect(check, "#43C463", "#2E9A4A", False)
    s["b_wrong"] = pop_effect(cross, "#F25C54", "#C0392B", True)
    s["b_sign"] = {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "sign_shape", "keys": [
            {"at": 1, "shape": {"polygon": [-14, -4, -4, -4, -4, -14, 4, -14, 4, -4, 14, -4, 14, 4, 4, 4, 4, 14, -4, 14, -4, 4, -14, 4],
                                "fill": "#43C463", "stroke": "#FFFFFF", "strokeWidth": 2}},
            {"at": 2, "shape": {"rect": [-14, -4, 28, 8], "fill": "#F25C54", "stroke": "#FFFFFF", "strokeWidth": 2}}]},
    ]}
    s["b_holder"] = holder()
    # The flying score's own dark pill, so its white digits read on any
    # background, as the score panels' do; frame n fits n digits.
    s["b_score_plate"] = {"kind": "clip", "frames": 5, "stops": [1, 2, 3, 4, 5], "layers": [
        {"name": "pill", "keys": [{"at": n, "shape": {"roundRect": [-52, -28, 76 + (n - 1) * 27, 56, 28], "fill": TEXT,
                                                       "fillAlpha": 0.9}} for n in range(1, 6)]}]}
    s["b_score_fly"] = {"kind": "sprite", "children": [
        {"name": "plate", "symbol": "b_score_plate"},
        {"name": "sign", "symbol": "b_sign", "x": -30, "y": 0},
        {"name": "containerScore", "symbol": "b_holder", "x": 0, "y": 0},
    ]}
    s["b_num1"] = digits(40, "#FFFFFF", "#E0A040")
    s["b_num2"] = digits(32, TEXT, None)
    # The default digit class names of UIScore and Clock2.
    s["num"] = digits(40, "#FFFFFF", "#E0A040")
    s["b_num"] = digits(32, TEXT, None)
    count = []
    for i, (g, col) in enumerate([("3", "#F25C54"), ("2", "#FFA726"), ("1", "#43C463"), ("开始!", "#4CB5F5")]):
        count.append({"at": 1 + 18 * i, "span": 18, "tween": False,
                      "text": {"box": [-160, -60, 320, 120], "size": 96 if i < 3 else 80, "color": col, "align": "center", "bold": True, "text": g},
                      "filters": [{"glow": {"color": "#FFFFFF", "alpha": 1, "blur": 6, "strength": 8}}]})
    s["b_ready"] = {"kind": "clip", "frames": 72, "layers": [
        {"name": "disc", "shape": {"circle": [0, 0, 120], "fill": "#FFF8E7", "fillAlpha": 0.9, "stroke": "#E0A040", "strokeWidth": 6}},
        {"name": "count_txt", "keys": count},
    ]}
    dots = [{"circle": [round(36 * math.cos(a), 2), round(36 * math.sin(a), 2), 7 - k * 0.6], "fill": "#4CB5F5", "fillAlpha": 1 - k * 0.1}
            for k, a in enumerate(math.radians(-30 * k) for k in range(8))]
    s["b_spinner"] = {"kind": "clip", "frames": 12, "layers": [
        {"name": "dots", "keys": [{"at": 1, "tween": True, "shape": dots}, {"at": 12, "rotation": 330}]}]}
    s["b_loading"] = {"kind": "sprite", "children": [
        {"name": "panel", "shape": dict(PANEL_STYLE, roundRect=[-110, -90, 220, 180, 24])},
        {"name": "circle_mc", "symbol": "b_spinner", "y": -20},
        {"name": "loading_txt", "text": {"box": [-100, 34, 200, 40], "size": 28, "color": TEXT, "align": "center", "bold": True, "text": ""}},
    ]}
    return s


def buzz(freq, ms, level=0.3):
    """A soft low buzz: a triangle with a slow wobble, quick attack, smooth fall."""
    n = int(RATE * ms / 1000)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / (RATE * 0.006)) * (1 - i / n) ** 1.5
        out.append(level * env * (0.7 * triangle(freq * t) + 0.3 * sine(freq * 1.5 * t)) * (0.85 + 0.15 * sine(18 * t)))
    return out


def sounds():
    return {
        "click": note(1320, 50, sine, 0.45, 2),
        "click2": note(990, 40, sine, 0.4, 2) + note(1480, 40, sine, 0.35, 2),
        "right": note(1318.5, 60, triangle, 0.35) + note(1760, 80, triangle, 0.35),
        "wrong": buzz(150, 140),
        "win": note(1046.5, 35, triangle, 0.35) + note(1318.5, 35, triangle, 0.35) + note(1568, 70, triangle, 0.35),
        "lose": note(440, 60, triangle, 0.35) + note(330, 80, triangle, 0.3),
    }


def main():
    symbols = library()
    out = Sounds(HERE, lengths=True)
    for name, samples in sounds().items():
        out.wav("sound_b_" + name, samples)
    symbols.update(out.symbols)
    write_library(os.path.join(HERE, "framework.lib.json"), "b", symbols)


if __name__ == "__main__":
    main()
