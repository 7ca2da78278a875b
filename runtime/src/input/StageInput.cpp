// Pointer and key input arriving at the stage from the host.
#include <vector>

#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"

namespace rt {

namespace {

// True when b is a itself or lies inside container a. A null b lies in nothing, so moving to or
// from empty space crosses every ancestor.
bool holds(DisplayObject* a, DisplayObject* b) {
  if (!b) return false;
  if (a == b) return true;
  auto* box = dynamic_cast<DisplayObjectContainer*>(a);
  return box && box->contains(b);
}

// o and its ancestors, innermost first, pinned.
std::vector<Ref<DisplayObject>> chain(DisplayObject* o) {
  std::vector<Ref<DisplayObject>> v;
  for (DisplayObject* p = o; p; p = p->parent()) v.emplace_back(p);
  return v;
}

}  // namespace

void Stage::dispatchMouse(DisplayObject* target, const char* type, DisplayObject* related, bool bubbles) {
  if (!target) return;
  // Keeps the target alive while its listeners run, since one of them may drop the last other
  // reference.
  Ref<DisplayObject> pin(target);
  target->dispatchEvent(make<MouseEvent>(type, bubbles, px_, py_, pressed_, related));
}

// Moves the hover to now. The roll events are sent without bubbling, and just to ancestors the
// pointer really left or entered: going from A to its sibling B inside box P sends ROLL_OUT to A
// and ROLL_OVER to B, while P gets neither because it holds both.
void Stage::updateOver(DisplayObject* now) {
  Ref<DisplayObject> old(overStage_ ? this : overTarget_.get());
  if (old.get() == now) return;
  Ref<DisplayObject> pinNow(now);
  // The new hover is stored before any event goes out, so a listener that causes another update
  // starts from it.
  overStage_ = now == this;
  overTarget_ = overStage_ ? nullptr : now;
  if (old && old->stage() == this) {
    dispatchMouse(old.get(), MouseEvent::MOUSE_OUT, now);
    for (auto& o : chain(old.get()))
      if (!holds(o.get(), now)) dispatchMouse(o.get(), MouseEvent::ROLL_OUT, now, false);
  }
  if (now && now->stage() == this) {
    // The out listeners may have taken either object off the stage, so both are checked again.
    DisplayObject* before = old && old->stage() == this ? old.get() : nullptr;
    dispatchMouse(now, MouseEvent::MOUSE_OVER, before);
    auto c = chain(now);
    // Outermost first, the reverse of the roll-out order.
    for (auto it = c.rbegin(); it != c.rend(); ++it)
      if (!holds(it->get(), before)) dispatchMouse(it->get(), MouseEvent::ROLL_OVER, before, false);
  }
}

void Stage::pointerDown(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  pressed_ = true;
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  downStage_ = t.get() == this;
  downTarget_ = downStage_ ? nullptr : t.get();
  auto* field = dynamic_cast<TextField*>(t.get());
  // Focus moves before MOUSE_DOWN goes out. A press on an input field focuses it, a press
  // elsewhere ends editing, and any other focus is left alone.
  if (field && field->type() == TextFieldType::Input) setFocus(field);
  else if (editingText()) setFocus(nullptr);
  dispatchMouse(t.get(), MouseEvent::MOUSE_DOWN);
}

void Stage::pointerMove(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  updateDrag();  // the dragged sprite is in place before anyone hears the move
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  dispatchMouse(t.get(), MouseEvent::MOUSE_MOVE);
}

void Stage::pointerUp(double x, double y) {
  Ref<Stage> self(this);
  px_ = x, py_ = y;
  pressed_ = false;
  Ref<DisplayObject> t(hitTarget(x, y));
  updateOver(t.get());
  // The remembered press is taken and cleared before MOUSE_UP goes out, so a new press begun by a
  // listener is not wiped afterwards.
  Ref<DisplayObject> down(downStage_ ? this : downTarget_.get());
  downTarget_ = nullptr;
  downStage_ = false;
  dispatchMouse(t.get(), MouseEvent::MOUSE_UP);
  // CLICK needs press and release on the same object, and that object still on this stage after
  // the MOUSE_UP listeners ran.
  if (down && down == t && t->stage() == this) dispatchMouse(t.get(), MouseEvent::CLICK);
}

bool Stage::keyDown(unsigned keyCode, unsigned charCode) {
  Ref<Stage> self(this);
  DisplayObject* f = focus_.get();
  // Keys go to the focused object while it is on this stage, otherwise to the stage itself.
  Ref<DisplayObject> t(f && f->stage() == this ? f : this);
  return t->dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_DOWN, keyCode, charCode));
}

bool Stage::keyUp(unsigned keyCode, unsigned charCode) {
  Ref<Stage> self(this);
  DisplayObject* f = focus_.get();
  Ref<DisplayObject> t(f && f->stage() == this ? f : this);
  return t->dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_UP, keyCode, charCode));
}

namespace {
TextField* inputField(DisplayObject* f, const Stage* stage) {
  auto* t = dynamic_cast<TextField*>(f);
  return t && t->type() == TextFieldType::Input && t->stage() == stage ? t : nullptr;
}
std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so C3 A9 counts as
  // one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

bool Stage::editingText() const { return inputField(focus_.get(), this) != nullptr; }

// Appends whole code points to the focused input field and returns false just when there is none.
// Control characters are dropped, and a maxChars of 0 or less sets no limit. With maxChars 5 and
// four characters present, "ab" adds only "a".
bool Stage::textInput(const std::string& utf8) {
  Ref<Stage> self(this);
  Ref<TextField> f(inputField(focus_.get(), this));
  if (!f) return false;
  std::string text = f->text();
  std::size_t have = codePoints(text);
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    if (f->maxChars() > 0 && have >= static_cast<std::size_t>(f->maxChars())) break;
    unsigned char c = utf8[i];
    if (c >= 0x20 && c != 0x7F) {
      text.append(utf8, i, n);
      ++have;
    }
    i += n;
  }
  if (text != f->text()) {
    f->setText(text);
    f->dispatchEvent(make<Event>(Event::CHANGE, true));
  }
  return true;
}

bool Stage::deleteBackward() {
  Ref<Stage> self(this);
  Ref<TextField> f(inputField(focus_.get(), this));
  if (!f) return false;
  std::string text = f->text();
  // An empty field still counts as handled, but sends no CHANGE.
  if (text.empty()) return true;
  // Steps back over continuation bytes to the lead byte: in 61 C3 A9, at goes from 2 to 1 and 61
  // stays.
  std::size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  text.erase(at);
  f->setText(text);
  f->dispatchEvent(make<Event>(Event::CHANGE, true));
  return true;
}

}  // namespace rt
