"""Shared drawing helpers of the asset scripts (assets/*/build.py).

The palette of the art direction, text fields, panels, buttons, the pieces of
the usual backdrop (sky, clouds, land), and writing a library file and its
names list. Sounds are in soundkit.py beside this file.

Every helper returns plain dicts in the key order the libraries have always
had: the scripts write the same bytes as before they shared these.
A script in assets/<title>/ imports it with
    sys.path.insert(0, os.path.dirname(HERE))
    import artkit
"""
import json

# The palette.
TEXT = "#3A2E2A"
WHITE = "#FFFFFF"
PANEL = "#FFF8E7"
BORDER = "#E0A040"
PANEL_STYLE = {"fill": PANEL, "stroke": BORDER, "strokeWidth": 4}  # for dict(PANEL_STYLE, roundRect=...)
PRIMARY = ("#FF8A3D", "#E06B1F", "#C9581A")    # button face, pressed, outline
SECONDARY = ("#4CB5F5", "#2E8FD0", "#1D6FA5")
GREEN, GREEN_DARK = "#43C463", "#2E9A4A"      # right
RED, RED_DARK = "#F25C54", "#C0392B"          # wrong
GRASS, GRASS_EDGE = "#9BD770", "#5FAE3E"

STAGE = (1024, 768)
# The rolling band of land along the bottom of the covers.
HILLS = "M 0 660 C 250 610 420 700 620 650 C 800 610 900 640 1024 630 L 1024 768 L 0 768 Z"


def shade(hex_colour, f):
    """Mixes a colour towards white (f > 0) or black (f < 0)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    t = 255 if f > 0 else 0
    f = abs(f)
    return "#%02X%02X%02X" % tuple(round(c + (t - c) * f) for c in (r, g, b))


def text(box, t="", size=24, color=TEXT, align="center", bold=False, wrap=False, *, multiline=False, font=None):
    """A text field's fields; `wrap` also makes it multiline."""
    d = {"box": box, "size": size, "color": color, "align": align, "text": t}
    if bold:
        d["bold"] = True
    if wrap:
        d["wrap"] = True
    if wrap or multiline:
        d["multiline"] = True
    if font:
        d["font"] = font
    return d


def panel(x, y, w, h, r=24, fill=PANEL, stroke=BORDER, width=4):
    """A panel's rounded rectangle as a shape item."""
    return {"roundRect": [x, y, w, h, r], "fill": fill, "stroke": stroke, "strokeWidth": width}


def shadowed_panel(x, y, w, h, r=24, stroke=BORDER, width=4, fill=PANEL, offset=(6, 8), names=("shadow", "panel")):
    """A panel layer over its drop shadow, a black copy at a fifth of the opacity."""
    return [{"name": names[0], "x": offset[0], "y": offset[1],
             "shape": {"roundRect": [x, y, w, h, r], "fill": "#000000", "fillAlpha": 0.2}},
            {"name": names[1], "shape": panel(x, y, w, h, r, fill, stroke, width)}]


def emoji(name, ch, size, x, y):
    """A layer showing one emoji glyph centred on (x, y)."""
    return {"name": name, "emoji": ch, "size": size, "x": x, "y": y}


def holder():
    """An empty sprite: a container the code fills."""
    return {"kind": "sprite", "children": []}


def placeholder(name, x, y, w, h):
    """An invisible rectangle whose place and size the code reads."""
    return {"name": name, "x": x, "y": y, "shape": {"rect": [0, 0, w, h], "fill": WHITE}, "alpha": 0}


# ---------------------------------------------------------------- buttons

def pressable(shadow_y, shadow, rest, down, marks=(), dy=4, rest_y=False):
    """A two-frame button clip (1 at rest, 2 pressed): a shadow shape below the
    face, the face's two shapes (frame 2 lowered by dy), and the marks over it
    as (layer name, frame 1 key); frame 2 lowers each mark by dy too.
    `rest_y` also writes the rest face's y of 0, a form some libraries keep."""
    rest_key = {"at": 1, "y": 0, "shape": rest} if rest_y else {"at": 1, "shape": rest}
    layers = [{"name": "shadow", "y": shadow_y, "shape": shadow},
              {"name": "face", "keys": [rest_key, {"at": 2, "y": dy, "shape": down}]}]
    for name, key in marks:
        layers.append({"name": name, "keys": [key, {"at": 2, "y": dy}]})
    return {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": layers}


def button(colours, label, w, h, size=32, r=None, box=None, rest_y=False, lift=0.7):
    """A rounded button with a white label centred on its origin; colours are
    (face, pressed, outline), such as PRIMARY. The label's box is by default
    [-w/2, -lift * size, w, 2 lift * size]; r defaults to a pill's h/2."""
    rect = [-w / 2, -h / 2, w, h, h / 2 if r is None else r]
    if box is None:
        box = [-w / 2, -size * lift, w, size * (2 * lift)]
    return rect_button(colours, rect, {"at": 1, "text": text(box, label, size, WHITE, bold=True)}, rest_y)


def rect_button(colours, rect, label_key, rest_y=False, dy=4):
    """A button on the rounded rectangle rect, its label (if any) given as frame 1's key."""
    fill, pressed, outline = colours
    face = lambda f: {"roundRect": rect, "fill": f, "stroke": outline, "strokeWidth": 4}
    return pressable(6, {"roundRect": rect, "fill": outline}, face(fill), face(pressed),
                     [("label_txt", label_key)] if label_key else [], dy, rest_y)


def round_button(colours, r, name, mark):
    """A round button: a disc of radius r, the mark (a frame 1 key) on it."""
    fill, pressed, outline = colours
    face = lambda f: {"circle": [0, 0, r], "fill": f, "stroke": outline, "strokeWidth": 4}
    return pressable(5, {"circle": [0, 0, r], "fill": outline}, face(fill), face(pressed), [(name, mark)])


# ---------------------------------------------------------------- backdrop

def sky(top, bottom, name="sky"):
    """The whole stage filled with a gradient from top to bottom."""
    return {"name": name, "shape": {"rect": [0, 0, STAGE[0], STAGE[1]], "fill": {"linear": [top, bottom]}}}


def cloud(name, x, y, rx, ry, alpha, listed=True):
    """A soft white cloud, one ellipse; `listed` puts it in a one-item shape list."""
    item = {"ellipse": [0, 0, rx, ry], "fill": WHITE, "fillAlpha": alpha}
    return {"name": name, "x": x, "y": y, "shape": [item] if listed else item}


def land(path=HILLS, fill=GRASS, stroke=GRASS_EDGE, name="land"):
    """A band of ground drawn by an SVG path, with a 4 px edge."""
    return {"name": name, "shape": {"path": path, "fill": fill, "stroke": stroke, "strokeWidth": 4}}


def countryside(accent, mid, clouds=((170, 120), (860, 190)), ground=GRASS, edge=GRASS_EDGE, light=None, listed=True):
    """The covers' backdrop: sky in tints of the accent (0.82 and mid towards
    white, or the colour light at the top), two soft clouds, the hills."""
    (x1, y1), (x2, y2) = clouds
    return [sky(light or shade(accent, 0.82), shade(accent, mid)),
            cloud("cloud1", x1, y1, 90, 34, 0.8, listed),
            cloud("cloud2", x2, y2, 110, 40, 0.7, listed),
            land(fill=ground, stroke=edge)]


def title_panel(accent, cn, en, ink, y=200):
    """A cover's title, centred at (512, y): the Chinese name in ink over the
    English one, on a panel edged in the accent."""
    return [
        {"name": "title_shadow", "x": 512, "y": y + 8, "shape": {"roundRect": [-330, -95, 660, 190, 32], "fill": "#00000022"}},
        {"name": "title_panel", "x": 512, "y": y,
         "shape": dict(PANEL_STYLE, roundRect=[-330, -95, 660, 190, 32], stroke=accent, strokeWidth=6)},
        {"name": "title_txt", "x": 512, "y": y, "text": text([-320, -78, 640, 90], cn, 64, ink, bold=True)},
        {"name": "subtitle_txt", "x": 512, "y": y, "text": text([-320, 20, 640, 40], en, 28, TEXT)},
    ]


# ---------------------------------------------------------------- files

def write_library(path, prefix, symbols):
    """Writes a library file: its prefix and symbols, indented by one."""
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"prefix": prefix, "symbols": symbols}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_names(path, comment, names):
    """Writes a names list for libcheck: a comment line, then a name a line."""
    with open(path, "w", encoding="utf-8") as f:
        f.write("# " + comment + "\n" + "\n".join(names) + "\n")
