/*
 * Builds the same mixed scene of shapes, text and emoji on each run, as plain data to be drawn.
 * Six top clips hold two clips each, and each clip holds 25 objects, 300 in all. The running index
 * decides an object's kind and colour, while a generator with a fixed seed supplies places, sizes
 * and turns.
 */
#include "BenchScene.h"

#include <random>

namespace bench {

namespace {
const std::uint32_t kFills[] = {0xFF8A3D, 0x4CB5F5, 0x43C463, 0xF25C54, 0x9BD770, 0xF6E3A1,
                                0x7E57C2, 0x26A69A, 0xEC407A, 0xFFA726, 0x5C6BC0, 0x29B6F6};
const char* const kWords[] = {"小猪 pig",   "鱼 fish 12", "飞机 plane",  "苹果 apple",
                              "学习 learn", "你好 Hello", "书 book 3+4", "跳舞 dance"};
const char* const kEmoji[] = {"🐷", "🐟", "🎲", "🐱", "🦴", "🔍", "📜", "🫧", "🐶", "🧱"};

// Takes each channel to three fifths, rounded down: 0xFF8A3D becomes 0x995224.
std::uint32_t darker(std::uint32_t c) {
  auto ch = [&](int s) { return ((c >> s) & 0xFF) * 3 / 5; };
  return ch(16) << 16 | ch(8) << 8 | ch(0);
}
}  // namespace

int Scene::leafCount() const {
  int n = 0;
  for (auto& t : tops)
    for (auto& c : t.clips) n += int(c.leaves.size());
  return n;
}

Scene makeScene() {
  std::mt19937 rng(7);
  // All draws share one generator, so adding, dropping or moving a call changes every value drawn
  // after it.
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  Scene s;
  // 3 x 2 top clips, two clips each, 25 objects per clip.
  int index = 0, texts = 0, emoji = 0;
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 3; ++tx) {
      TopClip top;
      top.x = tx * 340 + 10;
      top.y = ty * 380 + 10;
      for (int ci = 0; ci < 2; ++ci) {
        Clip clip;
        clip.x = ci * 160;
        clip.y = 10;
        for (int k = 0; k < 25; ++k, ++index) {
          Leaf l;
          l.x = uni(0, 150);
          l.y = uni(0, 300);
          // Of each 15 objects, those with remainders 7 and 11 become text and the one with
          // remainder 3 an emoji. Over 300 objects that makes 20 rounds, hence 40 and 20.
          if (index % 15 == 7 && texts < 40) {
            // two text fields in every 15 objects: 40 in all
            l.kind = Leaf::Text;
          } else if (index % 15 == 11 && texts < 40) {
            l.kind = Leaf::Text;
          } else if (index % 15 == 3 && emoji < 20) {
            l.kind = Leaf::Emoji;
          } else {
            l.kind = Leaf::Kind(index % 5);
          }
          if (l.kind == Leaf::Text) {
            ++texts;
            l.text = kWords[index % 8];
            l.size = 20 + index % 3 * 4;
            l.fill = 0x3A2E2A;
          } else if (l.kind == Leaf::Emoji) {
            ++emoji;
            // The counter has already gone up, so the first emoji is entry 1 and entry 0 comes
            // with the tenth.
            l.text = kEmoji[emoji % 10];
            l.size = 32 + index % 4 * 8;
          } else {
            l.w = uni(30, 120);
            l.h = l.kind == Leaf::Circle ? l.w : uni(30, 120);
            l.fill = kFills[index % 12];
            l.line = darker(l.fill);
            if (index % 10 == 5) l.rotation = uni(-60, 60);
            // One draw sets both scales, so the object keeps its proportions.
            if (index % 3 == 1) l.scaleX = l.scaleY = uni(0.6, 1.4);
          }
          clip.leaves.push_back(l);
        }
        top.clips.push_back(clip);
      }
      s.tops.push_back(top);
    }
  // Fill the text quota exactly: 300 objects, 40 text fields, 20 emoji.
  for (auto& t : s.tops)
    for (auto& c : t.clips)
      for (auto& l : c.leaves)
        if (texts < 40 && l.kind <= Leaf::Blob && l.rotation == 0 && l.scaleX == 1) {
          l.kind = Leaf::Text;
          l.text = kWords[texts % 8];
          l.size = 24;
          l.fill = 0x3A2E2A;
          ++texts;
        }
  // The clips were added row by row, so index 1 is the middle of the upper row and index 4 the
  // middle of the lower one.
  s.tops[1].clips[0].masked = true;
  s.tops[1].clips[0].maskX = 150;
  s.tops[1].clips[0].maskY = 170;
  s.tops[1].clips[0].maskR = 140;
  // Only the first shape found gets the glow; text and emoji are passed over.
  for (auto& l : s.tops[4].clips[1].leaves)
    if (l.kind <= Leaf::Blob) {
      l.glow = true;
      break;
    }
  return s;
}

}  // namespace bench
