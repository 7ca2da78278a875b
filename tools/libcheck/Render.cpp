/*
 * Draws a display symbol to PNG files: one of its first frame and one for each labelled frame.
 * renderSymbol moves the clip to a frame, writeFrame measures and draws it there, and only files
 * really written are returned.
 */
#include "Render.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "rt/assets/Library.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"

namespace libcheck {

namespace {

constexpr int kPad = 8;  // room for glows and strokes
constexpr int kMaxSide = 4096;

bool writeFrame(rt::MovieClip& clip, const std::string& file) {
  rt::Rectangle b = clip.getBounds(&clip);
  // A frame that shows nothing still gets a small picture, made from a 1 by 1 box plus the
  // padding.
  if (b.isEmpty()) b = {0, 0, 1, 1};
  // A width of 100.2 becomes 101 + 16 = 117. Anything beyond kMaxSide is cut off, not scaled down.
  int w = std::min(kMaxSide, int(std::ceil(b.width)) + 2 * kPad);
  int h = std::min(kMaxSide, int(std::ceil(b.height)) + 2 * kPad);
  auto bmp = rt::make<rt::BitmapData>(w, h, true, 0x00000000);
  // Moves the top left of the bounds to the padding. floor keeps the shift in whole pixels: with
  // b.x at -20.5 it is 28, and the left edge lands on 7.5.
  rt::Matrix m{1, 0, 0, 1, std::floor(kPad - b.x), std::floor(kPad - b.y)};
  bmp->draw(clip, &m, true);
  if (!bmp->writePng(file)) {
    std::fprintf(stderr, "libcheck: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

// Symbol and label names become part of a file name, where these characters would mean a folder or
// a drive.
std::string safe(std::string s) {
  for (char& c : s)
    if (c == '/' || c == '\\' || c == ':') c = '_';
  return s;
}

}  // namespace

std::vector<std::string> renderSymbol(const std::string& name, const std::string& dir) {
  std::vector<std::string> files;
  rt::Ref<rt::MovieClip> clip = rt::assets::Library::createClip(name);
  if (!clip) {
    std::fprintf(stderr, "libcheck: no display symbol %s\n", name.c_str());
    return files;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string base = (std::filesystem::path(dir) / safe(name)).string();
  clip->gotoAndStop(1);
  if (writeFrame(*clip, base + ".png")) files.push_back(base + ".png");
  for (const rt::FrameLabel& l : clip->currentLabels()) {
    clip->gotoAndStop(l.frame);
    std::string f = base + "@" + safe(l.name) + ".png";
    if (writeFrame(*clip, f)) files.push_back(f);
  }
  return files;
}

}  // namespace libcheck
