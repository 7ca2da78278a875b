#!/usr/bin/env python3
"""Writes the game host screen's asset library (hostscreen.lib.json) and its sound.

"ui_game": the host screen's skin; its part `gameBg` is the backdrop the
host sizes to the design size, seen as bands beside a letterboxed game.
"ui_share": the share overlay: a card with the score and a small copy of the
screenshot (placed by the code), standing on the share button, both drawn
up and to the left of their origin so the code can pin them to the
bottom-right corner.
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
    w, h = 220, 80
    face = lambda f, dy=0: {"shape": {"roundRect": [-w, -h + dy, w, h - 6, 24], "fill": f, "stroke": "#B4521A",
                                      "strokeWidth": 4}}
    label = lambda dy=0: {"text": {"box": [-w + 64, -h + 16 + dy, w - 76, 44], "size": 32, "bold": True,
                                   "align": "center", "color": "#FFFFFF", "text": "分享"}}
    icon = lambda dy=0: {"emoji": "📤", "size": 36, "x": -w + 44, "y": -h / 2 - 3 + dy}
    return {"kind": "clip", "frames": 3, "labels": {"up": 1, "down": 2, "disabled": 3}, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "shape": {"roundRect": [-w, -h + 6, w, h - 6, 24], "fill": "#B4521A"}},
        {"name": "face", "keys": [dict(face("#FF8A3D"), at=1), dict(face("#E06B1F", 3), at=2),
                                  dict(face("#FF8A3D"), at=3, alpha=0.5)]},
        {"name": "icon", "keys": [dict(icon(), at=1), dict(icon(3), at=2), dict(icon(), at=3, alpha=0.5)]},
        {"name": "label_txt", "keys": [dict(label(), at=1), dict(label(3), at=2), dict(label(), at=3, alpha=0.5)]},
    ]}


def share_card():
    # The code puts the screenshot copy into (-206, -226, 192, 144).
    return {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 6, "shape": {"roundRect": [-220, -240, 220, 232, 24], "fill": "#000000",
                                                     "fillAlpha": 0.2}},
        {"name": "panel", "shape": panel(-220, -240, 220, 232, 24)},
        {"name": "frame", "shape": {"rect": [-210, -230, 200, 152], "fill": "#FFFFFF", "stroke": BORDER,
                                    "strokeWidth": 3}},
        {"name": "score_txt", "text": {"box": [-220, -70, 220, 44], "size": 32, "bold": True, "align": "center",
                                       "color": TEXT, "text": "得分：0"}},
    ]}


def ui_share():
    return {"kind": "sprite", "children": [
        {"name": "card", "symbol": "ui_share.card"},
        {"name": "share_btn", "symbol": "ui_share.share_btn"},
    ]}


def main():
    symbols = {
        "ui_game": ui_game(),
        "ui_game.bg": game_bg(),
        "ui_share": ui_share(),
        "ui_share.card": share_card(),
        "ui_share.share_btn": share_button(),
    }
    out = Sounds(HERE, lengths=True)
    out.wav("sound_share", note(988, 50, triangle, 0.35, 2) + note(1480, 80, sine, 0.3, 2), "hostscreen_share.wav")
    symbols.update(out.symbols)
    write_library(os.path.join(HERE, "hostscreen.lib.json"), "hostscreen", symbols)


if __name__ == "__main__":
    main()
