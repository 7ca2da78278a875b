#pragma once
// One event of the race: its cut-scene clip, caption, kind and count.
#include <string>

namespace games::hoddrim::vo {

struct MovieVO {
  static constexpr int TYPE_GO = 1;
  static constexpr int TYPE_BACK = 2;
  static constexpr int TYPE_STOP = 3;

  MovieVO(std::string url = "", std::string msg = "", int type = 0, int count = 0)
      : url(std::move(url)), msg(std::move(msg)), type(type), count(count) {}

  std::string url;
  std::string msg;
  int type;
  // Cells to move, or turns to sit out.
  int count;

  bool operator==(const MovieVO&) const = default;
};

}  // namespace games::hoddrim::vo
