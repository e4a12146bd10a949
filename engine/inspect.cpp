// Runner paths: parsing `OBJECT.FIELD[i].property`, reading and writing what they name. Field
// values go through the same code as the scene loader's assignments.
#include "engine/inspect.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/field_values.h"
#include "engine/json_text.h"
#include "engine/number_text.h"
#include "engine/report_text.h"

namespace engine {

using engine::Object;
using platform::FieldInfo;
using platform::FieldKind;

namespace {

// Turns a runner path, and for a write a text value, into a read or change of one field, list
// entry or object property. getPath and setPath both begin with resolve, which fills a Target. A
// non-empty `property` then sends the work to getProperty or setProperty; otherwise the functions
// of field_values.cpp take over, with toJson first converting the text of a write. Errors come
// back as text, empty on success.
constexpr std::string_view kProperties[] = {"active", "shown", "position", "picture", "alpha"};

bool isProperty(std::string_view name) {
  for (auto p : kProperties)
    if (p == name) return true;
  return false;
}

// Filled by resolve. For `A.link.active` the field and component stay those of A while `object`
// moves on to what `link` holds, so callers must test `property` before they use `field`.
struct Target {
  Object* object = nullptr;  // whose property the path names (or the field's owner)
  platform::Component* component = nullptr;
  const FieldInfo* field = nullptr;
  std::optional<std::size_t> index;
  std::string property;  // empty: the path names the field itself
};

template <class Number>
bool parseNumber(std::string_view text, Number& out) {
  if constexpr (std::is_floating_point_v<Number>) {
    // Only finite numbers the type holds: "nan", "inf" and 1e300 are refused, not cast.
    const auto number = engine::parseDecimal(text);
    // The comparison is negated because one with NaN is false: written as `> max`, it would let
    // NaN through.
    if (!number || !(std::fabs(*number) <= std::numeric_limits<Number>::max())) return false;
    out = static_cast<Number>(*number);
    return true;
  } else {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "12x"
    // yields 12 but is refused. Empty text, a leading space or plus, and a minus for an unsigned
    // type fail too.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
  }
}

std::string resolve(engine::Engine& engine, const std::string& path, Target& t) {
  auto dot = path.find('.');
  // The first dot ends the object name, so an object with a dot in its name cannot be reached by a
  // path.
  if (dot == std::string::npos || dot == 0) return "'" + path + "': expects OBJECT.FIELD";
  const std::string objectName = path.substr(0, dot);
  t.object = engine.object(objectName);
  if (!t.object) return "no object named '" + objectName + "'";
  std::string_view rest = std::string_view(path).substr(dot + 1);
  // `rest` keeps the delimiter: `Grid.cells[2].active` gives the name `cells` and the rest
  // `[2].active`.
  const std::size_t end = rest.find_first_of(".[");
  const std::string name(rest.substr(0, end));
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);

  // The first component with a field of that name wins. Fields are tried before properties, so a
  // field called `alpha` hides the object's own alpha.
  for (auto& c : t.object->components())
    if (const FieldInfo* f = c->classInfo().field(name)) {
      t.component = c.get();
      t.field = f;
      break;
    }
  if (!t.field) {
    // A property of the object itself has to end the path: `Board.active` passes,
    // `Board.active[0]` does not.
    if (!isProperty(name) || !rest.empty())
      return "'" + objectName + "' has no field or property '" + name + "'";
    t.property = name;
    return "";
  }
  if (!rest.empty() && rest.front() == '[') {
    auto close = rest.find(']');
    std::size_t index = 0;
    // For `[12].alpha`, `close` is 3, so two characters from position 1 give "12". Empty brackets
    // and negative numbers fail in parseNumber, as the index is unsigned.
    if (close == std::string_view::npos || !parseNumber(rest.substr(1, close - 1), index))
      return "'" + path + "': expects [index] after the field";
    if (!engine::isListKind(t.field->kind)) return "field '" + name + "' is no list";
    t.index = index;
    rest = rest.substr(close + 1);
  }
  if (rest.empty()) return "";
  // Just one known property may follow, so a path goes through one reference at most:
  // `A.link.other.active` is refused.
  if (rest.front() != '.' || !isProperty(rest.substr(1)))
    return "'" + path + "': unknown property '" + std::string(rest) + "'";
  t.property = std::string(rest.substr(1));
  auto* held = engine::objectInField(*t.component, *t.field, t.index);
  if (!held) return "field '" + name + "' holds no object";
  // The downcast needs the stored scene object to be an engine Object, which is what
  // NameResolver::object returns.
  t.object = static_cast<Object*>(held);
  return "";
}

std::string positionText(platform::Vec3 p) {
  return "(" + engine::formatFloat(p.x) + ", " + engine::formatFloat(p.y) + ", " +
         engine::formatFloat(p.z) + ")";
}

// The image test sits in the middle of the chain: the properties before it work on any object, and
// the branches after it use image() without a further check.
std::string getProperty(Object& o, const std::string& property, std::string& out) {
  if (property == "active")
    out = o.activeSelf() ? "1" : "0";
  else if (property == "shown")
    out = o.isShown() ? "1" : "0";
  else if (property == "position")
    out = positionText(o.localPosition());
  else if (!o.image())
    return "'" + std::string(o.name()) + "' has no image";
  else if (property == "picture") {
    auto* p = o.image()->picture();
    out = p ? p->name() : "-";
  } else {
    // Only alpha gets here, since resolve lets through just the names in kProperties. A name added
    // there needs a branch here and in setProperty.
    out = engine::formatFloat(o.image()->color().a);
  }
  return "";
}

// Brackets and commas become spaces, so "(1, 2, 3)" as positionText prints it and a plain "1 2"
// both work. With two numbers z becomes 0; it does not keep the object's present z.
bool parsePosition(std::string text, platform::Vec3& out) {
  for (char& c : text)
    if (c == '(' || c == ')' || c == ',') c = ' ';
  float values[3] = {0, 0, 0};
  std::size_t count = 0, at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(' ', at);
    // Reached with trailing spaces, such as the one a closing bracket has become.
    if (at == std::string::npos) break;
    std::size_t end = text.find(' ', at);
    std::string_view word(text.data() + at, (end == std::string::npos ? text.size() : end) - at);
    // The count is tested first: a fourth word would otherwise be parsed into a slot past the end
    // of `values`.
    if (count == 3 || !parseNumber(word, values[count])) return false;
    ++count;
    at = end == std::string::npos ? text.size() : end;
  }
  if (count < 2) return false;
  out = {values[0], values[1], values[2]};
  return true;
}

std::string setProperty(engine::Engine& engine, Object& o, const std::string& property,
                        const std::string& value) {
  if (property == "shown") return "'.shown' follows the ancestors; set '.active'";
  if (property == "active") {
    if (value != "0" && value != "1") return ".active expects 0 or 1";
    o.setActive(value == "1");
    return "";
  }
  if (property == "position") {
    platform::Vec3 p;
    if (!parsePosition(value, p)) return ".position expects x y [z]";
    o.setLocalPosition(p);
    return "";
  }
  if (!o.image()) return "'" + std::string(o.name()) + "' has no image";
  if (property == "picture") {
    if (value == "-") {
      o.image()->setPicture(nullptr);
      return "";
    }
    const auto* picture = engine.pictures().find(value);
    if (!picture) return "no picture named " + engine::quotedForReport(value);
    o.image()->setPicture(picture);
    return "";
  }
  float alpha;
  if (!parseNumber(std::string_view(value), alpha)) return ".alpha expects a number";
  // The colour is read, changed and written back, so that its other channels stay as they are.
  platform::Color c = o.image()->color();
  c.a = alpha;
  o.image()->setColor(c);
  return "";
}

// With an index the value is a single element: `cells[2]` of an integer list takes "7", while
// `cells` alone takes "[1, 2, 7]".
FieldKind elementKind(FieldKind list) {
  switch (list) {
    case FieldKind::IntList:
      return FieldKind::Int;
    case FieldKind::ObjectList:
      return FieldKind::Object;
    case FieldKind::PictureList:
      return FieldKind::Picture;
    default:
      return list;
  }
}

// The runner's text as the JSON value the field's kind expects.
std::string toJson(FieldKind kind, const std::string& text, nlohmann::json& out) {
  switch (kind) {
    case FieldKind::Int: {
      int n;
      if (!parseNumber(std::string_view(text), n))
        return "expects an integer, got " + engine::quotedForReport(text);
      out = n;
      return "";
    }
    case FieldKind::Float: {
      float f;
      if (!parseNumber(std::string_view(text), f))
        return "expects a number, got " + engine::quotedForReport(text);
      out = f;
      return "";
    }
    case FieldKind::String:
      // Taken as typed, without JSON quotes; "-" is an ordinary string here, not a null.
      out = text;
      return "";
    case FieldKind::IntList:
    case FieldKind::ObjectList:
    case FieldKind::PictureList:
      if (auto problem = engine::parseJson(text, out); !problem.empty())
        return "expects a JSON list such as [1, 2, 3]: " + problem;
      return "";
    default:
      // References travel as names, and "-" as null, which makes readName clear the field. A
      // handle also passes through here and is then refused by assignField.
      out = text == "-" ? nlohmann::json() : nlohmann::json(text);
      return "";
  }
}

}  // namespace

std::string getPath(engine::Engine& engine, const std::string& path, std::string& out) {
  Target t;
  if (auto error = resolve(engine, path, t); !error.empty()) return error;
  if (!t.property.empty()) return getProperty(*t.object, t.property, out);
  if (!t.index) {
    out = engine::formatField(*t.component, *t.field);
    return "";
  }
  if (!engine::formatEntry(*t.component, *t.field, *t.index, out))
    return "field '" + t.field->name + "' has no entry " + std::to_string(*t.index);
  return "";
}

std::string setPath(engine::Engine& engine, const std::string& path, const std::string& value) {
  Target t;
  if (auto error = resolve(engine, path, t); !error.empty()) return error;
  if (!t.property.empty()) return setProperty(engine, *t.object, t.property, value);
  nlohmann::json json;
  const FieldKind kind = t.index ? elementKind(t.field->kind) : t.field->kind;
  if (auto error = toJson(kind, value, json); !error.empty())
    return "field '" + t.field->name + "' " + error;
  // The resolver borrows the engine and its tables and is used only during this assignment.
  engine::NameResolver names{[&](std::string_view n) { return engine.object(n); },
                             &engine.pictures(), &engine.sounds()};
  std::string error = t.index ? engine::assignEntry(*t.component, *t.field, *t.index, json, names)
                              : engine::assignField(*t.component, *t.field, json, names);
  // Completes the fragment from the assignment, for instance "field 'cells' has 3 entries, no
  // entry 5".
  return error.empty() ? "" : "field '" + t.field->name + "' " + error;
}

}  // namespace engine
