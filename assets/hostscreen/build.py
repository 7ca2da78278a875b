#!/usr/bin/env python3
"""Writes the game host screen's asset library (hostscreen.lib.json) and its sound.

"ui_game": the host screen's skin; its part `gameBg` is the backdrop the
host sizes to the design size, seen as bands beside a letterboxed game.
"ui_share": the share overlay: a small card with a copy of the screenshot
(placed by the code), the score and the share button, and the tip shown over
the card after a share. All are drawn around one origin, which the code pins
30 px in from the bottom-right corner; the card stays within 168 px left of it
and 84 px above it, so it keeps clear of the games' result panels.
Run: python3 assets/hostscreen/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import BORDER, TEXT, panel, write_library  # noqa: E402
from soundkit import Sounds, note, sine, triangle  # noqa: E402


def game_bg():
    bubbles = [(90, 120, 18), (160, 610, 26), (930, 180, 22), (880, 640, 30), (60, 400, 12), (980, 420, 14)]
    return {"kind": "sprite", "children": [
        {"name": "water", "shape": {"rect": [0, 0, 1024, 768],
                                    "fill": {"linear": ["#3BA3E0", "#1D6FA5"], "from": [0, 0], "to": [0, 768]}}},
        {"name": "bubbles", "shape": [{"circle": [x, y, r], "fill": "#8ED1FC", "fillAlpha": 0.35,
                                       "stroke": "#FFFFFF", "strokeAlpha": 0.5, "strokeWidth": 2}
                                      for x, y, r in bubbles]},
    ]}


def ui_game():
    return {"kind": "sprite", "children": [{"name": "gameBg", "symbol": "ui_game.bg"}]}


def share_button():
    x, y, w, h = -160, -30, 172, 42
    face = lambda f, dy=0: {"shape": {"roundRect": [x, y + dy, w, h - 4, 18], "fill": f, "stroke": "#B4521A",
                                      "strokeWidth": 3}}
    label = lambda dy=0: {"text": {"box": [x + 52, y + 3 + dy, w - 60, 32], "size": 24, "bold": True,
                                   "align": "center", "color": "#FFFFFF", "text": "分享"}}
    icon = lambda dy=0: {"emoji": "📤", "size": 22, "x": x + 32, "y": y + 17 + dy}
    return {"kind": "clip", "frames": 3, "labels": {"up": 1, "down": 2, "disabled": 3}, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "shape": {"roundRect": [x, y + 4, w, h - 4, 18], "fill": "#B4521A"}},
        {"name": "face", "keys": [dict(face("#FF8A3D"), at=1), dict(face("#E06B1F", 3), at=2),
                                  dict(face("#FF8A3D"), at=3, alpha=0.5)]},
        {"name": "icon", "keys": [dict(icon(), at=1), dict(icon(3), at=2), dict(icon(), at=3, alpha=0.5)]},
        {"name": "label_txt", "keys": [dict(label(), at=1), dict(label(3), at=2), dict(label(), at=3, alpha=0.5)]},
    ]}


def share_card():
    # The code puts the screenshot copy into (-158, -74, 56, 40); the share
    # button lies in the card's lower part.
    return {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 6, "shape": {"roundRect": [-168, -82, 188, 102, 18], "fill": "#000000",
                                                     "fillAlpha": 0.2}},
        {"name": "panel", "shape": panel(-168, -82, 188, 102, 18)},
        {"name": "frame", "shape": {"rect": [-161, -77, 62, 46], "fill": "#FFFFFF", "stroke": BORDER,
                                    "strokeWidth": 3}},
        {"name": "score_txt", "text": {"box": [-94, -76, 108, 44], "size": 18, "bold": True, "align": "center",
                                       "wrap": True, "multiline": True, "color": TEXT, "text": "得分：0"}},
    ]}


def share_tip():
    # Over the card's upper part, leaving the share button free.
    return {"kind": "sprite", "children": [
        {"name": "bg", "shape": {"roundRect": [-166, -80, 184, 48, 12], "fill": TEXT}},
        {"name": "tip_txt", "text": {"box": [-162, -78, 176, 44], "size": 14, "bold": True, "align": "center",
                                     "wrap": True, "multiline": True, "color": "#FFFFFF", "text": ""}},
    ]}


def ui_share():
    return {"kind": "sprite", "children": [
        {"name": "card", "symbol": "ui_share.card"},
        {"name": "share_btn", "symbol": "ui_share.share_btn"},
        {"name": "tip", "symbol": "ui_share.tip"},
    ]}


def main():
    symbols = {
        "ui_game": ui_game(),
        "ui_game.bg": game_bg(),
        "ui_share": ui_share(),
        "ui_share.card": share_card(),
        "ui_share.share_btn": share_button(),
        "ui_share.tip": share_tip(),
    }
    out = Sounds(HERE, lengths=True)
    out.wav("sound_share", note(988, 50, triangle, 0.35, 2) + note(1480, 80, sine, 0.3, 2), "hostscreen_share.wav")
    symbols.update(out.symbols)
    write_library(os.path.join(HERE, "hostscreen.lib.json"), "hostscreen", symbols)


if __name__ == "__main__":
    main()
