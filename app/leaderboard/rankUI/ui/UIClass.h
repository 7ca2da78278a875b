#pragma once
// A class of skin-wrapper views held as a value, for settings such as a list's
// item class: getObject hands out the object returned last to that class's
// pool, else a new one, built with the skin when one is given and the class
// takes one, otherwise with no argument.
#include <type_traits>

#include "leaderboard/rankUI/ui/UIBase.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"

namespace leaderboard::rankUI::ui {

class UIClass {
 public:
  UIClass() = default;

  template <class T>
  static UIClass of() {
    static_assert(std::is_base_of_v<UIBase, T>, "a skin-wrapper view");
    UIClass c;
    c.get_ = [](const Skin* skin) -> rt::Ref<UIBase> {
      using Pool = utils::poor::ObjectPool;
      if constexpr (std::is_constructible_v<T, const Skin&>) {
        if (skin) return Pool::getObject<T>(*skin);
      }
      if constexpr (std::is_default_constructible_v<T>) return Pool::getObject<T>();
      else return Pool::getObject<T>(Skin());
    };
    return c;
  }

  // None: no class set.
  explicit operator bool() const { return get_ != nullptr; }
  // Null when no class is set.
  rt::Ref<UIBase> getObject(const Skin* skin = nullptr) const { return get_ ? get_(skin) : rt::Ref<UIBase>(); }

 private:
  rt::Ref<UIBase> (*get_)(const Skin*) = nullptr;
};

}  // namespace leaderboard::rankUI::ui
