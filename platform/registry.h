// One registry table per component class: every field the scene may assign and every method a
// button, a delayed call or the runner may name. The scene loader, the delayed calls and the
// runner all go through it, so adding a field or a handler is one line in the class's table. The
// header is whole: the game links without the engine.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/types.h"

namespace platform {

enum class FieldKind {
  Int,
  Float,
  String,
  Object,
  Picture,
  Sound,
  IntList,
  ObjectList,
  PictureList,
  Image,        // an object's image element, usually looked up at start
  SoundPlayer,  // an object's sound player, usually looked up at start
  Handle,       // something the engine hands out (an ad object): readable, never assigned
};

std::string_view fieldKindName(FieldKind kind);

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Address of the field inside a component of the class; its type follows from `kind`.
  std::function<void*(Component&)> address;
  // For Handle fields: whether the handle holds anything.
  std::function<bool(Component&)> handleSet;
};

// A button handler is public and may be bound in the scene or called by the runner; a step is
// private to its class and runs only as a delayed call.
enum class MethodKind { Handler, Step };

struct MethodInfo {
  std::string name;
  MethodKind kind;
  std::function<void(Component&)> call;
};

template <class T>
struct FieldKindOf;
template <>
struct FieldKindOf<int> : std::integral_constant<FieldKind, FieldKind::Int> {};
template <>
struct FieldKindOf<float> : std::integral_constant<FieldKind, FieldKind::Float> {};
template <>
struct FieldKindOf<std::string> : std::integral_constant<FieldKind, FieldKind::String> {};
template <>
struct FieldKindOf<SceneObject*> : std::integral_constant<FieldKind, FieldKind::Object> {};
template <>
struct FieldKindOf<PictureRef> : std::integral_constant<FieldKind, FieldKind::Picture> {};
template <>
struct FieldKindOf<SoundRef> : std::integral_constant<FieldKind, FieldKind::Sound> {};
template <>
struct FieldKindOf<IntList> : std::integral_constant<FieldKind, FieldKind::IntList> {};
template <>
struct FieldKindOf<ObjectList> : std::integral_constant<FieldKind, FieldKind::ObjectList> {};
template <>
struct FieldKindOf<PictureList> : std::integral_constant<FieldKind, FieldKind::PictureList> {};
template <>
struct FieldKindOf<ImageElement*> : std::integral_constant<FieldKind, FieldKind::Image> {};
template <>
struct FieldKindOf<platform::SoundPlayer*>
    : std::integral_constant<FieldKind, FieldKind::SoundPlayer> {};

class ClassInfo {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ClassInfo(std::string name, Factory factory, std::vector<FieldInfo> fields,
            std::vector<MethodInfo> methods);

  const std::string& name() const { return name_; }
  std::unique_ptr<Component> create() const { return factory_(); }

  // In declaration order.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* field(std::string_view name) const;

  const std::vector<MethodInfo>& methods() const { return methods_; }
  // Index into methods(), or -1. A binary search over names: no allocation.
  int methodIndex(std::string_view name) const;

 private:
  std::string name_;
  Factory factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<int> byName_;  // method indices sorted by name
};

// Builds a class's table once:
//   static const ClassInfo info = ClassBuilder<fadein>("fadein")
//       .field("image", &fadein::image).field("time", &fadein::time).build();
template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name) : name_(std::move(name)) {}

  // `Owner` is C or a base of it, so that a shared base can declare fields for its classes.
  // Out of line, one copy per class and field type: a class lists its fields once, and inlining
  // every row of a long table would only make the game bigger to download.
  template <class T, class Owner>
  [[gnu::noinline]] ClassBuilder& field(std::string_view name, T Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    fields_.push_back({std::string(name), FieldKindOf<T>::value,
                       [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); },
                       nullptr});
    return *this;
  }

  // A field kept elsewhere than in a member of its own (a manager's progress values): `address`
  // finds the T it stands for in a component of the class.
  template <class T, class Address>
  [[gnu::noinline]] ClassBuilder& fieldAt(std::string_view name, Address address) {
    static_assert(std::is_invocable_r_v<T&, Address, C&>);
    fields_.push_back({std::string(name), FieldKindOf<T>::value,
                       [address](Component& c) -> void* {
                         T& target = address(static_cast<C&>(c));
                         return &target;
                       },
                       nullptr});
    return *this;
  }

  // A field the engine fills (an ad object); readable by the runner, never assigned by a scene.
  template <class T, class Owner>
  [[gnu::noinline]] ClassBuilder& handle(std::string_view name, T Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    fields_.push_back(
        {std::string(name), FieldKind::Handle,
         [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); },
         [member](Component& c) { return static_cast<bool>(static_cast<C&>(c).*member); }});
    return *this;
  }

  // A method the scene, a delayed call or the runner may name: a member function without
  // arguments, or any callable taking the component, such as a lambda that captures the table row
  // it serves (`[&row](ItemManager& m) { m.use(row); }`).
  template <class Action>
  ClassBuilder& handler(std::string_view name, Action action) {
    return add(name, MethodKind::Handler, std::move(action));
  }
  template <class Action>
  ClassBuilder& step(std::string_view name, Action action) {
    return add(name, MethodKind::Step, std::move(action));
  }

  ClassInfo build() {
    return ClassInfo(
        std::move(name_), [] { return std::unique_ptr<Component>(new C()); }, std::move(fields_),
        std::move(methods_));
  }

 private:
  template <class Action>
  [[gnu::noinline]] ClassBuilder& add(std::string_view name, MethodKind kind, Action action) {
    static_assert(std::is_invocable_v<const Action&, C&>, "a method runs on the component");
    methods_.push_back({std::string(name), kind, [action = std::move(action)](Component& c) {
                          std::invoke(action, static_cast<C&>(c));
                        }});
    return *this;
  }

  std::string name_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

// ---- The tables' shared lookups ----

inline std::string_view fieldKindName(FieldKind kind) {
  static constexpr std::string_view kNames[] = {
      "integer",      "float",       "string",       "object",        "picture",      "sound",
      "integer list", "object list", "picture list", "image element", "sound player", "handle"};
  return kNames[static_cast<int>(kind)];
}

namespace registry_detail {
// A class that names a field or method twice is a programming error in its table and stops the
// program at once, before any scene can rely on either entry.
[[noreturn]] inline void refuseDuplicate(const std::string& className, const std::string& name) {
  std::fprintf(stderr, "REGISTRY: class %s names '%s' twice\n", className.c_str(), name.c_str());
  std::abort();
}
}  // namespace registry_detail

inline ClassInfo::ClassInfo(std::string name, Factory factory, std::vector<FieldInfo> fields,
                            std::vector<MethodInfo> methods)
    : name_(std::move(name)),
      factory_(factory),
      fields_(std::move(fields)),
      methods_(std::move(methods)) {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (fields_[i].name == fields_[j].name)
        registry_detail::refuseDuplicate(name_, fields_[i].name);
  byName_.resize(methods_.size());
  for (std::size_t i = 0; i < methods_.size(); ++i) byName_[i] = static_cast<int>(i);
  std::sort(byName_.begin(), byName_.end(),
            [this](int a, int b) { return methods_[a].name < methods_[b].name; });
  for (std::size_t i = 1; i < byName_.size(); ++i)
    if (methods_[byName_[i]].name == methods_[byName_[i - 1]].name)
      registry_detail::refuseDuplicate(name_, methods_[byName_[i]].name);
}

inline const FieldInfo* ClassInfo::field(std::string_view name) const {
  for (const FieldInfo& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

inline int ClassInfo::methodIndex(std::string_view name) const {
  auto it = std::lower_bound(
      byName_.begin(), byName_.end(), name,
      [this](int i, std::string_view n) { return std::string_view(methods_[i].name) < n; });
  if (it == byName_.end() || methods_[*it].name != name) return -1;
  return *it;
}

}  // namespace platform
