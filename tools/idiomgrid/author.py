#!/usr/bin/env python3
"""Authors and checks the idiom grid's fifty built-in puzzles.

    python3 tools/idiomgrid/author.py build   # writes app/games/quillop/vo/Puzzles.cpp
    python3 tools/idiomgrid/author.py check   # checks the puzzles in that file
    python3 tools/idiomgrid/author.py show [ID...]   # prints puzzles as grids

A puzzle is a cross-word of four-character idioms from idioms.txt: every idiom
runs left to right along a row or top to bottom down a column; n idioms cross
in n - 1 cells, each shared by two idioms, so the grid holds 3n + 1 characters;
every other pair of cells side by side belongs to one idiom (nothing touches by
accident). Ids 1-14 hold 4 idioms, 15-26 hold 5, 27-38 hold 6, 39-50 hold 7.
Grids have 4 to 8 rows and 4 to 10 columns, the first row and first column are
never empty, and "ｘ" (U+FF58) marks an empty cell. 35 of the 50 puzzles have a
character standing in more than one cell. No idiom is used twice over the
fifty, and the idiom shown on the draw scene (the first of each list) differs
from puzzle to puzzle. The build is deterministic (a fixed seed).
"""
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "app", "games", "quillop", "vo", "Puzzles.cpp")
EMPTY = "ｘ"
MAX_ROWS, MAX_COLS = 8, 10
SEED = 20240823
WITH_REPEATS = 35
# Puzzles padded with an empty last column or row (the form allows it).
PAD_COL = {9, 30}
PAD_ROW = {20, 44}


def idioms_of_size(pid):
    return 4 if pid <= 14 else 5 if pid <= 26 else 6 if pid <= 38 else 7


def read_idioms():
    words = []
    with open(os.path.join(HERE, "idioms.txt"), encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            for w in line.split("#")[0].split():
                if len(w) != 4 or not all("\u4e00" <= c <= "\u9fff" for c in w):
                    sys.exit("idioms.txt:%d: not four Chinese characters: %s" % (n, w))
                if w in words:
                    sys.exit("idioms.txt:%d: twice: %s" % (n, w))
                words.append(w)
    return words


# ---------------------------------------------------------------- checking

def runs(rows):
    """Every maximal run of two or more filled cells, as (text, [(r, c)...])."""
    h, w = len(rows), len(rows[0])
    out = []
    for r in range(h):
        c = 0
        while c < w:
            if rows[r][c] != EMPTY:
                s = c
                while c < w and rows[r][c] != EMPTY:
                    c += 1
                if c - s >= 2:
                    out.append(("".join(rows[r][s:c]), [(r, k) for k in range(s, c)]))
            else:
                c += 1
    for c in range(w):
        r = 0
        while r < h:
            if rows[r][c] != EMPTY:
                s = r
                while r < h and rows[r][c] != EMPTY:
                    r += 1
                if r - s >= 2:
                    out.append(("".join(rows[k][c] for k in range(s, r)), [(k, c) for k in range(s, r)]))
            else:
                r += 1
    return out


def problems(pid, rows, words, known=None):
    """What is wrong with one puzzle; empty when it keeps every rule."""
    p = []
    n = idioms_of_size(pid)
    if not 4 <= len(rows) <= MAX_ROWS:
        p.append("%d rows" % len(rows))
    if len({len(r) for r in rows}) != 1 or not 4 <= len(rows[0]) <= MAX_COLS:
        p.append("row lengths %s" % sorted({len(r) for r in rows}))
        return p
    if all(ch == EMPTY for ch in rows[0]):
        p.append("first row empty")
    if all(r[0] == EMPTY for r in rows):
        p.append("first column empty")
    if len(words) != n or len(set(words)) != n:
        p.append("%d idioms listed, %d wanted, no repeats" % (len(words), n))
    if known is not None:
        p += ["not in idioms.txt: " + w for w in words if w not in known]
    found = runs(rows)
    texts = [t for t, _ in found]
    for t in texts:
        if t not in words:
            p.append("a line that is no listed idiom: " + t)
    for w in words:
        if texts.count(w) != 1:
            p.append("%s found %d times" % (w, texts.count(w)))
    cells = {(r, c) for r in range(len(rows)) for c in range(len(rows[0])) if rows[r][c] != EMPTY}
    if len(cells) != 3 * n + 1:
        p.append("%d characters, %d wanted" % (len(cells), 3 * n + 1))
    cover = {}
    for t, cs in found:
        for cell in cs:
            cover[cell] = cover.get(cell, 0) + 1
    if set(cover) != cells:
        p.append("characters outside every idiom")
    shared = [cell for cell, k in cover.items() if k == 2]
    if len(shared) != n - 1 or any(k > 2 for k in cover.values()):
        p.append("%d shared cells, %d wanted" % (len(shared), n - 1))
    if cells:  # one connected cross-word
        seen, todo = set(), [next(iter(cells))]
        while todo:
            r, c = todo.pop()
            if (r, c) in seen:
                continue
            seen.add((r, c))
            todo += [q for q in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)) if q in cells]
        if seen != cells:
            p.append("not connected")
    return p


def has_repeats(rows):
    chars = [ch for r in rows for ch in r if ch != EMPTY]
    return len(chars) != len(set(chars))


def check_all(table, known):
    faults = []
    for pid in range(1, 51):
        if pid not in table:
            faults.append("%d: missing" % pid)
            continue
        rows, words = table[pid]
        faults += ["%d: %s" % (pid, m) for m in problems(pid, rows, words, known)]
    if set(table) - set(range(1, 51)):
        faults.append("ids outside 1-50")
    used = [w for _, ws in table.values() for w in ws]
    twice = sorted({w for w in used if used.count(w) > 1})
    if twice:
        faults.append("idioms used twice: " + " ".join(twice))
    firsts = [ws[0] for _, ws in table.values()]
    if len(set(firsts)) != len(firsts):
        faults.append("a first idiom repeats")
    reps = sum(has_repeats(rows) for rows, _ in table.values())
    if reps != WITH_REPEATS:
        faults.append("%d puzzles with a repeated character, %d wanted" % (reps, WITH_REPEATS))
    return faults


# ---------------------------------------------------------------- building

def similar(a, b):
    """Idioms too alike to stand in one puzzle (three or more characters in common)."""
    rest = list(b)
    common = 0
    for ch in a:
        if ch in rest:
            rest.remove(ch)
            common += 1
    return common >= 3


def try_puzzle(n, pool, index, rng, first):
    """One random attempt at a tree of n idioms starting from `first`."""
    cells = {}
    placed = []  # (word, r, c, dr, dc)

    def put(word, r, c, dr, dc):
        for k, ch in enumerate(word):
            cells[(r + k * dr, c + k * dc)] = ch
        placed.append((word, r, c, dr, dc))

    def fits(word, r, c, dr, dc, j):
        pr, pc = dc, dr  # the perpendicular step
        for q in ((r - dr, c - dc), (r + 4 * dr, c + 4 * dc)):
            if q in cells:
                return False
        for k in range(4):
            cell = (r + k * dr, c + k * dc)
            if k == j:
                continue
            if cell in cells:
                return False
            if (cell[0] + pr, cell[1] + pc) in cells or (cell[0] - pr, cell[1] - pc) in cells:
                return False
        rs = [q[0] for q in cells] + [r, r + 3 * dr]
        cs = [q[1] for q in cells] + [c, c + 3 * dc]
        return max(rs) - min(rs) < MAX_ROWS and max(cs) - min(cs) < MAX_COLS

    horizontal = rng.random() < 0.5
    put(first, 0, 0, 0 if horizontal else 1, 1 if horizontal else 0)
    crossed = set()
    while len(placed) < n:
        options = []
        for word, r, c, dr, dc in placed:
            for i in range(4):
                cell = (r + i * dr, c + i * dc)
                if cell in crossed:
                    continue
                for cand, j in index.get(word[i], ()):
                    if cand not in pool or any(cand == p[0] or similar(cand, p[0]) for p in placed):
                        continue
                    ndr, ndc = dc, dr  # perpendicular to the anchor idiom
                    sr, sc = cell[0] - j * ndr, cell[1] - j * ndc
                    if fits(cand, sr, sc, ndr, ndc, j):
                        options.append((cand, sr, sc, ndr, ndc, cell))
        if not options:
            return None
        cand, sr, sc, ndr, ndc, cell = rng.choice(options)
        put(cand, sr, sc, ndr, ndc)
        crossed.add(cell)
    r0 = min(q[0] for q in cells)
    c0 = min(q[1] for q in cells)
    h = max(q[0] for q in cells) - r0 + 1
    w = max(q[1] for q in cells) - c0 + 1
    rows = [[cells.get((r + r0, c + c0), EMPTY) for c in range(w)] for r in range(h)]
    return rows, [p[0] for p in placed]


def build(words):
    rng = random.Random(SEED)
    index = {}
    for w in words:
        for j, ch in enumerate(w):
            index.setdefault(ch, []).append((w, j))
    want_rep = set(rng.sample(range(1, 51), WITH_REPEATS))
    pool = set(words)
    table = {}
    # The large puzzles first: they need the most crossings from the pool.
    for pid in sorted(range(1, 51), key=lambda i: -idioms_of_size(i)):
        n = idioms_of_size(pid)
        for attempt in range(200000):
            # A first idiom with plenty of characters to cross at.
            first = rng.choice(sorted(pool))
            got = try_puzzle(n, pool, index, rng, first)
            if not got:
                continue
            rows, ws = got
            if has_repeats(rows) != (pid in want_rep):
                continue
            if len(rows) < 4 or len(rows[0]) < 4:
                continue
            if pid in PAD_COL:
                if len(rows[0]) >= MAX_COLS:
                    continue
                rows = [r + [EMPTY] for r in rows]
            if pid in PAD_ROW:
                if len(rows) >= MAX_ROWS:
                    continue
                rows = rows + [[EMPTY] * len(rows[0])]
            rows = ["".join(r) for r in rows]
            if problems(pid, rows, ws):
                continue
            table[pid] = (rows, ws)
            pool -= set(ws)
            break
        else:
            sys.exit("no puzzle %d" % pid)
    return table


def write(table):
    lines = [
        "// The idiom grid's fifty built-in puzzles, written by tools/idiomgrid/author.py",
        "// (python3 tools/idiomgrid/author.py build); check them with its `check`.",
        "// Rows top to bottom, one character a cell, \"ｘ\" for an empty cell; each",
        "// puzzle's idioms follow its rows, the one the draw scene shows first.",
        "// The tool reads the table back in this layout:",
        "// clang-format off",
        '#include "games/quillop/vo/Puzzles.h"',
        "",
        "namespace games::quillop::vo {",
        "",
        "const PuzzleTable& builtInPuzzles() {",
        "  static const PuzzleTable table = {",
    ]
    for pid in range(1, 51):
        rows, ws = table[pid]
        lines.append("      {%d, {{%s}," % (pid, ", ".join('"%s"' % r for r in rows)))
        lines.append("           {%s}}}," % ", ".join('"%s"' % w for w in ws))
    lines += ["  };", "  return table;", "}", "", "}  // namespace games::quillop::vo", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def read_table():
    text = open(OUT, encoding="utf-8").read()
    table = {}
    for m in re.finditer(r"\{(\d+), \{\{([^}]*)\},\s*\{([^}]*)\}\}\}", text):
        rows = re.findall(r'"([^"]*)"', m.group(2))
        ws = re.findall(r'"([^"]*)"', m.group(3))
        table[int(m.group(1))] = (rows, ws)
    return table


def show(table, ids):
    for pid in ids or sorted(table):
        rows, ws = table[pid]
        print("%d: %s" % (pid, " ".join(ws)))
        for r in rows:
            print("   " + "".join(ch if ch != EMPTY else "・" for ch in r))


def main():
    cmd = sys.argv[1] if len(sys.argv) > 1 else "check"
    words = read_idioms()
    if cmd == "build":
        table = build(words)
        write(table)
    elif cmd == "show":
        show(read_table(), [int(a) for a in sys.argv[2:]])
        return
    elif cmd != "check":
        sys.exit(__doc__)
    table = read_table()
    faults = check_all(table, set(words))
    for f in faults:
        print(f)
    used = {w for _, ws in table.values() for w in ws}
    print("%d puzzles, %d different idioms, %d with a repeated character: %s" %
          (len(table), len(used), sum(has_repeats(r) for r, _ in table.values()), "faults" if faults else "ok"))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
