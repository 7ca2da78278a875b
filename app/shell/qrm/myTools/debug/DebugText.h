#pragma once
// The on-screen debug log: the last 20 lines over a white backdrop. Inert
// until create(), which the entry calls in debug mode only.
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/TextField.h"

namespace shell::qrm::myTools::debug {

class DebugText {
 public:
  static constexpr std::size_t MAX_LINES = 20;
  static DebugText& I();
  ~DebugText() { reset(); }

  void create(rt::DisplayObjectContainer* layer, double scale = 1);
  void setScale(double n);
  // One line of the values' texts joined by blanks; null prints "null".
  template <class... T>
  void print(const T&... values) {
    printTexts({text(values)...});
  }
  void printLine(const std::string& sign = "+", int len = 20);
  void printTexts(const std::vector<std::string>& texts);

  bool created() const { return layer_ != nullptr; }
  const std::deque<std::string>& lines() const { return lines_; }
  rt::Sprite* backdrop() const { return backdrop_.get(); }
  rt::TextField* field() const { return field_.get(); }
  // Tests: back to the inert state.
  void reset();

  static std::string text(std::nullptr_t) { return "null"; }
  static std::string text(const std::string& s) { return s; }
  static std::string text(const char* s) { return s ? s : "null"; }
  static std::string text(bool b) { return b ? "true" : "false"; }
  template <class N>
  requires std::is_arithmetic_v<N>
  static std::string text(N n) {
    if constexpr (std::is_floating_point_v<N>) {
      if (n == static_cast<double>(static_cast<long long>(n))) return std::to_string(static_cast<long long>(n));
      std::string s = std::to_string(n);
      while (!s.empty() && s.back() == '0') s.pop_back();
      return s;
    } else {
      return std::to_string(n);
    }
  }

 private:
  void onBackdropClick(rt::Event& e);
  void refresh();
  rt::DisplayObjectContainer* layer_ = nullptr;
  rt::Ref<rt::Sprite> backdrop_;
  rt::Ref<rt::TextField> field_;
  std::deque<std::string> lines_;
};

}  // namespace shell::qrm::myTools::debug
