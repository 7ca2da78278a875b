#!/usr/bin/env python3
"""Writes the cross-promotion's asset library (promotion.lib.json).

One symbol: "spread_close_btn", the round close button drawn over the
promotion picture. Its origin is the button's centre, which the box puts 30
scaled units in from the picture's top-right corner; the radius of 22 keeps a
margin of 8 units to the picture's edges. Frames: 1 at rest, 2 pressed,
3 disabled (half transparent). A white ring keeps it visible on any picture.
Run: python3 assets/promotion/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import write_library, write_names  # noqa: E402

R = 22
FACE, PRESSED, OUTLINE = "#F25C54", "#C9443D", "#B23A34"


def cross(dy):
    return [{"line": [-8, -8 + dy, 8, 8 + dy], "stroke": "#FFFFFF", "strokeWidth": 5},
            {"line": [8, -8 + dy, -8, 8 + dy], "stroke": "#FFFFFF", "strokeWidth": 5}]


def button():
    frames = [  # (face colour, vertical offset, alpha)
        (FACE, 0, 1),
        (PRESSED, 2, 1),
        (FACE, 0, 0.5),
    ]
    shadow, face, mark = [], [], []
    for i, (fill, dy, alpha) in enumerate(frames, start=1):
        shadow.append({"at": i, "shape": {"circle": [0, 3, R + 3], "fill": "#000000", "fillAlpha": 0.33},
                       "alpha": alpha})
        face.append({"at": i, "y": dy, "alpha": alpha, "shape": [
            {"circle": [0, 0, R + 3], "fill": "#FFFFFF"},
            {"circle": [0, 0, R], "fill": fill, "stroke": OUTLINE, "strokeWidth": 3},
        ]})
        mark.append({"at": i, "alpha": alpha, "shape": cross(dy)})
    return {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "keys": shadow},
        {"name": "face", "keys": face},
        {"name": "cross", "keys": mark},
    ]}


def main():
    write_library(os.path.join(HERE, "promotion.lib.json"), "promotion", {"spread_close_btn": button()})
    write_names(os.path.join(HERE, "promotion.names"), "Linked names the cross-promotion asks for.", ["spread_close_btn"])


if __name__ == "__main__":
    main()
