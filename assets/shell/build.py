#!/usr/bin/env python3
"""Writes the shell's asset library (shell.lib.json) and its sounds.

The three island maps (one per screen class) with their walk areas, the
thirteen buildings, the goal arrow, the walking figure "man2", the settings
button and box, the tip, the start movie and the shell's sounds.

The building cells are fixed by the app's building table; what this script
chooses is where the grid lies (the walk area's top and height) and where each
house stands around its cell. The figure stands on a cell after its game, so
every house is placed so that the figure there is seen whole: in front of its
own house, under no house drawn after it, clear of every house's sign and
emoji, of the settings button and of the banner advertisement at the top (both
sizes); no house touches another or the banner. The walk area is the land
minus a sea border, a pond and a few trees, and this script checks, by
sampling the grid the way the app does, that every building cell and the door
cell lie on one connected walkable region.
Run: python3 assets/shell/build.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from artkit import TEXT, panel, shadowed_panel, write_library  # noqa: E402
from soundkit import Sounds, melody, note, sine, triangle  # noqa: E402

# id: (name, emoji, accent) — the games' names as the catalogue has them.
GAMES = {
    1: ("放大镜找数", "🔍", "#7E57C2"),
    2: ("单词拼写机", "🔤", "#26A69A"),
    3: ("接骨头", "🦴", "#8D6E63"),
    4: ("泡泡大炮", "🫧", "#29B6F6"),
    5: ("单词打蚊子", "🦟", "#9CCC65"),
    6: ("方块拼图", "🧱", "#FFA726"),
    7: ("单词连连看", "🃏", "#EC407A"),
    8: ("成语填空", "📜", "#C62828"),
    9: ("看图识单词", "🖼️", "#5C6BC0"),
    10: ("小猪飞拼音", "🐷", "#F48FB1"),
    11: ("骰子赛跑", "🎲", "#66BB6A"),
    12: ("射鱼学单词", "🐟", "#0288D1"),
    13: ("句子过桥", "🌉", "#90A4AE"),
}
IN_MAP_SKIN = {2, 3, 4, 6}

# Screen class: (skin, width, height, rows, cols, building cells 1..13, door cell).
LAYOUTS = [
    ("ui_map2", 1024, 768, 30, 51,
     [(22, 30), (3, 6), (2, 18), (1, 30), (27, 20), (2, 41), (21, 28), (13, 4), (23, 5), (11, 41), (10, 8), (9, 26), (19, 42)],
     (25, 45)),
    ("ui_map2_ip4", 960, 640, 17, 32,
     [(16, 17), (2, 3), (1, 11), (1, 19), (15, 13), (1, 26), (13, 18), (8, 2), (13, 6), (7, 26), (6, 4), (6, 16), (12, 27)],
     (15, 28)),
    ("ui_map2_ip5", 1136, 640, 17, 38,
     [(16, 21), (2, 5), (1, 14), (1, 22), (16, 15), (0, 30), (13, 20), (8, 2), (14, 7), (7, 30), (7, 5), (6, 19), (13, 32)],
     (15, 31)),
]

SEA = 14          # width of the sea border
# A house around its base point (the point the object layer sorts by): its
# bounds, and the parts that name it (the sign on the roof, the emoji in the
# gable), which nothing may cover.
HOUSE_BOX = (-51, -102, 102, 109)
HOUSE_KEYS = [(-51, -102, 102, 30), (-15, -69, 30, 31)]
# The walking figure standing, facing down, around its feet.
FIGURE_BOX = (-27, -52, 54, 65)
# Where the figure may stand from its house's base point: in front of it (below,
# so that it is drawn after the house), before the door or beside the house.
STANDS = sorted(((dx, dy) for dx in range(-80, 81, 8) for dy in (2, 6, 10, 16, 24, 34, 46, 60)),
                key=lambda o: abs(o[0] - 18) * 0.5 + abs(o[1] - 8))
BANNERS = [(320, 50), (468, 60)]  # the advertisement banner's sizes, centred at the top


def darker(hex_colour, f=0.7):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def ellipse_path(cx, cy, rx, ry):
    k = 0.5523
    return ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        cx + rx, cy,
        cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry,
        cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy,
        cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry,
        cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy))


def rect_path(x, y, w, h):
    return "M %g %g H %g V %g H %g Z" % (x, y, x + w, y + h, x)


# ---------------------------------------------------------------- symbols

def building(n):
    """A small house in the game's accent colour: its name on a sign on the roof,
    its emoji in the gable; origin at its base."""
    name, emoji, accent = GAMES[n]
    dark = darker(accent)

    def house(glow):
        roof = {"polygon": [-43, -40, 0, -71, 43, -40], "fill": dark, "stroke": darker(accent, 0.5), "strokeWidth": 3}
        body = {"roundRect": [-32, -44, 64, 44, 7], "fill": accent, "stroke": dark, "strokeWidth": 3}
        window = {"roundRect": [-25, -33, 15, 13, 3], "fill": "#FFF8E7", "stroke": dark, "strokeWidth": 2}
        door = {"roundRect": [8, -28, 15, 28, 4], "fill": "#FFF8E7", "stroke": dark, "strokeWidth": 2}
        key = {"shape": [body, roof, window, door]}
        if glow:
            key["filters"] = [{"glow": {"color": "#FFF176", "alpha": 1, "blur": 14, "strength": 4}}]
        return key

    sign = lambda fill, colour: [
        {"shape": {"roundRect": [-50, -101, 100, 27, 12], "fill": fill, "stroke": dark, "strokeWidth": 2}},
        {"text": {"box": [-50, -100, 100, 25], "size": 18, "bold": True, "align": "center", "color": colour, "text": name}},
    ]
    return {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [
        {"name": "shadow", "shape": {"ellipse": [0, 0, 40, 6], "fill": "#000000", "fillAlpha": 0.18}},
        {"name": "house", "keys": [dict(house(False), at=1), dict(house(True), at=2)]},
        {"name": "figure", "x": 0, "y": -53, "emoji": emoji, "size": 22},
        {"name": "plate", "keys": [dict(sign("#FFF8E7", TEXT)[0], at=1), dict(sign(accent, "#FFFFFF")[0], at=2)]},
        {"name": "name_txt", "keys": [dict(sign("#FFF8E7", TEXT)[1], at=1), dict(sign(accent, "#FFFFFF")[1], at=2)]},
    ]}


def tree():
    return {"kind": "sprite", "children": [
        {"name": "shadow", "shape": {"ellipse": [0, 4, 26, 8], "fill": "#000000", "fillAlpha": 0.15}},
        {"name": "trunk", "shape": {"rect": [-5, -14, 10, 18], "fill": "#8D6E63"}},
        {"name": "crown", "shape": [{"circle": [0, -30, 22], "fill": "#5FAE3E", "stroke": "#3F7F2A", "strokeWidth": 3},
                                    {"circle": [-8, -36, 7], "fill": "#9BD770"}]},
    ]}


def setting_button():
    face = lambda fill: {"shape": {"circle": [0, 0, 34], "fill": fill, "stroke": "#1F6FA8", "strokeWidth": 4}}
    return {"kind": "clip", "frames": 3, "labels": {"up": 1, "down": 2, "disabled": 3}, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "y": 5, "shape": {"circle": [0, 0, 34], "fill": "#1F6FA8"}},
        {"name": "face", "keys": [dict(face("#4CB5F5"), at=1), dict(face("#2E8FD0"), at=2, y=3), dict(face("#4CB5F5"), at=3, alpha=0.5)]},
        {"name": "icon", "emoji": "⚙️", "size": 34},
    ]}


def text_button(label, fill, pressed, outline):
    face = lambda f: {"shape": {"roundRect": [-130, -34, 260, 68, 24], "fill": f, "stroke": outline, "strokeWidth": 4}}
    txt = {"text": {"box": [-130, -20, 260, 40], "size": 32, "bold": True, "align": "center", "color": "#FFFFFF", "text": label}}
    return {"kind": "clip", "frames": 3, "labels": {"up": 1, "down": 2, "disabled": 3}, "stops": [1, 2, 3], "layers": [
        {"name": "shadow", "y": 6, "shape": {"roundRect": [-130, -34, 260, 68, 24], "fill": outline}},
        {"name": "face", "keys": [dict(face(fill), at=1), dict(face(pressed), at=2, y=3), dict(face("#B0BEC5"), at=3)]},
        {"name": "label_txt", "keys": [dict(txt, at=1), dict(txt, at=2, y=3), dict(txt, at=3)]},
    ]}


def close_button():
    face = lambda f: {"shape": {"circle": [0, 0, 26], "fill": f, "stroke": "#B23A34", "strokeWidth": 4}}
    x = {"shape": [{"line": [-10, -10, 10, 10], "stroke": "#FFFFFF", "strokeWidth": 5},
                   {"line": [10, -10, -10, 10], "stroke": "#FFFFFF", "strokeWidth": 5}]}
    return {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [
        {"name": "face", "keys": [dict(face("#F25C54"), at=1), dict(face("#C9443D"), at=2), dict(face("#F25C54"), at=3, alpha=0.5)]},
        {"name": "cross", "keys": [dict(x, at=1), dict(x, at=2), dict(x, at=3, alpha=0.5)]},
    ]}


def box_setting():
    return {"kind": "sprite", "children": [
        *shadowed_panel(-260, -190, 520, 380, 24),
        {"name": "title_txt", "text": {"box": [-200, -170, 400, 56], "size": 44, "bold": True, "align": "center", "color": TEXT, "text": "设置"}},
        {"name": "board_btn", "y": -14, "symbol": "setting.board_btn"},
        {"name": "more_btn", "y": 92, "symbol": "setting.more_btn"},
        {"name": "close_btn", "x": 232, "y": -162, "symbol": "setting.close_btn"},
    ]}


def effect_tips():
    return {"kind": "sprite", "children": [
        {"name": "shadow", "x": 5, "y": 7, "shape": {"roundRect": [-300, -48, 600, 96, 24], "fill": "#000000", "fillAlpha": 0.22}},
        {"name": "panel", "shape": panel(-300, -48, 600, 96, 24)},
        {"name": "word_txt", "symbol": "tips.word_txt"},
    ]}


def tips_word():
    return {"kind": "sprite", "children": [
        {"name": "_txt", "text": {"box": [-280, -20, 560, 40], "size": 28, "bold": True, "align": "center",
                                  "wrap": True, "multiline": True, "color": TEXT, "text": ""}},
    ]}


def arrow_bounce():
    tri = {"polygon": [-16, -54, 16, -54, 0, -30], "fill": "#FF8A3D", "stroke": "#B4521A", "strokeWidth": 3}
    return {"kind": "clip", "frames": 16, "layers": [{"name": "tip", "keys": [
        {"at": 1, "tween": True, "shape": tri, "y": 0},
        {"at": 8, "tween": True, "y": 12},
        {"at": 16, "y": 0}]}]}


def arrow_ring():
    ring = {"ellipse": [0, 0, 22, 8], "stroke": "#FF8A3D", "strokeWidth": 4}
    return {"kind": "clip", "frames": 16, "layers": [{"name": "ring", "keys": [
        {"at": 1, "tween": True, "shape": ring, "scaleX": 0.5, "scaleY": 0.5, "alpha": 1},
        {"at": 16, "scaleX": 1.3, "scaleY": 1.3, "alpha": 0.2}]}]}


FACINGS = ["down", "up", "left", "right", "left_up", "right_up", "left_down", "right_down"]
ANGLE = {"right": 0, "right_down": 45, "down": 90, "left_down": 135, "left": 180, "left_up": 225, "up": 270, "right_up": 315}


def walk_cycle(facing):
    """Four steps of a bobbing child; a small pointer on the ground shows the facing."""
    a = math.radians(ANGLE[facing])
    px, py = 24 * math.cos(a), 9 * math.sin(a)
    sx = -1 if "left" in facing else 1
    pointer = {"polygon": [px + 6 * math.cos(a), py + 6 * math.sin(a) * 0.5,
                           px + 5 * math.cos(a + 2.2), py + 5 * math.sin(a + 2.2) * 0.5,
                           px + 5 * math.cos(a - 2.2), py + 5 * math.sin(a - 2.2) * 0.5],
               "fill": "#FF8A3D"}
    bobs = [(0, 0), (-5, -6), (0, 0), (-5, 6)]
    # Each key makes its own instance of the glyph (no tween between them).
    keys = [{"at": 1 + i * 2, "span": 2, "y": -26 + dy, "rotation": rot, "scaleX": sx, "emoji": "🧒", "size": 40}
            for i, (dy, rot) in enumerate(bobs)]
    return {"kind": "clip", "frames": 8, "layers": [
        {"name": "shadow", "shape": [{"ellipse": [0, 0, 20, 7], "fill": "#000000", "fillAlpha": 0.2}, pointer]},
        {"name": "body", "keys": keys},
    ]}


def man2():
    return {"kind": "clip", "frames": 8, "labels": {f: i + 1 for i, f in enumerate(FACINGS)},
            "stops": list(range(1, 9)),
            "layers": [{"name": "st_mc", "keys": [{"at": i + 1, "span": 1, "symbol": "man2.walk_" + f}
                                                  for i, f in enumerate(FACINGS)]}]}


def start_movie():
    emojis = [GAMES[n][1] for n in range(1, 14)]
    layers = [
        {"name": "sky", "keys": [{"at": 1, "tween": True, "alpha": 0, "shape": {"roundRect": [-440, -290, 880, 580, 40], "fill": {"linear": ["#8ED1FC", "#3BA3E0"]}}},
                                 {"at": 10}]},
        {"name": "island", "keys": [{"at": 6, "tween": True, "scaleX": 0.2, "scaleY": 0.2, "y": 150,
                                     "shape": [{"ellipse": [0, 0, 330, 90], "fill": "#F6E3A1"}, {"ellipse": [0, -10, 300, 74], "fill": "#9BD770", "stroke": "#5FAE3E", "strokeWidth": 4}]},
                                    {"at": 18, "y": 150}]},
        {"name": "title_txt", "keys": [{"at": 14, "tween": True, "scaleX": 0.4, "scaleY": 0.4, "alpha": 0, "y": -150,
                                        "text": {"box": [-400, -56, 800, 112], "size": 96, "bold": True, "align": "center", "color": "#FFFFFF", "text": "Kelvara"},
                                        "filters": [{"glow": {"color": "#1D6FA5", "alpha": 0.7, "blur": 8, "strength": 3}}]},
                                       {"at": 26, "y": -150}]},
        {"name": "sub_txt", "keys": [{"at": 24, "tween": True, "alpha": 0, "y": -50,
                                      "text": {"box": [-400, -28, 800, 56], "size": 40, "bold": True, "align": "center", "color": "#FFF8E7", "text": "快乐学习岛"}},
                                     {"at": 32, "y": -50}]},
    ]
    for i, e in enumerate(emojis):
        x = -360 + i * 60
        start = 30 + i * 3
        layers.append({"name": "g%d" % (i + 1), "keys": [
            {"at": start, "tween": True, "x": x, "y": 150, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0, "emoji": e, "size": 44},
            {"at": start + 6, "x": x, "y": 120}]})
    return {"kind": "clip", "frames": 72, "layers": layers}


# ---------------------------------------------------------------- maps

def rects_overlap(a, b, pad=4):
    return a[0] < b[0] + b[2] + pad and b[0] < a[0] + a[2] + pad and a[1] < b[1] + b[3] + pad and b[1] < a[1] + a[3] + pad


def moved(box, x, y):
    return (box[0] + x, box[1] + y, box[2], box[3])


def inside(box, area, margin=0):
    return (box[0] >= area[0] + margin and box[1] >= area[1] + margin and
            box[0] + box[2] <= area[0] + area[2] - margin and box[1] + box[3] <= area[1] + area[3] - margin)


def setting_point(h):
    return (56, h - 58)


def stand_houses(w, h, feet, door, in_skin):
    """Each house's base point around the figure's feet on its cell, or None.

    A search over where the figure may stand before each house: every house
    inside the land and clear of the gate, the settings button, the banners and
    the other houses; every figure clear of the banners and the settings button,
    of every house's sign and emoji, and of every house of the object layer
    drawn after it (whose base lies lower than its feet)."""
    land = (SEA, SEA, w - 2 * SEA, h - 2 * SEA)
    banners = [((w - bw) / 2, 0, bw, bh + 2) for bw, bh in BANNERS]
    sx, sy = setting_point(h)
    setting = (sx - 40, sy - 40, 80, 80)
    gate = (door[0] - 34, door[1] - 64, 68, 76)
    figure = {n: moved(FIGURE_BOX, *f) for n, f in feet.items()}
    for f in figure.values():
        if not inside(f, land) or any(rects_overlap(f, r, 0) for r in banners + [setting]):
            return None
    ids = sorted(feet)
    dom = {}
    for n in ids:
        fx, fy = feet[n]
        options = []
        for dx, dy in STANDS:
            bx, by = fx - dx, fy - dy
            box = moved(HOUSE_BOX, bx, by)
            if not inside(box, land, 2) or any(rects_overlap(box, r, 0) for r in banners + [setting, gate]):
                continue
            if any(rects_overlap(figure[n], moved(k, bx, by), 0) for k in HOUSE_KEYS):
                continue
            options.append((bx, by))
        if not options:
            return None
        dom[n] = options

    def fits(n, p, m, q):
        if rects_overlap(moved(HOUSE_BOX, *p), moved(HOUSE_BOX, *q), 2):
            return False
        for a, pa, b, pb in ((n, p, m, q), (m, q, n, p)):
            # figure a against house b
            if any(rects_overlap(figure[a], moved(k, *pb), 0) for k in HOUSE_KEYS):
                return False
            if b not in in_skin and pb[1] >= feet[a][1] - 0.5 and rects_overlap(figure[a], moved(HOUSE_BOX, *pb), 0):
                return False
        return True

    # For each pair of houses near enough to meet, the options of one that
    # each option of the other allows, as bit masks.
    allowed = {}
    for i, n in enumerate(ids):
        for m in ids[i + 1:]:
            if abs(feet[n][0] - feet[m][0]) > 400 or abs(feet[n][1] - feet[m][1]) > 300:
                continue
            there = [sum(1 << j for j, q in enumerate(dom[m]) if fits(n, p, m, q)) for p in dom[n]]
            back = [0] * len(dom[m])
            for k, bits in enumerate(there):
                for j in range(len(dom[m])):
                    if bits >> j & 1:
                        back[j] |= 1 << k
            allowed[(n, m)], allowed[(m, n)] = there, back
    near = {n: [m for m in ids if (n, m) in allowed] for n in ids}

    def consistent(live):
        changed = True
        while changed:
            changed = False
            for n in ids:
                for m in near[n]:
                    there, keep = allowed[(n, m)], live[n]
                    for k in range(len(dom[n])):
                        if keep >> k & 1 and not there[k] & live[m]:
                            keep &= ~(1 << k)
                    if keep != live[n]:
                        if not keep:
                            return False
                        live[n], changed = keep, True
        return True

    steps = [0]

    def search(live):
        steps[0] += 1
        if steps[0] > 3000 or not consistent(live):
            return None
        open_ = [n for n in ids if bin(live[n]).count("1") > 1]
        if not open_:
            return live
        n = min(open_, key=lambda k: bin(live[k]).count("1"))
        for k in range(len(dom[n])):
            if live[n] >> k & 1:
                found = search({**live, n: 1 << k})
                if found:
                    return found
        return None

    live = search({n: (1 << len(dom[n])) - 1 for n in ids})
    if not live:
        return None
    return {n: dom[n][live[n].bit_length() - 1] for n in ids}


def grid_geometry(w, h, rows, cols, bcells, dcell):
    """The walk area's top and cell height, and the houses' base points: the
    tallest cells for which every house finds its place, the grid as low as the
    lowest figure allows (the top row needs the room under the banner)."""
    cw = w / cols
    last = max(r for r, _ in list(bcells) + [dcell])
    ch = h / rows
    while ch > 12:
        lowest = min(h - rows * ch, h - SEA - (FIGURE_BOX[1] + FIGURE_BOX[3]) - (last + 0.5) * ch)
        for top in range(int(lowest), max(int(lowest) - 24, -1), -2):
            feet = {n: ((c + 0.5) * cw, top + (r + 0.5) * ch) for n, (r, c) in enumerate(bcells, 1)}
            door = ((dcell[1] + 0.5) * cw, top + (dcell[0] + 0.5) * ch)
            bases = stand_houses(w, h, feet, door, IN_MAP_SKIN)
            if bases:
                return top, ch, feet, door, bases
        ch = round(ch - 0.25, 2)
    raise SystemExit("no place for the houses on a %dx%d map" % (w, h))


def walk_grid(w, h, rows, cols, top, ch, holes):
    """The grid as the app samples it: walkable where a cell's centre lies on the walk area."""
    cw = w / cols
    grid = []
    for i in range(rows):
        row = []
        for j in range(cols):
            x, y = int((j + 0.5) * cw), top + int((i + 0.5) * ch)
            ok = SEA <= x < w - SEA and SEA <= y < h - SEA
            for (hx, hy, rx, ry) in holes:
                if ((x - hx) / rx) ** 2 + ((y - hy) / ry) ** 2 <= 1:
                    ok = False
            row.append(0 if ok else 1)
        grid.append(row)
    return grid


def connected(grid, cells):
    rows, cols = len(grid), len(grid[0])
    start = cells[0]
    seen, todo = {start}, [start]
    while todo:
        r, c = todo.pop()
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                nr, nc = r + dr, c + dc
                if (dr or dc) and 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] == 0 and (nr, nc) not in seen:
                    if dr and dc and grid[r][nc] and grid[nr][c]:
                        continue
                    seen.add((nr, nc))
                    todo.append((nr, nc))
    return all(grid[r][c] == 0 and (r, c) in seen for r, c in cells)


def choose_holes(w, h, rows, cols, top, ch, cells, pts, taken, wanted):
    """A pond and trees where no house or figure stands, keeping every cell
    reachable; each lies wholly inside the walk area or wholly above it."""
    holes = []
    bottom = top + rows * ch
    for rx, ry in wanted:
        best, best_d = None, -1
        for y in range(int(SEA + ry + 20), int(min(h - SEA, bottom) - ry - 20), 8):
            if y - ry < top + 2 < y + ry:
                continue
            for x in range(int(SEA + rx + 20), int(w - SEA - rx - 20), 8):
                box = (x - rx, y - ry, 2 * rx, 2 * ry)
                if any(rects_overlap(box, t, 10) for t in taken):
                    continue
                d = min(math.hypot((px - x) / rx, (py - y) / ry) for px, py in pts)
                d = min([d] + [math.hypot((hx - x) / (rx + hrx), (hy - y) / (ry + hry)) * 2 for hx, hy, hrx, hry in holes])
                if d > best_d:
                    best, best_d = (x, y), d
        if best is None or best_d < 1.6:
            continue
        trial = holes + [(best[0], best[1], rx, ry)]
        if connected(walk_grid(w, h, rows, cols, top, ch, trial), cells):
            holes = trial
            taken = taken + [(best[0] - rx, best[1] - ry, 2 * rx, 2 * ry)]
    return holes


def island_map(skin, w, h, rows, cols, bcells, dcell):
    top, ch, feet, (dx, dy), bases = grid_geometry(w, h, rows, cols, bcells, dcell)
    area_h = rows * ch
    setting = setting_point(h)
    taken = [moved(HOUSE_BOX, *bases[n]) for n in range(1, 14)] + [moved(FIGURE_BOX, *feet[n]) for n in range(1, 14)]
    taken += [(setting[0] - 40, setting[1] - 40, 80, 80), (dx - 34, dy - 64, 68, 76)]
    taken += [((w - bw) / 2, 0, bw, bh) for bw, bh in BANNERS]
    cells = [tuple(dcell)] + [tuple(c) for c in bcells]
    holes = choose_holes(w, h, rows, cols, top, ch, cells, [(dx, dy)] + list(feet.values()), taken,
                         [(min(120, w / 9), min(60, h / 12)), (26, 22), (26, 22), (26, 22)])
    if not connected(walk_grid(w, h, rows, cols, top, ch, holes), cells):
        raise SystemExit("%s: building cells are not on one walkable region" % skin)

    pond, trees = holes[0] if holes else None, holes[1:]
    children = [
        {"name": "sea", "shape": {"rect": [0, 0, w, h], "fill": {"linear": ["#3BA3E0", "#1D6FA5"]}}},
        {"name": "beach", "shape": {"roundRect": [SEA - 8, SEA - 8, w - 2 * SEA + 16, h - 2 * SEA + 16, 40], "fill": "#F6E3A1"}},
        {"name": "land", "shape": {"roundRect": [SEA, SEA, w - 2 * SEA, h - 2 * SEA, 34], "fill": {"linear": ["#9BD770", "#7FC75A"]}}},
    ]
    # Sand paths from the door to where the figure stands at each building,
    # and a patch of sand there.
    paths = []
    for n in range(1, 14):
        fx, fy = feet[n]
        mx, my = (dx + fx) / 2, (dy + fy) / 2 - 30
        paths.append({"path": "M %g %g Q %g %g %g %g" % (dx, dy, mx, my, fx, fy), "stroke": "#F6E3A1", "strokeWidth": 14, "strokeAlpha": 0.9})
    for n in range(1, 14):
        fx, fy = feet[n]
        paths.append({"ellipse": [fx, fy, 24, 9], "fill": "#F6E3A1"})
    children.append({"name": "paths", "shape": paths})
    if pond:
        px, py, prx, pry = pond
        children.append({"name": "pond", "shape": [{"ellipse": [px, py, prx + 6, pry + 6], "fill": "#F6E3A1"},
                                                   {"ellipse": [px, py, prx, pry], "fill": {"linear": ["#8ED1FC", "#3BA3E0"]}, "stroke": "#1D6FA5", "strokeWidth": 3}]})
        children.append({"name": "duck", "x": px + prx * 0.3, "y": py, "emoji": "🦆", "size": 30})
    for i, (tx, ty, _, _) in enumerate(trees):
        children.append({"name": "tree%d" % (i + 1), "x": tx, "y": ty + 14, "symbol": "map.tree"})
    children.append({"name": "gate", "x": dx, "y": dy + 18, "shape": [{"rect": [-26, -40, 6, 42], "fill": "#8D6E63"}, {"rect": [20, -40, 6, 42], "fill": "#8D6E63"},
                                                                      {"roundRect": [-32, -50, 64, 16, 6], "fill": "#A1887F", "stroke": "#6D4C41", "strokeWidth": 2}]})
    # Buildings drawn in the map skin itself (behind the figure), then the object layer.
    for n in sorted(IN_MAP_SKIN):
        bx, by = bases[n]
        children.append({"name": "b%d" % n, "x": bx, "y": by, "symbol": "map.b%d" % n})
    # Hidden placeholders keep the numbered names gap-free; the code looks the
    # buildings up in the layer the building table names.
    for n in range(min(IN_MAP_SKIN), max(IN_MAP_SKIN) + 1):
        if n not in IN_MAP_SKIN:
            children.append({"name": "b%d" % n, "visible": False, "shape": {"rect": [0, 0, 1, 1], "fill": "#000000"}})
    children.append({"name": "containerObject", "symbol": skin + ".objects"})
    children.append({"name": "arrow", "symbol": "map.arrow", "x": -200, "y": -200})
    # The walk area in its own coordinates, from the grid's top: a hairline
    # frame gives it the grid's exact size; inside it the land, minus the holes.
    land_top, land_bottom = max(SEA - top, 2), min(h - SEA - top, area_h - 2)
    walk = (rect_path(0, 0, w, area_h) + " " + rect_path(1, 1, w - 2, area_h - 2) + " " +
            rect_path(SEA, land_top, w - 2 * SEA, land_bottom - land_top))
    for hx, hy, rx, ry in holes:
        if hy - ry > top:
            walk += " " + ellipse_path(hx, hy - top, rx, ry)
    # Hot areas and the walk area are clips, so that they are the targets of taps.
    extra = {skin + ".range": {"kind": "sprite", "children": [{"name": "area", "shape": {"path": walk, "fill": "#2E7D32"}}]}}
    children.append({"name": "range", "y": top, "symbol": skin + ".range"})
    for n in range(1, 14):
        x0, y0, bw, bh = moved(HOUSE_BOX, *bases[n])
        extra["%s.c%d" % (skin, n)] = {"kind": "sprite", "children": [
            {"name": "area", "shape": {"rect": [x0, y0, bw, bh], "fill": "#FF0000"}}]}
        children.append({"name": "c%d" % n, "symbol": "%s.c%d" % (skin, n)})
    extra[skin + ".doorHot"] = {"kind": "sprite", "children": [{"name": "area", "shape": {"rect": [dx - 20, dy - 20, 40, 40], "fill": "#FF0000"}}]}
    children.append({"name": "doorHot", "symbol": skin + ".doorHot"})
    children.append({"name": "setting_btn", "x": setting[0], "y": setting[1], "symbol": "map.setting_btn"})

    objects = []
    for n in range(1, 14):
        if n in IN_MAP_SKIN:
            objects.append({"name": "b%d" % n, "visible": False, "shape": {"rect": [0, 0, 1, 1], "fill": "#000000"}})
        else:
            bx, by = bases[n]
            objects.append({"name": "b%d" % n, "x": bx, "y": by, "symbol": "map.b%d" % n})
    objects.append({"name": "door", "x": dx, "y": dy, "shape": {"rect": [-12, -30, 24, 30], "fill": "#6D4C41"}})
    return dict(extra, **{skin: {"kind": "sprite", "children": children},
                          skin + ".objects": {"kind": "sprite", "children": objects}})


# ---------------------------------------------------------------- sounds

def sounds():
    out = Sounds(HERE, lengths=True)
    out.wav("sound_change_page", note(880, 45, sine, 0.35, 2) + note(660, 70, sine, 0.3, 2), "shell_change_page.wav")
    c, d, e, g, a, c2 = 523.25, 587.33, 659.25, 783.99, 880.0, 1046.5
    out.wav("sound_b_bg1", melody([c, e, g, e, d, g, c, 0], 300, triangle, 0.22, 8), "shell_bg1.wav")
    out.wav("sound_b_bg2", melody([g, e, c, e, a, g, e, d, c, d, e, g, c2, a, g, 0], 200, triangle, 0.18, 8), "shell_bg2.wav")
    return out.symbols


def main():
    symbols = {}
    for skin, w, h, rows, cols, bcells, dcell in LAYOUTS:
        symbols.update(island_map(skin, w, h, rows, cols, bcells, dcell))
    for n in range(1, 14):
        symbols["map.b%d" % n] = building(n)
    symbols["map.tree"] = tree()
    symbols["map.setting_btn"] = setting_button()
    symbols["map.arrow"] = {"kind": "sprite", "children": [
        {"name": "a1", "symbol": "map.arrow_ring"}, {"name": "a2", "symbol": "map.arrow_bounce"}]}
    symbols["map.arrow_ring"] = arrow_ring()
    symbols["map.arrow_bounce"] = arrow_bounce()
    symbols["man2"] = man2()
    for f in FACINGS:
        symbols["man2.walk_" + f] = walk_cycle(f)
    symbols["box_setting"] = box_setting()
    symbols["setting.board_btn"] = text_button("排行榜", "#FF8A3D", "#E06B1F", "#B4521A")
    symbols["setting.more_btn"] = text_button("更多游戏", "#4CB5F5", "#2E8FD0", "#1F6FA8")
    symbols["setting.close_btn"] = close_button()
    symbols["effect_tips"] = effect_tips()
    symbols["tips.word_txt"] = tips_word()
    symbols["app_start_movie"] = start_movie()
    symbols.update(sounds())
    write_library(os.path.join(HERE, "shell.lib.json"), "shell", symbols)


if __name__ == "__main__":
    main()
