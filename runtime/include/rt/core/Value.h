#pragma once
// An untyped value for payloads that carry "anything": none, truth values,
// numbers, text, lists, object maps, callbacks and runtime objects.
// Lists, maps and callbacks are shared on copy (reference semantics), so a
// value handed on arrives unchanged and a list filled by one side is seen by
// the other.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace rt {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using Callback = std::function<void(const Value&)>;

class Value {
 public:
  enum class Type { None, Bool, Int, Double, String, List, Map, Callback, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : type_(Type::Bool), i_(b ? 1 : 0) {}
  Value(int v) : type_(Type::Int), i_(v) {}
  Value(unsigned v) : type_(Type::Int), i_(v) {}
  Value(long v) : type_(Type::Int), i_(v) {}
  Value(long long v) : type_(Type::Int), i_(v) {}
  Value(unsigned long v) : type_(Type::Int), i_(static_cast<std::int64_t>(v)) {}
  Value(double v) : type_(Type::Double), d_(v) {}
  Value(const char* s) : type_(Type::String), s_(std::make_shared<std::string>(s ? s : "")) {}
  Value(std::string s) : type_(Type::String), s_(std::make_shared<std::string>(std::move(s))) {}
  Value(ValueList l) : type_(Type::List), l_(std::make_shared<ValueList>(std::move(l))) {}
  Value(ValueMap m) : type_(Type::Map), m_(std::make_shared<ValueMap>(std::move(m))) {}
  Value(Callback f);
  // A callback without arguments.
  static Value function(std::function<void()> f);
  Value(Object* o);
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Value(const Ref<T>& r) : Value(static_cast<Object*>(r.get())) {}

  static Value list(std::initializer_list<Value> items = {}) { return Value(ValueList(items)); }
  static Value map() { return Value(ValueMap{}); }

  Type type() const { return type_; }
  bool isNone() const { return type_ == Type::None; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Int || type_ == Type::Double; }
  bool isInt() const { return type_ == Type::Int; }
  bool isString() const { return type_ == Type::String; }
  bool isList() const { return type_ == Type::List; }
  bool isMap() const { return type_ == Type::Map; }
  bool isCallback() const { return type_ == Type::Callback; }
  bool isObject() const { return type_ == Type::Object; }

  // "Set": neither none, false, zero (or NaN), empty text nor a null object.
  bool isSet() const;
  explicit operator bool() const { return isSet(); }

  bool toBool() const { return isSet(); }
  // Numbers as such, truth values as 0/1, text parsed (0 when it is no number).
  double toNumber() const;
  // Whole part towards zero.
  std::int64_t toInt() const;
  // Text form: "null", "true"/"false", numbers without a trailing ".0",
  // lists joined by ",", "[object Object]" for maps and objects.
  std::string toText() const;
  const std::string& str() const;  // the text, or "" when not a text

  // The list or map (created on first use when this value is none).
  ValueList& asList();
  const ValueList& asList() const;
  ValueMap& asMap();
  const ValueMap& asMap() const;
  std::size_t size() const;  // list length or map size
  // Element i of a list (none when out of range or not a list).
  const Value& operator[](std::size_t i) const;
  const Value& operator[](int i) const { return (*this)[static_cast<std::size_t>(i < 0 ? -1 : i)]; }
  // Field of a map (none when missing or not a map).
  const Value& operator[](const std::string& key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
  bool has(const std::string& key) const;
  void set(const std::string& key, Value v);
  void push(Value v);

  // Calls a callback (with arg, or none); does nothing for other values.
  void call(const Value& arg) const;
  void call() const;
  const Callback* callback() const { return f_.get(); }

  Object* object() const { return o_.get(); }
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(o_.get());
  }
  template <class T>
  Ref<T> ref() const {
    return Ref<T>(as<T>());
  }

  // Identity for objects, lists, maps and callbacks; value for numbers
  // (an int and an equal double are equal), truth values and texts.
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }
  // Equal text forms: 3 and "3" are the same key.
  bool sameText(const Value& o) const { return toText() == o.toText(); }

 private:
  Type type_ = Type::None;
  std::int64_t i_ = 0;
  double d_ = 0;
  std::shared_ptr<std::string> s_;
  std::shared_ptr<ValueList> l_;
  std::shared_ptr<ValueMap> m_;
  std::shared_ptr<Callback> f_;
  Ref<Object> o_;
};

}  // namespace rt
