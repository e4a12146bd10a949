// The echoing code panel: which press the lock took, the row of marks, and when it clears.
#include "game/feedback/code_echo.h"

#include <algorithm>

namespace game {

const platform::ClassInfo& CodeEcho::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<CodeEcho>("CodeEcho")
                                              .field("buttons", &CodeEcho::buttons)
                                              .field("window", &CodeEcho::window)
                                              .field("idle", &CodeEcho::idle)
                                              .field("marks", &CodeEcho::marks)
                                              .field("symbols", &CodeEcho::symbols)
                                              .field("length", &CodeEcho::length)
                                              .field("codeFrom", &CodeEcho::codeFrom)
                                              .field("viewFrom", &CodeEcho::viewFrom)
                                              .field("view", &CodeEcho::view)
                                              .field("entered", &CodeEcho::entered)
                                              .field("codeAfter", &CodeEcho::codeAfter)
                                              .build();
  return info;
}

namespace {

// The address of a manager's field of that name and kind, looked up once; nullptr if the object,
// its manager (the component of its own name) or the field is missing.
template <class T>
const T* fieldOf(platform::SceneObject* holder, std::string_view name, platform::FieldKind kind) {
  platform::Component* manager = holder ? holder->component(holder->name()) : nullptr;
  const platform::FieldInfo* field = manager ? manager->classInfo().field(name) : nullptr;
  return field && field->kind == kind ? static_cast<const T*>(field->address(*manager)) : nullptr;
}

}  // namespace

void CodeEcho::start() {
  length = std::clamp(length, 0, static_cast<int>(kMaxMarks));
  code_ = fieldOf<int>(codeFrom, "buttonNo", platform::FieldKind::Int);
  wallNo_ = fieldOf<std::string>(viewFrom, "wallNo", platform::FieldKind::String);
  show();
}

bool CodeEcho::windowIdle() const {
  return window && window->image() && window->image()->picture() == idle;
}

void CodeEcho::buttonTapping(platform::SceneObject&) { idleBefore_ = windowIdle(); }

void CodeEcho::buttonTapped(platform::SceneObject& button) {
  // The lock takes a press only while its window is idle, and then shows the button pressed.
  if (!idleBefore_ || windowIdle()) return;
  for (int b = 0; b < 2; ++b)
    if (buttons[static_cast<std::size_t>(b)] == &button) enter(b + 1);
}

void CodeEcho::update() {
  if (count() == 0) return;
  const bool codeMoved = code_ && *code_ != codeAfter;
  const bool left = wallNo_ && *wallNo_ != view;
  if (codeMoved || left) clear();
}

int CodeEcho::count() const {
  int n = 0;
  while (n < length && entered[static_cast<std::size_t>(n)] != 0) ++n;
  return n;
}

void CodeEcho::enter(int button) {
  if (length == 0) return;
  int n = count();
  if (n == length) {  // full: the oldest goes
    for (int i = 1; i < length; ++i)
      entered.set(static_cast<std::size_t>(i - 1), entered[static_cast<std::size_t>(i)]);
    n = length - 1;
  }
  entered.set(static_cast<std::size_t>(n), button);
  codeAfter = code_ ? *code_ : 0;
  show();
}

void CodeEcho::clear() {
  for (std::size_t i = 0; i < entered.size(); ++i) entered.set(i, 0);
  show();
}

void CodeEcho::show() {
  for (int i = 0; i < length; ++i) {
    platform::SceneObject* mark = marks[static_cast<std::size_t>(i)];
    if (!mark) continue;
    const int button = entered[static_cast<std::size_t>(i)];
    mark->setActive(button != 0);
    if (button != 0 && mark->image())
      mark->image()->setPicture(symbols[static_cast<std::size_t>(button - 1)]);
  }
}

}  // namespace game
