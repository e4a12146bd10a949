// Field values as data, for the scene loader and the runner.
#include "engine/field_values.h"

#include "engine/json_text.h"
#include "engine/number_text.h"

namespace engine {

using nlohmann::json;
using platform::FieldInfo;
using platform::FieldKind;

namespace {

// Converts between JSON values or plain text and the typed storage behind a registered field. The
// public functions take the field's address from its FieldInfo, switch on its kind and hand the
// untyped pointer to a template for the matching C++ type. On the way in, the overloads of `read`
// parse one element into a local, and only a successful result is stored; on the way out, the
// overloads of `text` format one element. Errors come back as text without the field's name, for
// callers such as setPath to put in front, and an empty string means success.
std::string describe(const json& value) {
  std::string text = value.dump();
  // A dump of 40 bytes stays whole; one of 41 is cut to 37 plus three dots, so the quoted value
  // never takes more than 40.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string expected(std::string_view what, const json& value) {
  return "expects " + std::string(what) + ", got " + describe(value);
}

// Each `read` turns one JSON value into one element of a field's type, or says why it can't.
std::string read(const json& v, const NameResolver&, int& out) {
  // The type is checked before the range, so that 2.5 gets a different message from an integer too
  // large for int. A JSON 2.0 counts as a float and is refused here too.
  if (!v.is_number_integer()) return expected("an integer", v);
  if (!jsonInt(v, out)) return expected("an integer in range", v);
  return "";
}

std::string read(const json& v, const NameResolver&, float& out) {
  if (!v.is_number()) return expected("a number", v);
  if (!jsonFloat(v, out)) return expected("a number in range", v);
  return "";
}

std::string read(const json& v, const NameResolver&, std::string& out) {
  if (!v.is_string()) return expected("a string", v);
  out = v.get<std::string>();
  return "";
}

// Shared by the reference kinds: null clears the reference, a string is looked up through `find`,
// anything else is a type error. `find` reports a miss by a null result, so `Ref` must accept
// nullptr and be testable as a bool. `out` is written only for null or a hit.
template <class Ref, class Find>
std::string readName(const json& v, std::string_view what, Find&& find, Ref& out) {
  if (v.is_null()) {
    out = nullptr;
    return "";
  }
  if (!v.is_string()) return expected(std::string(what) + " name", v);
  const std::string& name = v.get_ref<const std::string&>();
  Ref found = find(name);
  if (!found) return "no " + std::string(what) + " named '" + name + "'";
  out = found;
  return "";
}

std::string read(const json& v, const NameResolver& names, platform::SceneObject*& out) {
  return readName(
      v, "object", [&](const std::string& n) -> platform::SceneObject* { return names.object(n); },
      out);
}

// The table pointer is used as soon as a string arrives, so a resolver for picture fields needs
// `pictures` set; its default is null. The same goes for `sounds` below.
std::string read(const json& v, const NameResolver& names, platform::PictureRef& out) {
  return readName(
      v, "picture",
      [&](const std::string& n) -> platform::PictureRef { return names.pictures->find(n); }, out);
}

std::string read(const json& v, const NameResolver& names, platform::SoundRef& out) {
  return readName(
      v, "sound", [&](const std::string& n) -> platform::SoundRef { return names.sounds->find(n); },
      out);
}

// A field holding a part of an object (its image, its sound player) names the object; one
// without that part is refused like an unknown name.
template <class Part>
std::string readPartOf(const json& v, const NameResolver& names, std::string_view what,
                       Part* (Object::*part)(), Part*& out) {
  return readName(
      v, what,
      [&](const std::string& n) -> Part* {
        Object* o = names.object(n);
        // The object is tested before the getter is called through the member pointer. A miss of
        // either sort reads like "no object with an image named 'Board'".
        return o ? (o->*part)() : nullptr;
      },
      out);
}

std::string read(const json& v, const NameResolver& names, platform::ImageElement*& out) {
  return readPartOf(v, names, "object with an image", &Object::image, out);
}

std::string read(const json& v, const NameResolver& names, platform::SoundPlayer*& out) {
  return readPartOf(v, names, "object with a sound player", &Object::soundPlayer, out);
}

// Parses into a local first, so a refused value leaves the field as it was. The cast needs
// `address` to point at a real T, which cannot be checked here.
template <class T>
std::string assignScalar(void* address, const json& value, const NameResolver& names) {
  T parsed{};
  std::string error = read(value, names, parsed);
  if (error.empty()) *static_cast<T*>(address) = std::move(parsed);
  return error;
}

// The list keeps its size, and a shorter JSON list sets only the leading entries: [7] given to a
// field holding [1, 2, 3] leaves [7, 2, 3], and [] changes nothing.
template <class T>
std::string assignList(void* address, const json& value, const NameResolver& names) {
  auto& list = *static_cast<platform::FixedList<T>*>(address);
  if (!value.is_array()) return expected("a list", value);
  if (value.size() > list.size())
    return "has " + std::to_string(list.size()) + " entries, the scene gives " +
           std::to_string(value.size());
  // Starting from the current contents keeps the entries that the JSON does not reach. The field
  // is set only after the last value has been read, so a bad entry 2 does not leave entries 0 and
  // 1 changed.
  platform::FixedList<T> parsed = list;
  for (std::size_t i = 0; i < value.size(); ++i) {
    T element{};
    std::string error = read(value[i], names, element);
    // Stops at the first bad value and puts its position, counted from 0, in front: "entry 1
    // expects an integer, got null".
    if (!error.empty()) return "entry " + std::to_string(i) + " " + error;
    parsed.set(i, element);
  }
  list = parsed;
  return "";
}

// The index is checked before the value, so when both are bad the index is reported. With three
// entries, 2 is the last index accepted.
template <class T>
std::string assignListEntry(void* address, std::size_t index, const json& value,
                            const NameResolver& names) {
  auto& list = *static_cast<platform::FixedList<T>*>(address);
  if (index >= list.size())
    return "has " + std::to_string(list.size()) + " entries, no entry " + std::to_string(index);
  T element{};
  std::string error = read(value, names, element);
  if (error.empty()) list.set(index, element);
  return error;
}

// One overload per element type lets the templates below format any of them. The "-" for a null
// reference is what toJson in inspect.cpp turns back into null.
std::string text(int v) { return std::to_string(v); }
std::string text(float v) { return formatFloat(v); }
std::string text(const std::string& v) { return v; }
std::string text(const platform::SceneObject* o) { return o ? std::string(o->name()) : "-"; }
std::string text(platform::PictureRef p) { return p ? p->name() : "-"; }
std::string text(platform::SoundRef s) { return s ? s->name() : "-"; }

// The separator goes before each element but the first, so an empty list gives "[]". Names are
// written without quotes, so a list of references does not in general read back as JSON.
template <class T>
std::string listText(void* address) {
  const auto& list = *static_cast<const platform::FixedList<T>*>(address);
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ", ";
    out += text(list[i]);
  }
  return out + "]";
}

// `out` is left untouched when the index is past the end; getPath turns the false into its own
// message.
template <class T>
bool entryText(void* address, std::size_t index, std::string& out) {
  const auto& list = *static_cast<const platform::FixedList<T>*>(address);
  if (index >= list.size()) return false;
  out = text(list[index]);
  return true;
}

}  // namespace

// Decides whether a path may carry an [index]. A new list kind has to be added here, in the
// switches below and in elementKind, or its entries cannot be reached.
bool isListKind(FieldKind kind) {
  return kind == FieldKind::IntList || kind == FieldKind::ObjectList ||
         kind == FieldKind::PictureList;
}

std::string formatFloat(double value) {
  // Not a no-op: -0.0 compares equal to 0, so the assignment drops its sign and leaves other
  // values as they are.
  if (value == 0) value = 0;  // no "-0" for a board placed at column 0
  // A float 0.1 widened to double is about 0.100000001490116; narrowing it back lets the shortest
  // form be 0.1 and not those digits.
  return formatShortest(static_cast<float>(value));
}

std::string assignField(platform::Component& component, const FieldInfo& field, const json& value,
                        const NameResolver& names) {
  void* address = field.address(component);
  // The type argument in each case must be the C++ type of the field's storage, because the
  // templates cast the pointer unchecked. formatField has to use the same pairs.
  switch (field.kind) {
    case FieldKind::Int:
      return assignScalar<int>(address, value, names);
    case FieldKind::Float:
      return assignScalar<float>(address, value, names);
    case FieldKind::String:
      return assignScalar<std::string>(address, value, names);
    case FieldKind::Object:
      return assignScalar<platform::SceneObject*>(address, value, names);
    case FieldKind::Picture:
      return assignScalar<platform::PictureRef>(address, value, names);
    case FieldKind::Sound:
      return assignScalar<platform::SoundRef>(address, value, names);
    case FieldKind::Image:
      return assignScalar<platform::ImageElement*>(address, value, names);
    case FieldKind::SoundPlayer:
      return assignScalar<platform::SoundPlayer*>(address, value, names);
    case FieldKind::IntList:
      return assignList<int>(address, value, names);
    case FieldKind::ObjectList:
      return assignList<platform::SceneObject*>(address, value, names);
    case FieldKind::PictureList:
      return assignList<platform::PictureRef>(address, value, names);
    case FieldKind::Handle:
      return "is set by the game itself, not assigned";
  }
  // Reached only when `kind` matches no case. As the switch has no default label, a compiler that
  // warns about unhandled enumerators can point out a kind added later.
  return "has an unknown kind";
}

std::string assignEntry(platform::Component& component, const FieldInfo& field, std::size_t index,
                        const json& value, const NameResolver& names) {
  void* address = field.address(component);
  switch (field.kind) {
    case FieldKind::IntList:
      return assignListEntry<int>(address, index, value, names);
    case FieldKind::ObjectList:
      return assignListEntry<platform::SceneObject*>(address, index, value, names);
    case FieldKind::PictureList:
      return assignListEntry<platform::PictureRef>(address, index, value, names);
    // setPath does not get here, since resolve has already refused an index on a field that is no
    // list.
    default:
      return "is no list";
  }
}

std::string formatField(platform::Component& component, const FieldInfo& field) {
  void* address = field.address(component);
  switch (field.kind) {
    case FieldKind::Int:
      return text(*static_cast<int*>(address));
    case FieldKind::Float:
      return text(*static_cast<float*>(address));
    case FieldKind::String:
      return text(*static_cast<std::string*>(address));
    case FieldKind::Object:
      return text(*static_cast<platform::SceneObject**>(address));
    case FieldKind::Picture:
      return text(*static_cast<platform::PictureRef*>(address));
    case FieldKind::Sound:
      return text(*static_cast<platform::SoundRef*>(address));
    // Image and sound player fields show only whether a part is set. Assigning one takes the name
    // of the object that has the part, so this text does not read back.
    case FieldKind::Image:
      return *static_cast<void**>(address) ? "image" : "-";
    case FieldKind::SoundPlayer:
      return *static_cast<void**>(address) ? "sound player" : "-";
    case FieldKind::IntList:
      return listText<int>(address);
    case FieldKind::ObjectList:
      return listText<platform::SceneObject*>(address);
    case FieldKind::PictureList:
      return listText<platform::PictureRef>(address);
    case FieldKind::Handle:
      return field.handleSet(component) ? "set" : "-";
  }
  return "?";
}

bool formatEntry(platform::Component& component, const FieldInfo& field, std::size_t index,
                 std::string& out) {
  void* address = field.address(component);
  switch (field.kind) {
    case FieldKind::IntList:
      return entryText<int>(address, index, out);
    case FieldKind::ObjectList:
      return entryText<platform::SceneObject*>(address, index, out);
    case FieldKind::PictureList:
      return entryText<platform::PictureRef>(address, index, out);
    default:
      return false;
  }
}

platform::SceneObject* objectInField(platform::Component& component, const FieldInfo& field,
                                     std::optional<std::size_t> index) {
  void* address = field.address(component);
  // Kind and index have to fit together: a list without an index, or a single field with one,
  // gives nullptr. So do image and sound player fields, although they are assigned by object name.
  if (field.kind == FieldKind::Object && !index)
    return *static_cast<platform::SceneObject**>(address);
  if (field.kind == FieldKind::ObjectList && index)
    return (*static_cast<platform::ObjectList*>(address))[*index];
  return nullptr;
}

}  // namespace engine
