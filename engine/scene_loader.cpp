// The scene loader: JSON scene files to object trees with their images, sounds, buttons and
// components. Pass one builds the objects and their names; pass two creates the components,
// assigns their fields and binds the buttons, since both may name any object of the scene.
#include "engine/scene_loader.h"

#include <memory>
#include <set>

#include "engine/field_values.h"
#include "engine/json_text.h"

namespace engine {

using nlohmann::json;

namespace {

// Parses a JSON file; on failure adds one fault naming the place.
bool parseJsonFile(const ContentFiles& files, const std::filesystem::path& file, json& out,
                   std::vector<std::string>& faults) {
  // An unreadable file and a parse problem each add one fault and return false; `out` is to be
  // used only after true.
  std::string text;
  const std::string where = files.nameOf(file);
  if (!files.read(file, text)) {
    faults.push_back(where + ": cannot be read");
    return false;
  }
  if (std::string problem = parseJson(text, out); !problem.empty()) {
    faults.push_back(where + ": " + problem);
    return false;
  }
  return true;
}

// A content path must stay inside the content folder.
bool isSafeRelativePath(const std::string& path) {
  // Works on the text of the path alone, one whole part at a time: "a..b.png" passes, while
  // "images/../a.png" is refused even though it would resolve inside the folder.
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Builds one scene and is then spent, since finish() moves the scene and the faults out. Problems
// are collected through fault() instead of ending the load, so one run reports as many as it can.
// It keeps a reference to the context and pointers into the JSON, so both must outlive build().
class Builder {
 public:
  Builder(const std::filesystem::path& file, const LoadContext& context)
      : context_(context), where_(context.files->nameOf(file)), scene_(std::make_unique<Scene>()) {
    scene_->file = where_;
  }

  LoadResult build(const json& root) {
    if (!root.is_object()) {
      fault("", "the scene file must hold a JSON object");
      return finish();
    }
    static const std::set<std::string> kKeys = {"scene", "resolution", "pictures", "sounds",
                                                "objects"};
    for (const auto& [key, value] : root.items())
      if (!kKeys.count(key)) fault("", "unknown key '" + key + "'");
    readHeader(root);
    // Pictures and sounds are entered before any object is read, because "image" and "loop" look
    // their names up while the objects are being built.
    readAssets(root, "pictures", [this](const std::string& n, const std::string& p) {
      return context_.pictures->add(n, p) != nullptr;
    });
    readAssets(root, "sounds", [this](const std::string& n, const std::string& p) {
      return context_.sounds->add(n, p) != nullptr;
    });
    if (auto it = root.find("objects"); it != root.end()) {
      if (!it->is_array())
        fault("", "'objects' must be a list");
      else
        for (const json& node : *it) buildObject(node, nullptr, "", 1);
    } else {
      fault("", "has no 'objects'");
    }
    // Two separate loops: every object must have its components before the first button is bound,
    // since a button may name a handler on an object that comes later in the file.
    for (auto& [object, node] : built_) buildComponents(*object, *node);
    for (auto& [object, node] : built_) bindButtons(*object, *node);
    return finish();
  }

 private:
  // An empty path stands for the file as a whole: "file: message" instead of "file: /Room/Door:
  // message".
  void fault(const std::string& path, const std::string& message) {
    faults_.push_back(where_ + ": " + (path.empty() ? "" : path + ": ") + message);
  }

  // A single fault anywhere withholds the scene, so the other steps may carry on with half-read
  // values without a caller ever receiving them.
  LoadResult finish() {
    LoadResult result;
    result.faults = std::move(faults_);
    if (result.faults.empty()) result.scene = std::move(scene_);
    return result;
  }

  void readHeader(const json& root) {
    auto name = root.find("scene");
    if (name == root.end() || !name->is_string() || name->get<std::string>().empty())
      fault("", "'scene' must name the scene");
    else
      scene_->name = name->get<std::string>();
    // Optional: without it the scene keeps its default 720 by 1280. A pair such as [640, "x"] may
    // already have changed the width, but the fault keeps that scene from being returned.
    if (auto res = root.find("resolution"); res != root.end()) {
      if (!readPair(*res, scene_->width, scene_->height) || scene_->width <= 0 ||
          scene_->height <= 0)
        fault("", "'resolution' must be [width, height] with positive numbers");
    }
  }

  template <class Add>
  void readAssets(const json& root, const char* key, Add&& add) {
    auto table = root.find(key);
    if (table == root.end()) return;
    if (!table->is_object()) {
      fault("", std::string("'") + key + "' must map names to file paths");
      return;
    }
    for (const auto& [name, path] : table->items()) {
      const std::string place = std::string(key) + " '" + name + "'";
      if (!path.is_string()) {
        fault("", place + ": expects a file path");
        continue;
      }
      const std::string file = path.template get<std::string>();
      // Checked before the path is joined to the content folder, because joining an absolute path
      // with `/` would replace the folder altogether. A refused entry is not added to the table.
      if (!isSafeRelativePath(file)) {
        fault("", place + ": '" + file + "' must be a path inside the content folder");
        continue;
      }
      if (!context_.files->has(context_.contentDir / file))
        fault("", place + ": file '" + file + "' does not exist");
      // The name is entered even when its file is at fault, so that the objects using it report
      // nothing more: one fault, one line.
      if (!add(name, file))
        fault("", place + ": the name already stands for another file in an earlier scene");
    }
  }

  // `a` may already be written when `b` fails, so callers use the two values only after a true
  // result.
  static bool readPair(const json& v, float& a, float& b) {
    return v.is_array() && v.size() == 2 && jsonFloat(v[0], a) && jsonFloat(v[1], b);
  }

  // Reads into a local first, so `out` is untouched on failure. A missing z becomes 0: [10, 20]
  // gives (10, 20, 0).
  static bool readPosition(const json& v, platform::Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    platform::Vec3 read{0, 0, 0};
    if (!jsonFloat(v[0], read.x) || !jsonFloat(v[1], read.y) ||
        (v.size() == 3 && !jsonFloat(v[2], read.z)))
      return false;
    out = read;
    return true;
  }

  // Adds the object to the scene before going into its children, which gives scene_->objects its
  // parents-first order. An object without a name is dropped with its whole subtree, so nothing
  // below it is checked. `depth` is 1 for a root.
  void buildObject(const json& node, Object* parent, const std::string& parentPath, int depth) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string() ||
        node["name"].get<std::string>().empty()) {
      fault(parentPath.empty() ? "/" : parentPath, "an object without a 'name'");
      return;
    }
    const std::string name = node["name"].get<std::string>();
    const std::string path = parentPath + "/" + name;
    auto owned = std::make_unique<Object>(name);
    // Stays valid after `owned` is moved into the scene: the move hands over the pointer, and the
    // object itself does not change address.
    Object& object = *owned;
    // On a duplicate the index keeps the first object. The second is still built, so that problems
    // in it and its children are reported in the same run.
    if (!scene_->byName.emplace(name, &object).second)
      fault(path, "duplicate name '" + name + "': the game finds objects by name");
    scene_->objects.push_back(std::move(owned));
    if (parent)
      parent->addChild(object);
    else
      scene_->roots.push_back(&object);
    readObjectProperties(node, object, path);
    // Keeps the object with its JSON node for pass two, in file order. The node is not copied,
    // only pointed to.
    built_.push_back({&object, &node});
    // The depth grows by one per level, so testing for equality is enough to stop the recursion.
    // An object at the deepest level may still carry an empty 'children' list.
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array())
        fault(path, "'children' must be a list");
      else if (depth == kMaxObjectDepth && !children->empty())
        fault(path, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      else
        for (const json& child : *children) buildObject(child, &object, path, depth + 1);
    }
  }

  // A key that is absent leaves the object's own default in place; a bad value adds a fault and
  // the remaining keys are still read.
  void readObjectProperties(const json& node, Object& object, const std::string& path) {
    static const std::set<std::string> kKeys = {
        "name",  "position", "scale", "size",   "active", "clip",       "touch",
        "image", "sound",    "loop",  "button", "label",  "components", "children"};
    for (const auto& [key, value] : node.items())
      if (!kKeys.count(key)) fault(path, "unknown key '" + key + "'");
    if (auto v = node.find("position"); v != node.end()) {
      platform::Vec3 position;
      if (readPosition(*v, position))
        object.setLocalPosition(position);
      else
        fault(path, "'position' must be [x, y] or [x, y, z]");
    }
    if (auto v = node.find("scale"); v != node.end()) {
      float scale = 0;
      if (jsonFloat(*v, scale) && scale > 0)
        object.setScale(scale);
      else
        fault(path, "'scale' must be a positive number");
    }
    // Zero is allowed here, unlike for 'scale'. `w` and `h` start unset and are compared only once
    // readPair has filled both.
    if (auto v = node.find("size"); v != node.end()) {
      float w, h;
      if (readPair(*v, w, h) && w >= 0 && h >= 0)
        object.setSize(w, h);
      else
        fault(path, "'size' must be [width, height]");
    }
    readFlag(node, "active", path, [&](bool b) { object.setActive(b); });
    readFlag(node, "clip", path, [&](bool b) { object.setClips(b); });
    if (auto v = node.find("image"); v != node.end()) readImage(*v, object, path);
    // Only true adds a speaker; false does the same as leaving the key out.
    readFlag(node, "sound", path, [&](bool b) {
      if (b) object.addSpeaker(*context_.audio);
    });
    if (auto v = node.find("loop"); v != node.end()) {
      // A value that is not a string becomes a null clip, so it ends in the same fault as an
      // unknown name.
      const SoundAsset* clip =
          v->is_string() ? context_.sounds->find(v->get<std::string>()) : nullptr;
      if (clip)
        object.setLoop(clip);
      else
        fault(path, "'loop' must name a sound of the scene, got " + v->dump());
    }
    // The key alone makes the object a button, even with an empty list; its handlers are bound in
    // pass two. This must come before the touch default below, which asks hasButton().
    if (node.contains("button")) object.addButton();
    if (auto v = node.find("label"); v != node.end()) {
      if (v->is_string() && !v->get<std::string>().empty())
        object.setLabel(v->get<std::string>());
      else
        fault(path, "'label' must be a text id, got " + v->dump());
    }
    // What catches touches by default: pictures and buttons, as a player expects; a group or a
    // sound holder does not. "touch" overrides either way (a see-through picture, a bare blocker).
    object.setCatchesTouches(object.imageElement() != nullptr || object.hasButton());
    // Must follow the default above, which would otherwise overwrite the scene's explicit choice.
    readFlag(node, "touch", path, [&](bool b) { object.setCatchesTouches(b); });
  }

  // Calls `set` only for a real JSON boolean; a 0 or 1 is a fault, not a flag.
  template <class Set>
  void readFlag(const json& node, const char* key, const std::string& path, Set&& set) {
    auto v = node.find(key);
    if (v == node.end()) return;
    if (v->is_boolean())
      set(v->get<bool>());
    else
      fault(path, std::string("'") + key + "' must be true or false");
  }

  // Takes a bare picture name or an object with "picture" and "color"; `picture` points at
  // whichever value holds the name, so both forms share the lookup at the end. The image element
  // is added first, so the object has one even when no picture is given.
  void readImage(const json& v, Object& object, const std::string& path) {
    object.addImage();
    platform::ImageElement& image = *object.image();
    const json* picture = &v;
    if (v.is_object()) {
      for (const auto& [key, value] : v.items())
        if (key != "picture" && key != "color") fault(path, "image: unknown key '" + key + "'");
      // A missing "picture" is treated as null. The value is static because `picture` still points
      // to it after this block ends, and the `contains` test is needed because indexing a const
      // JSON object requires the key to exist.
      static const json kNone;
      picture = v.contains("picture") ? &v["picture"] : &kNone;
      if (auto c = v.find("color"); c != v.end()) {
        // Read into a local, so the image's colour changes only when all four numbers are good.
        platform::Color color;
        if (c->is_array() && c->size() == 4 && jsonFloat((*c)[0], color.r) &&
            jsonFloat((*c)[1], color.g) && jsonFloat((*c)[2], color.b) &&
            jsonFloat((*c)[3], color.a))
          image.setColor(color);
        else
          fault(path, "image: 'color' must be [red, green, blue, alpha]");
      }
    }
    // Null is accepted without a fault: the image element stays, with no picture set, but with any
    // colour read above.
    if (picture->is_null()) return;
    if (!picture->is_string()) {
      fault(path, "image: expects a picture name or {\"picture\": ..., \"color\": ...}");
      return;
    }
    const auto* found = context_.pictures->find(picture->get<std::string>());
    if (found)
      image.setPicture(found);
    else
      fault(path, "image: no picture named '" + picture->get<std::string>() + "'");
  }

  // The lookup captures this builder, so a resolver must not be used after the builder is gone.
  NameResolver resolver() const {
    return {[this](std::string_view n) { return scene_->find(n); }, context_.pictures,
            context_.sounds};
  }

  void buildComponents(Object& object, const json& node) {
    auto list = node.find("components");
    if (list == node.end()) return;
    const std::string path = object.path();
    if (!list->is_array()) {
      fault(path, "'components' must be a list");
      return;
    }
    // A bad entry is skipped and the next one is still tried, so each gets its own fault.
    for (const json& entry : *list) {
      if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
        fault(path, "a component needs a \"class\"");
        continue;
      }
      const std::string className = entry["class"].get<std::string>();
      const platform::ClassInfo* info = context_.classes->find(className);
      if (!info) {
        fault(path, "unknown component '" + className + "'");
        continue;
      }
      for (const auto& [key, value] : entry.items())
        if (key != "class" && key != "fields")
          fault(path, "component '" + className + "': unknown key '" + key + "'");
      // Sees the earlier entries of this same list, because each component is stored on the object
      // before the next entry is read.
      if (object.component(className)) {
        fault(path, "component '" + className + "' twice on one object");
        continue;
      }
      // The component is attached to its object and host before its fields are assigned, and is
      // stored even if a field was at fault, so that buttons naming its methods do not report a
      // second problem.
      auto component = info->create();
      component->attach(object, *context_.host);
      if (auto fields = entry.find("fields"); fields != entry.end())
        assignFields(*component, *info, *fields, path);
      object.components().push_back(std::move(component));
    }
  }

  void assignFields(platform::Component& component, const platform::ClassInfo& info,
                    const json& fields, const std::string& path) {
    if (!fields.is_object()) {
      fault(path, "component '" + info.name() + "': 'fields' must map field names to values");
      return;
    }
    const NameResolver names = resolver();
    for (const auto& [name, value] : fields.items()) {
      const platform::FieldInfo* field = info.field(name);
      if (!field) {
        fault(path,
              "field '" + info.name() + "." + name + "': " + info.name() + " has no field " + name);
        continue;
      }
      // An empty string means the value was assigned. Otherwise the fault names the expected kind,
      // as in "field 'Door.count' (integer): ...".
      std::string error = assignField(component, *field, value, names);
      if (!error.empty())
        fault(path, "field '" + info.name() + "." + name + "' (" +
                        std::string(platform::fieldKindName(field->kind)) + "): " + error);
    }
  }

  // Handlers are added in the order of the list; one that cannot be resolved adds a fault and does
  // not stop the others.
  void bindButtons(Object& object, const json& node) {
    auto list = node.find("button");
    if (list == node.end()) return;
    const std::string path = object.path();
    if (!list->is_array()) {
      fault(path, "'button' must be a list of \"Object.Method\" handlers");
      return;
    }
    for (const json& entry : *list) {
      if (!entry.is_string()) {
        fault(path, "button: expects \"Object.Method\", got " + entry.dump());
        continue;
      }
      const std::string label = entry.get<std::string>();
      std::string problem;
      ButtonBinding binding = resolveHandler(label, problem);
      if (problem.empty())
        object.bindings().push_back(std::move(binding));
      else
        fault(path, "button '" + label + "': " + problem);
    }
  }

  // Turns "Object.Method" into a binding. Success is told by `problem` staying empty, so the
  // caller must pass it in empty and ignore the returned binding otherwise.
  ButtonBinding resolveHandler(const std::string& label, std::string& problem) const {
    // Splits at the last dot, so an object name may itself contain dots: "Room.1.Open" means
    // method Open on object "Room.1". Labels such as ".Open" and "Door." are refused.
    auto dot = label.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == label.size()) {
      problem = "expects \"Object.Method\"";
      return {};
    }
    const std::string objectName = label.substr(0, dot), method = label.substr(dot + 1);
    Object* target = scene_->find(objectName);
    if (!target) {
      problem = "no object named '" + objectName + "'";
      return {};
    }
    // The first component in list order that has the method decides. If it is a step there, the
    // search ends with a problem, even if a later component has a handler of that name.
    for (auto& component : target->components()) {
      const platform::ClassInfo& info = component->classInfo();
      int index = info.methodIndex(method);
      if (index < 0) continue;
      if (info.methods()[index].kind != platform::MethodKind::Handler) {
        problem = info.name() + "." + method + " is a step, run only as a delayed call";
        return {};
      }
      // The binding points to the component without owning it and keeps the method's index in its
      // class table, so the component must live as long as the binding is used.
      return {component.get(), index, label};
    }
    // With exactly one component the message can name its class; with none or several it names the
    // object instead.
    if (target->components().size() == 1)
      problem = target->components()[0]->classInfo().name() + " has no method " + method;
    else
      problem = "no component on '" + objectName + "' has a method " + method;
    return {};
  }

  const LoadContext& context_;
  std::string where_;
  std::unique_ptr<Scene> scene_;
  // Pass two's work list. The JSON pointers lead into the root given to build() and are valid only
  // while that root exists.
  std::vector<std::pair<Object*, const json*>> built_;
  std::vector<std::string> faults_;
};

}  // namespace

// Unlike a scene, the index is returned even when there are faults, holding the entries that
// passed, so the caller has to look at `faults` as well.
SceneIndex readSceneIndex(const ContentFiles& files, const std::filesystem::path& contentDir,
                          std::vector<std::string>& faults) {
  SceneIndex index;
  const auto file = contentDir / "scenes" / "index.json";
  json root;
  if (!parseJsonFile(files, file, root, faults)) return index;
  // Two forms are accepted: {"start": "a", "scenes": {"a": "a.json"}}, or the bare map {"a":
  // "a.json"}. A root that is not an object falls through to the check below.
  const bool named = root.is_object() && root.contains("scenes");
  const json& scenes = named ? root["scenes"] : root;
  if (!scenes.is_object()) {
    faults.push_back(files.nameOf(file) + ": must map scene names to scene files");
    return index;
  }
  for (const auto& [name, value] : scenes.items()) {
    if (value.is_string() && isSafeRelativePath(value.get<std::string>()))
      index.scenes[name] = value.get<std::string>();
    else
      faults.push_back(files.nameOf(file) + ": scene '" + name +
                       "': expects a file name inside the scenes folder");
  }
  // Read after the scenes, because a start must name an entry that was accepted; one whose path
  // was refused does not count.
  if (named && root.contains("start")) {
    const json& start = root["start"];
    if (start.is_string() && index.scenes.count(start.get<std::string>()))
      index.start = start.get<std::string>();
    else
      faults.push_back(files.nameOf(file) + ": start: expects the name of one of its scenes");
  }
  // Only the form with "scenes" has fixed keys. In the bare map every key is a scene name,
  // including one called "start".
  for (const auto& [key, value] : root.items())
    if (named && key != "start" && key != "scenes")
      faults.push_back(files.nameOf(file) + ": unknown key '" + key + "'");
  return index;
}

LoadResult loadSceneFile(const std::filesystem::path& file, const LoadContext& context) {
  LoadResult result;
  // This local owns the JSON that the builder's pointers lead into, so it has to stay alive until
  // build() returns.
  json root;
  if (!parseJsonFile(*context.files, file, root, result.faults)) return result;
  return Builder(file, context).build(root);
}

}  // namespace engine
