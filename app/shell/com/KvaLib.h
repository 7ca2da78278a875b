#pragma once
// Names the island map's music so that it is part of the linked assets.
namespace shell::com {

class KvaLib {
 public:
  static constexpr const char* SOUNDS[] = {"sound_b_bg1", "sound_b_bg2"};
  KvaLib() = default;
};

}  // namespace shell::com
