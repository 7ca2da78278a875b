#pragma once
// The game's frame ticker: calls its handlers once per frame while running.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "rt/core/Object.h"
#include "rt/events/Event.h"

namespace rt {
class EventDispatcher;
}

namespace framework::utils {

class Process : public rt::Object {
 public:
  // A handler's identity: the object and member function, or a plain key.
  struct Key {
    const void* obj = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key& o) const { return obj == o.obj && method == o.method; }
  };

  static rt::Ref<Process> I();
  // Stops the ticker, detaches it and forgets it.
  static void destory();
  // The ticker if it exists; never creates one.
  static Process* peek();

  bool running = false;

  void start();
  void stop();

  // Member-function handlers; the object is kept alive while registered.
  template <class C>
  void addHandler(C* obj, void (C::*m)()) {
    rt::Ref<rt::Object> pin;
    if constexpr (std::is_base_of_v<rt::Object, C>) pin = rt::Ref<rt::Object>(obj);
    add(
        keyOf(obj, m), [obj, m] { (obj->*m)(); }, std::move(pin));
  }
  template <class C>
  void removeHandler(C* obj, void (C::*m)()) {
    remove(keyOf(obj, m));
  }
  // A plain function under a key of the caller's choosing.
  void addHandler(const void* key, std::function<void()> fn, rt::Ref<rt::Object> pin = nullptr);
  void removeHandler(const void* key);
  std::size_t handlerCount() const;

  Process();
  ~Process() override;

 private:
  struct Entry {
    Key key;
    std::function<void()> fn;
    rt::Ref<rt::Object> pin;
    bool removed = false;
  };
  template <class C>
  static Key keyOf(C* obj, void (C::*m)()) {
    Key k;
    k.obj = obj;
    static_assert(sizeof(m) <= sizeof(k.method));
    std::memcpy(k.method.data(), &m, sizeof(m));
    return k;
  }
  void add(const Key& k, std::function<void()> fn, rt::Ref<rt::Object> pin);
  void remove(const Key& k);
  void tick(rt::Event&);
  void detach();

  std::vector<std::shared_ptr<Entry>> handlers_;
  rt::Ref<rt::EventDispatcher> source_;
  bool attached_ = false;
};

}  // namespace framework::utils
