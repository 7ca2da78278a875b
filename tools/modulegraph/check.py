#!/usr/bin/env python3
"""Checks that the modules of app/ and runtime/ depend on each other only as
docs/modules.md allows.

    check.py ROOT [--links FILE] [--generated VIRTUAL=REAL ...]

Every .h and .cpp under ROOT/app and ROOT/runtime belongs to the module (or
test folder) of the longest folder that holds it. Each `#include "..."` is
found as the compiler would find it (beside the file, then under app/,
runtime/include/, app/tests/, app/tests/framework/), a generated header by
its VIRTUAL path, and gives an edge between two modules. It fails on
  - a file that belongs to no module, or an include found nowhere;
  - an edge that the module's line does not allow;
  - an allowed edge of a module that no include uses;
  - a cycle among the allowed edges;
  - with --links (the CMake targets' direct links, written at configure
    time), a module target whose links to other modules differ from its line.
Each fault is printed on a line of its own; the exit code is 1 when there is one.
"""
import argparse
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SEARCH = ["app", "runtime/include", "app/tests", "app/tests/framework"]


def table_rows(text, heading):
    """The cells of each body row of the first table under `## heading`."""
    rows, inside, seen_rule = [], False, False
    for line in text.splitlines():
        if line.startswith("## "):
            inside = line[3:].strip().lower() == heading.lower()
            seen_rule = False
            continue
        if not inside or not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if all(set(c) <= set("-: ") for c in cells):
            seen_rule = True
        elif seen_rule:
            rows.append(cells)
    return rows


def words(cell):
    return [w.strip("`,") for w in cell.replace(",", " ").split() if w.strip("`,")]


class Graph:
    def __init__(self, text):
        self.folders = {}  # folder -> module, part or test folder
        self.deps = {}  # module or part -> what it may include
        self.targets = {}  # module -> its target (patterns)
        self.parent = {}  # part ("leaderboard/main") -> its module
        self.tests = {}  # test folder -> (the module it tests, more it may include)
        for names, target, folders, deps in table_rows(text, "Modules"):
            # A row of several modules alike: "<module>" in its cells stands for each.
            for name in words(names):
                self.deps[name] = set(words(deps))
                self.targets[name] = [t.replace("<module>", name) for t in words(target)]
                if "/" in name:
                    self.parent[name] = name.split("/")[0]
                for f in words(folders):
                    self.folders[f.replace("<module>", name).rstrip("/")] = name
        for folder, tested, extra in table_rows(text, "Tests"):
            for f in words(folder):
                self.folders[f.rstrip("/")] = f.rstrip("/")
                self.tests[f.rstrip("/")] = (tested.strip("`"), set(words(extra)))

    def module_of(self, path):
        best = None
        for f in self.folders:
            if (path == f or path.startswith(f + "/")) and (best is None or len(f) > len(best)):
                best = f
        if best is None:
            # app/tests/<name> tests the module <name> when no line says otherwise.
            parts = path.split("/")
            if len(parts) > 3 and parts[:2] == ["app", "tests"] and parts[2] in self.deps:
                folder = "/".join(parts[:3])
                self.folders[folder] = folder
                self.tests[folder] = (parts[2], set())
                return folder
            return None
        return self.folders[best]

    def top(self, name):
        return self.parent.get(name, name)

    def closure(self, names):
        seen, todo = set(), list(names)
        while todo:
            n = todo.pop()
            if n not in seen:
                seen.add(n)
                todo.extend(self.deps.get(n, ()))
        return seen

    def allowed(self, src, dst):
        if src == dst:
            return True
        if src in self.tests:
            # A test folder: what its module reaches (links, and what they link),
            # the test kit, what its line adds, and the test folders of all these.
            tested, extra = self.tests[src]
            reach = self.closure({tested} | extra) | {"testkit"}
            if dst in self.tests:
                return self.tests[dst][0] in reach
            return self.top(dst) in reach
        if dst in self.tests:
            return False
        if self.top(src) == self.top(dst):
            # Within one module: its own files reach its parts, and a part
            # reaches the module's own files and the parts on its line.
            return src == self.top(src) or dst == self.top(dst) or dst in self.deps.get(src, set())
        return self.top(dst) in self.deps.get(src, set())


def sources(root):
    for top in ("app", "runtime"):
        for d, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if f.endswith((".h", ".cpp", ".hpp")):
                    yield os.path.relpath(os.path.join(d, f), root)


def resolve(root, path, name, generated):
    """The file an include names, as a path under root."""
    here = os.path.dirname(path)
    for base in [here] + SEARCH:
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate in generated or os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def cycle(deps):
    """One cycle of the graph as a list of names, or None."""
    state, stack = {}, []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(deps.get(n, ())):
            if state.get(m) == 1:
                return stack[stack.index(m):] + [m]
            if m in deps and not state.get(m):
                found = visit(m)
                if found:
                    return found
        stack.pop()
        state[n] = 2
        return None

    for n in sorted(deps):
        if not state.get(n):
            found = visit(n)
            if found:
                return found
    return None


def read_links(path):
    links = {}
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    for line in lines:
        if ":" in line:
            target, rest = line.split(":", 1)
            links[target.strip()] = [w for w in rest.replace(";", " ").split() if w]
    return links


def check(root, modules_md, links_file=None, generated=()):
    faults = []
    with open(modules_md, encoding="utf-8") as f:
        graph = Graph(f.read())
    gen = {}
    for pair in generated:
        virtual, real = pair.split("=", 1)
        gen[os.path.normpath(virtual)] = real
    for f in graph.folders:
        if not os.path.exists(os.path.join(root, f)):
            faults.append(f"{f}: a folder of docs/modules.md that does not exist")
    used = {}
    files = [(p, os.path.join(root, p)) for p in sources(root)] + sorted(gen.items())
    for path, real in files:
        src = graph.module_of(path)
        if src is None:
            faults.append(f"{path}: in no module of docs/modules.md")
            continue
        with open(real, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for n, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = resolve(root, path, m.group(1), gen)
            if target is None:
                faults.append(f"{path}:{n}: \"{m.group(1)}\" is found nowhere")
                continue
            dst = graph.module_of(target)
            if dst is None:
                faults.append(f"{path}:{n}: \"{m.group(1)}\" is in no module")
            elif not graph.allowed(src, dst):
                faults.append(f"{path}:{n}: {src} may not include {dst} (\"{m.group(1)}\")")
            elif src != dst:
                used.setdefault(src, set()).add(dst)
                if src in graph.parent and graph.top(dst) != graph.top(src):  # the module reaches out too
                    used.setdefault(graph.top(src), set()).add(graph.top(dst))
    for name, deps in sorted(graph.deps.items()):
        reached = {graph.top(d) if graph.top(d) != graph.top(name) else d for d in used.get(name, set())}
        for d in sorted(deps - reached):
            faults.append(f"{name}: allowed to include {d}, but nothing in it does")
    found = cycle({n: {d for d in deps if d in graph.deps} for n, deps in graph.deps.items()})
    if found:
        faults.append("a cycle: " + " -> ".join(found))
    if links_file:
        links = read_links(links_file)
        owner = {}
        for name, patterns in graph.targets.items():
            for p in patterns:
                owner[p] = name

        def module_of_target(t):
            for p, name in owner.items():
                if fnmatch.fnmatch(t, p):
                    return name
            return None

        for name, patterns in sorted(graph.targets.items()):
            if len(patterns) != 1 or any(c in patterns[0] for c in "*?"):
                continue
            t = patterns[0]
            if t not in links:
                faults.append(f"{name}: its target {t} is not among the module targets CMake wrote")
                continue
            linked = {module_of_target(l) for l in links[t]} - {None, name}
            for d in sorted(graph.deps[name] - linked):
                faults.append(f"{name}: {t} does not link {d}, which its line allows")
            for d in sorted(linked - graph.deps[name]):
                faults.append(f"{name}: {t} links {d}, which its line does not allow")
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("root")
    ap.add_argument("--modules", help="the list (default ROOT/docs/modules.md)")
    ap.add_argument("--links")
    ap.add_argument("--generated", action="append", default=[])
    a = ap.parse_args()
    faults = check(a.root, a.modules or os.path.join(a.root, "docs", "modules.md"), a.links, a.generated)
    for f in faults:
        print(f)
    if faults:
        print(f"module_graph: {len(faults)} fault(s); the allowed edges are in docs/modules.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
