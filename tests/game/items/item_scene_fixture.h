// The real game scene in a whole engine with recording services: the item tests call the item
// manager's handlers as buttons and delayed calls do, and read and write the managers' fields by
// their registry names ("haveItem5", "Coin_In[1]", "MoveManager.t7open", "Item_Kesi[3]") so that a
// table of cases can name any of them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/items/item_manager.h"
#include "game/navigation/move_manager.h"
#include "tests/support/test_engine.h"

namespace items_testing {

using testing_support::kFrame;

class ItemSceneTest : public ::testing::Test {
 protected:
  ItemSceneTest() : t(ESCAPE_SOURCE_DIR "/content") {}
  void SetUp() override { enter(); }

  // A new game: an empty store, then the game scene's start and first frame.
  void enter() {
    t.store.eraseAll();
    restart();
  }
  // Loads the game scene and runs its first frame: every start step has run, the bar is drawn.
  void restart() {
    t.load("GameScene");
    t.frames(1, kFrame);
    for (const auto& fault : t.engine.takeFaults()) ADD_FAILURE() << fault;
    sounds();
  }
  void frame() { t.frames(1, kFrame); }
  void advance(double seconds) { t.advance(seconds, kFrame); }

  game::ItemManager& items() { return t.component<game::ItemManager>("ItemManager"); }
  game::MoveManager& moves() { return t.component<game::MoveManager>("MoveManager"); }

  // Runs an item manager handler as its button would.
  void call(const std::string& handler) {
    ASSERT_EQ(t.engine.callHandler("ItemManager", handler), "") << handler;
  }
  // Taps the named object where a player would; "" or what is in the way.
  std::string press(const std::string& object) { return t.engine.press(object); }

  // An integer or an integer list entry, "field" of the item manager or "Object.field[i]".
  int get(const std::string& path) {
    const Field f = locate(path);
    if (f.info->kind == platform::FieldKind::Int) return *static_cast<int*>(f.address);
    return (*static_cast<platform::IntList*>(f.address))[f.index];
  }
  void set(const std::string& path, int value) {
    const Field f = locate(path);
    if (f.info->kind == platform::FieldKind::Int)
      *static_cast<int*>(f.address) = value;
    else
      static_cast<platform::IntList*>(f.address)->set(f.index, value);
  }
  void hold(std::initializer_list<int> numbers) {
    for (int n : numbers) set("haveItem" + std::to_string(n), 1);
  }
  // A scene object held by an object field or an object list entry of the item manager.
  platform::SceneObject* objectAt(const std::string& path) {
    const Field f = locate(path);
    if (f.info->kind == platform::FieldKind::Object)
      return *static_cast<platform::SceneObject**>(f.address);
    return (*static_cast<platform::ObjectList*>(f.address))[f.index];
  }
  bool active(const std::string& path) {
    platform::SceneObject* object = objectAt(path);
    if (!object) throw std::runtime_error(path + " is empty");
    return object->activeSelf();
  }
  platform::Vec3 position(const std::string& path) { return objectAt(path)->localPosition(); }

  // The picture an image shows and entries of a picture list, by name ("-" for none).
  std::string shown(const std::string& path) { return nameOf(objectAt(path)->image()->picture()); }
  std::string entryOf(const std::string& list, int entry) {
    const Field f = locate(list);
    return nameOf((*static_cast<platform::PictureList*>(f.address))[entry]);
  }
  static std::string nameOf(platform::PictureRef picture) {
    return picture ? picture->name() : "-";
  }

  std::vector<std::string> sounds() { return t.gameSounds(); }
  std::string played(platform::SoundRef clip) { return "ItemManager:" + clip->name(); }

  // Every integer and integer list entry of both managers, the frame, the close-up (where the
  // panel stands, whether its close button shows, which entry of about_Item it shows) and the
  // pictures of the timed uses: what a refused handler must leave as it was.
  std::map<std::string, int> snapshot() {
    std::map<std::string, int> values;
    for (const char* name : {"ItemManager", "MoveManager"}) {
      for (auto& c : t.object(name).components())
        for (const auto& field : c->classInfo().fields()) {
          void* at = field.address(*c);
          const std::string key = std::string(name) + "." + field.name;
          if (field.kind == platform::FieldKind::Int) values[key] = *static_cast<int*>(at);
          if (field.kind != platform::FieldKind::IntList) continue;
          const auto& list = *static_cast<platform::IntList*>(at);
          for (std::size_t i = 0; i < list.size(); ++i)
            values[key + "[" + std::to_string(i) + "]"] = list[i];
        }
    }
    const platform::Vec3 frame = position("Item_Flame");
    values["frame.x"] = static_cast<int>(frame.x);
    values["frame.y"] = static_cast<int>(frame.y);
    const platform::Vec3 panel = position("Item_Panel");
    values["panel.x"] = static_cast<int>(panel.x);
    values["panel.y"] = static_cast<int>(panel.y);
    values["closeup.entry"] = -1;
    const auto& pictures = items().about_Item;
    for (std::size_t i = 0; i < pictures.size(); ++i)
      if (pictures[i] == objectAt("About_Item")->image()->picture())
        values["closeup.entry"] = static_cast<int>(i);
    for (const char* shownObject :
         {"About_Item_Modori", "TamaGet_Go", "Idobaru_Go", "Kumi1_Go", "Kumi2_Go"})
      values[std::string("shown.") + shownObject] = active(shownObject);
    return values;
  }

  testing_support::TestEngine t;

 private:
  struct Field {
    const platform::FieldInfo* info;
    void* address;
    int index;
  };

  Field locate(const std::string& path) {
    std::string object = "ItemManager", name = path;
    if (const auto dot = path.find('.'); dot != std::string::npos) {
      object = path.substr(0, dot);
      name = path.substr(dot + 1);
    }
    int index = 0;
    if (const auto bracket = name.find('['); bracket != std::string::npos) {
      index = std::stoi(name.substr(bracket + 1));
      name = name.substr(0, bracket);
    }
    for (auto& c : t.object(object).components())
      if (const platform::FieldInfo* info = c->classInfo().field(name))
        return {info, info->address(*c), index};
    throw std::runtime_error("no field " + path);
  }
};

}  // namespace items_testing
