#!/usr/bin/env python3
"""The module graph check on small trees: a tree that keeps its list passes,
and each kind of fault is reported where it is."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402

MODULES = """# Modules

## Modules

| module | target | folders | may include |
|---|---|---|---|
| runtime | rt, rt_* | runtime/include | |
| base | lib_base | app/base | runtime |
| mid mid2 | lib_<module> | app/<module> | base |
| top | lib_top | app/top | mid runtime |
| top/a | | app/top/a | runtime |
| top/b | | app/top/b | top/a |
| testkit | lib_testkit | app/tests/testkit | top |

## Tests

| folder | tests | may also include |
|---|---|---|
| runtime/tests | runtime | |
"""

TREE = {
    "runtime/include/rt/R.h": "",
    "runtime/tests/RTest.cpp": '#include "rt/R.h"\n',
    "app/base/B.h": '#include "rt/R.h"\n',
    "app/mid/M.h": '#include "base/B.h"\n',
    "app/mid2/M2.h": '#include "base/B.h"\n',
    "app/top/T.cpp": '#include "mid/M.h"\n#include "top/b/Y.h"\n',
    "app/top/a/X.h": '#include "rt/R.h"\n',
    "app/top/b/Y.h": '#include "top/a/X.h"\n',
    "app/tests/testkit/K.h": '#include "top/b/Y.h"\n',
    "app/tests/mid/MTest.cpp": '#include "mid/M.h"\n#include "rt/R.h"\n#include "testkit/K.h"\n',
}

LINKS = """lib_base: rt_all
lib_mid: lib_base
lib_mid2: lib_base
lib_top: lib_mid;rt;GTest::gtest
lib_testkit: lib_top
"""


class ModuleGraph(unittest.TestCase):
    def run_check(self, change=None, modules=MODULES, links=LINKS, generated=None):
        files = dict(TREE)
        files.update(change or {})
        with tempfile.TemporaryDirectory() as root:
            for path, text in list(files.items()) + [("docs/modules.md", modules), ("links.txt", links)]:
                if text is None:
                    continue
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            pairs = []
            for virtual, text in (generated or {}).items():
                real = os.path.join(root, "build", os.path.basename(virtual))
                os.makedirs(os.path.dirname(real), exist_ok=True)
                with open(real, "w", encoding="utf-8") as f:
                    f.write(text)
                pairs.append(f"{virtual}={real}")
            return check.check(root, os.path.join(root, "docs/modules.md"), os.path.join(root, "links.txt"), pairs)

    def test_a_tree_that_keeps_its_list_passes(self):
        self.assertEqual(self.run_check(), [])

    def test_each_fault_is_reported_where_it_is(self):
        cases = [
            ("an include against the graph",
             {"app/base/B.h": '#include "rt/R.h"\n#include "mid/M.h"\n'},
             "app/base/B.h:2: base may not include mid"),
            ("a module reaching past what it links",
             {"app/mid/M.h": '#include "base/B.h"\n#include "rt/R.h"\n'},
             "app/mid/M.h:2: mid may not include runtime"),
            ("one module of a row of several",
             {"app/mid2/M2.h": '#include "base/B.h"\n#include "mid/M.h"\n'},
             "app/mid2/M2.h:2: mid2 may not include mid"),
            ("a part including a part its line does not name",
             {"app/top/a/X.h": '#include "rt/R.h"\n#include "top/b/Y.h"\n'},
             "app/top/a/X.h:2: top/a may not include top/b"),
            ("another module reaching into a part",
             {"app/base/B.h": '#include "rt/R.h"\n#include "top/a/X.h"\n'},
             "app/base/B.h:2: base may not include top/a"),
            ("a test including what its module does not reach",
             {"app/tests/mid/MTest.cpp": '#include "mid/M.h"\n#include "top/b/Y.h"\n'},
             "app/tests/mid/MTest.cpp:2: app/tests/mid may not include top/b"),
            ("a test folder of no module",
             {"app/tests/other/OTest.cpp": '#include "rt/R.h"\n'},
             "app/tests/other/OTest.cpp: in no module of docs/modules.md"),
            ("a file in no module",
             {"app/loose/L.h": ""},
             "app/loose/L.h: in no module of docs/modules.md"),
            ("an include found nowhere",
             {"app/mid/M.h": '#include "base/B.h"\n#include "base/Gone.h"\n'},
             "app/mid/M.h:2: \"base/Gone.h\" is found nowhere"),
            ("an allowed edge no include uses",
             {"app/top/T.cpp": '#include "mid/M.h"\n#include "top/b/Y.h"\n', "app/top/a/X.h": ""},
             "top/a: allowed to include runtime, but nothing in it does"),
        ]
        for what, change, fault in cases:
            with self.subTest(what):
                faults = self.run_check(change)
                self.assertIn(fault, [f.split(" (")[0] for f in faults], faults)

    def test_a_cycle_in_the_list_is_a_fault(self):
        modules = MODULES.replace("| base | lib_base | app/base | runtime |", "| base | lib_base | app/base | runtime top |")
        faults = self.run_check(modules=modules)
        self.assertTrue(any(f.startswith("a cycle: ") and "top" in f and "base" in f for f in faults), faults)

    def test_links_must_be_what_the_line_allows(self):
        cases = [
            ("a link the line does not allow", LINKS.replace("lib_mid: lib_base", "lib_mid: lib_base;lib_top"),
             "mid: lib_mid links top, which its line does not allow"),
            ("a missing link", LINKS.replace("lib_top: lib_mid;rt;", "lib_top: lib_mid;"),
             "top: lib_top does not link runtime, which its line allows"),
            ("a target CMake did not write", LINKS.replace("lib_base: rt_all\n", ""),
             "base: its target lib_base is not among the module targets CMake wrote"),
        ]
        for what, links, fault in cases:
            with self.subTest(what):
                self.assertIn(fault, self.run_check(links=links))

    def test_a_generated_header_counts_where_it_is_included_from(self):
        change = {"app/top/T.cpp": '#include "mid/M.h"\n#include "top/b/Y.h"\n#include "top/List.h"\n'}
        self.assertEqual(self.run_check(change, generated={"app/top/List.h": '#include "mid/M.h"\n'}), [])
        faults = self.run_check(change, generated={"app/top/List.h": '#include "testkit/K.h"\n'})
        self.assertIn("app/top/List.h:1: top may not include testkit", [f.split(" (")[0] for f in faults])


if __name__ == "__main__":
    unittest.main()
