#pragma once
// The skin table: which linked skin each screen and box class shows, and
// which cache (screens or boxes) holds it. Made on first use, after the
// screen class is chosen, so the map's skin follows the screen class.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "rt/core/Value.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::manager {

class LoadUIManager {
 public:
  using Class = qrm::myTools::pools::Class;
  using Hand = std::function<void(const rt::Value& data)>;
  struct Binding {
    std::string skin;
    std::string kind;  // "ui" or "box"
  };

  static LoadUIManager& I();
  static void destory();

  // For a bound class, makes sure its cache holds an instance, then rHand(data);
  // otherwise logs "没有绑定界面：" and the class, then fHand(data).
  void showUI(const Class& cls, Hand rHand = nullptr, Hand fHand = nullptr, const rt::Value& data = {});
  const Binding* binding(const Class& cls) const;
  void bind(const Class& cls, Binding b) { table_[cls.type()] = std::move(b); }

 private:
  LoadUIManager();
  std::map<std::type_index, Binding> table_;
};

}  // namespace shell::com::manager
