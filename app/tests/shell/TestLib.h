#pragma once
// A small asset library for unit tests: clips of known frame counts, buttons
// of one to three frames and a label skin, written once to a temporary file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rt/assets/Library.h"

namespace shelltest {

inline void loadTestLib() {
  if (rt::assets::Library::hasClass("test.clip20")) return;
  // One file per process: ctest runs the tests of this program side by side.
  auto path =
      std::filesystem::temp_directory_path() / ("kelvara-shell-test-" + std::to_string(::getpid()) + ".lib.json");
  std::ofstream(path) << R"({"prefix": "test", "symbols": {
    "test.clip20": {"kind": "clip", "frames": 20, "layers": [{"name": "dot", "shape": {"circle": [0, 0, 5], "fill": "#FF0000"}}]},
    "test.btn1": {"kind": "clip", "frames": 1, "layers": [{"name": "face", "shape": {"rect": [0, 0, 40, 40], "fill": "#FF0000"}}]},
    "test.btn2": {"kind": "clip", "frames": 2, "stops": [1, 2], "layers": [{"name": "face", "shape": {"rect": [0, 0, 40, 40], "fill": "#FF0000"}}]},
    "test.btn3": {"kind": "clip", "frames": 3, "stops": [1, 2, 3], "layers": [{"name": "face", "shape": {"rect": [0, 0, 40, 40], "fill": "#FF0000"}}]},
    "test.label": {"kind": "sprite", "children": [{"name": "_txt", "text": {"box": [0, 100, 300, 40], "size": 24, "text": ""}}]},
    "test.parts": {"kind": "sprite", "children": [
      {"name": "item1", "shape": {"rect": [0, 0, 5, 5], "fill": "#000000"}},
      {"name": "item2", "shape": {"rect": [0, 0, 5, 5], "fill": "#000000"}},
      {"name": "item3", "x": 10, "shape": {"rect": [0, 0, 5, 5], "fill": "#000000"}}]},
    "test.screen": {"kind": "sprite", "children": [{"name": "bg", "shape": {"rect": [0, 0, 100, 100], "fill": "#00FF00"}}]},
    "test.box": {"kind": "sprite", "children": [
      {"name": "bg", "shape": {"rect": [-50, -50, 100, 100], "fill": "#FFFFFF"}},
      {"name": "close_btn", "x": 40, "y": -40, "symbol": "test.btn3"}]}
  }})";
  rt::assets::Library::load(path.string());
  std::filesystem::remove(path);  // shapes only: nothing is read from beside it later
}

}  // namespace shelltest
