#include "rt/core/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
const Value& noneValue() {
  static const Value* v = new Value();
  return *v;
}
const ValueList& emptyList() {
  static const ValueList* l = new ValueList();
  return *l;
}
const ValueMap& emptyMap() {
  static const ValueMap* m = new ValueMap();
  return *m;
}
std::string numberText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}
}  // namespace

Value::Value(Callback f) {
  if (f) {
    type_ = Type::Callback;
    f_ = std::make_shared<Callback>(std::move(f));
  }
}

Value Value::function(std::function<void()> f) {
  if (!f) return Value();
  return Value(Callback([f = std::move(f)](const Value&) { f(); }));
}

Value::Value(Object* o) {
  if (o) {
    type_ = Type::Object;
    o_ = Ref<Object>(o);
  }
}

bool Value::isSet() const {
  switch (type_) {
    case Type::None: return false;
    case Type::Bool:
    case Type::Int: return i_ != 0;
    case Type::Double: return d_ != 0 && !std::isnan(d_);
    case Type::String: return !s_->empty();
    case Type::Object: return o_.get() != nullptr;
    default: return true;
  }
}

double Value::toNumber() const {
  switch (type_) {
    case Type::Bool:
    case Type::Int: return static_cast<double>(i_);
    case Type::Double: return d_;
    case Type::String: {
      const char* b = s_->c_str();
      char* e = nullptr;
      double d = std::strtod(b, &e);
      return e == b ? 0 : d;
    }
    default: return 0;
  }
}

std::int64_t Value::toInt() const {
  if (type_ == Type::Int || type_ == Type::Bool) return i_;
  double d = toNumber();
  if (!std::isfinite(d)) return 0;
  return static_cast<std::int64_t>(d);
}

std::string Value::toText() const {
  switch (type_) {
    case Type::None: return "null";
    case Type::Bool: return i_ ? "true" : "false";
    case Type::Int: return std::to_string(i_);
    case Type::Double: return numberText(d_);
    case Type::String: return *s_;
    case Type::List: {
      std::string out;
      for (std::size_t i = 0; i < l_->size(); ++i) {
        if (i) out += ",";
        const Value& e = (*l_)[i];
        if (!e.isNone()) out += e.toText();
      }
      return out;
    }
    case Type::Callback: return "function Function() {}";
    default: return "[object Object]";
  }
}

const std::string& Value::str() const {
  static const std::string* empty = new std::string();
  return type_ == Type::String ? *s_ : *empty;
}

ValueList& Value::asList() {
  if (type_ == Type::None) {
    type_ = Type::List;
    l_ = std::make_shared<ValueList>();
  }
  if (type_ != Type::List) {
    static ValueList* scratch = new ValueList();
    scratch->clear();
    return *scratch;
  }
  return *l_;
}

const ValueList& Value::asList() const { return type_ == Type::List ? *l_ : emptyList(); }

ValueMap& Value::asMap() {
  if (type_ == Type::None) {
    type_ = Type::Map;
    m_ = std::make_shared<ValueMap>();
  }
  if (type_ != Type::Map) {
    static ValueMap* scratch = new ValueMap();
    scratch->clear();
    return *scratch;
  }
  return *m_;
}

const ValueMap& Value::asMap() const { return type_ == Type::Map ? *m_ : emptyMap(); }

std::size_t Value::size() const {
  if (type_ == Type::List) return l_->size();
  if (type_ == Type::Map) return m_->size();
  return 0;
}

const Value& Value::operator[](std::size_t i) const {
  if (type_ != Type::List || i >= l_->size()) return noneValue();
  return (*l_)[i];
}

const Value& Value::operator[](const std::string& key) const {
  if (type_ != Type::Map) return noneValue();
  auto it = m_->find(key);
  return it == m_->end() ? noneValue() : it->second;
}

bool Value::has(const std::string& key) const { return type_ == Type::Map && m_->count(key); }

void Value::set(const std::string& key, Value v) { asMap()[key] = std::move(v); }

void Value::push(Value v) { asList().push_back(std::move(v)); }

void Value::call() const { call(noneValue()); }

void Value::call(const Value& arg) const {
  if (type_ != Type::Callback || !f_) return;
  // Keep the function alive while it runs, even if the value is reassigned.
  std::shared_ptr<Callback> keep = f_;
  (*keep)(arg);
}

bool Value::operator==(const Value& o) const {
  if (isNumber() && o.isNumber()) {
    if (type_ == Type::Int && o.type_ == Type::Int) return i_ == o.i_;
    return toNumber() == o.toNumber();
  }
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::None: return true;
    case Type::Bool: return i_ == o.i_;
    case Type::String: return *s_ == *o.s_;
    case Type::List: return l_ == o.l_;
    case Type::Map: return m_ == o.m_;
    case Type::Callback: return f_ == o.f_;
    case Type::Object: return o_.get() == o.o_.get();
    default: return false;
  }
}

}  // namespace rt
