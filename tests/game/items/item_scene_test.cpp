// The item manager's part of the generated game scene against the design
// (content/design/layout.json): every field filled, every pickup, world object, coin hole and set
// place in the view the design gives it (the ones no view shows parked in the cell no view shows),
// every pickup and item-use button bound and reachable in its view, and the bar and close-up as
// overlay UI that stays usable while the close-up is open.
#include <nlohmann/json.hpp>
#include <set>

#include "engine/object.h"
#include "tests/game/items/item_scene_fixture.h"
#include "tests/support/game_design.h"

namespace {

using items_testing::ItemSceneTest;

const nlohmann::json& design() { return testing_support::gameDesign(); }

const char* const kTimedUsePictures[] = {"TamaGet_Go", "Idobaru_Go", "Kumi1_Go", "Kumi2_Go"};

class ItemLayoutTest : public ItemSceneTest {
 protected:
  // The board cell an object lies in (its ancestor that is a child of the board); "" off the
  // board, as the overlay UI is.
  std::string cellOf(const std::string& name) {
    return testing_support::boardCellOf(t.object(name));
  }
  std::vector<std::string> bindings(const std::string& name) {
    return testing_support::bindingLabels(t.object(name));
  }
  // What a tap at the centre of the object's visible rectangle reaches.
  const engine::Object* reached(const std::string& name) {
    const auto rect = t.engine.visibleRect(t.object(name));
    return t.engine.hit(rect.x + rect.w / 2, rect.y + rect.h / 2).receiver;
  }
  void showView(const std::string& view) {
    moves().wallNo = view;
    moves().Display();
  }
  static std::string park() { return design()["park"]; }
  // A text member of a design entry; "" where it is missing or null.
  static std::string text(const nlohmann::json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_string() ? std::string(entry[key]) : "";
  }
};

// ---- Fields ----

TEST_F(ItemLayoutTest, EveryFieldIsFilledAndEachListToItsSize) {
  const auto& fields = game::ItemManager::registry().fields();
  for (const auto& field : fields) {
    if (field.name == "conect3") continue;  // no operation sets or reads it
    void* at = field.address(items());
    switch (field.kind) {
      case platform::FieldKind::Object:
        EXPECT_NE(*static_cast<platform::SceneObject**>(at), nullptr) << field.name;
        break;
      case platform::FieldKind::Sound:
        EXPECT_NE(*static_cast<platform::SoundRef*>(at), nullptr) << field.name;
        break;
      case platform::FieldKind::SoundPlayer:
        EXPECT_NE(*static_cast<platform::SoundPlayer**>(at), nullptr) << field.name;
        break;
      case platform::FieldKind::ObjectList: {
        const auto& list = *static_cast<platform::ObjectList*>(at);
        for (std::size_t i = 0; i < list.size(); ++i)
          EXPECT_NE(list[i], nullptr) << field.name << "[" << i << "]";
        break;
      }
      case platform::FieldKind::PictureList: {
        const auto& list = *static_cast<platform::PictureList*>(at);
        for (std::size_t i = 0; i < list.size(); ++i)
          EXPECT_NE(list[i], nullptr) << field.name << "[" << i << "]";
        break;
      }
      default:
        break;
    }
  }
  EXPECT_EQ(items().conect, t.engine.object("MoveManager"));
  EXPECT_EQ(items().conect2, t.engine.object("ButtonPassManager"));
}

TEST_F(ItemLayoutTest, ThePicturesAPlayerCanSeeAreToldApart) {
  // Per list, the entries that can be on screen: the changed form (entry 4) only in slots 1, 5
  // and 6, the close-up's items and worked-on forms, the coin holes' four contents.
  struct List {
    std::string name;
    std::vector<int> shown;
  };
  std::vector<List> lists;
  for (int k = 1; k <= 10; ++k) {
    List slot{"item" + std::to_string(k), {0, 1, 2, 3}};
    if (k == 1 || k == 5 || k == 6) slot.shown.push_back(4);
    lists.push_back(slot);
  }
  List closeUp{"about_Item", {0, 35, 36, 37, 38, 39}};  // 0: the scene's starting picture
  for (int n = 1; n <= 30; ++n) closeUp.shown.push_back(n);
  lists.push_back(closeUp);
  for (int h = 1; h <= 3; ++h) lists.push_back({"Coin_Sp" + std::to_string(h), {0, 1, 2, 3}});
  for (const List& list : lists) {
    std::set<std::string> names;
    for (int entry : list.shown) names.insert(entryOf(list.name, entry));
    EXPECT_EQ(names.size(), list.shown.size()) << list.name;
  }
}

// ---- Where the objects lie ----

TEST_F(ItemLayoutTest, EachObjectLiesInTheViewTheDesignGivesIt) {
  std::vector<std::pair<std::string, std::string>> placed;  // object, view
  for (const char* group : {"pickup_objects", "world_objects"})
    for (const auto& [name, info] : design()[group].items()) placed.push_back({name, info["view"]});
  for (const char* name : kTimedUsePictures)
    placed.push_back({name, design()["transient_objects"][name]["view"]});
  for (int i = 0; i < 3; ++i)
    placed.push_back({"Coin_Go[" + std::to_string(i) + "]", "KAKEZIKUUP2"});
  for (int i = 0; i < 6; ++i)
    placed.push_back({"Set_Go[" + std::to_string(i) + "]", i < 4 ? "LAST" : park()});
  for (const char* list : {"Panel1_Go", "Panel1Hiki_Go", "Panel2_Go", "Panel2Hiki_Go"})
    for (int i = 0; i < 3; ++i) placed.push_back({list + ("[" + std::to_string(i) + "]"), park()});
  EXPECT_EQ(placed.size(), 32u + 60u + 4u + 3u + 6u + 12u);
  for (const auto& [path, view] : placed) {
    platform::SceneObject* object = objectAt(path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_EQ(cellOf(std::string(object->name())), view) << path;
  }
  EXPECT_FALSE(design()["views"].contains(park())) << "the parking cell is no view of the game";
}

TEST_F(ItemLayoutTest, AParkedObjectCarriesNoButton) {
  for (const auto* button : t.engine.buttons()) {
    EXPECT_NE(testing_support::boardCellOf(*button), park()) << button->name();
  }
  for (int n = 21; n <= 30; ++n) {
    const std::string handler = "ItemManager.Push_Item" + std::to_string(n) + "Get";
    for (const auto* button : t.engine.buttons())
      for (const auto& binding : button->bindings()) EXPECT_NE(binding.label, handler);
  }
}

// ---- The buttons in the views ----

TEST_F(ItemLayoutTest, EveryPickupAndItemUseButtonIsBoundAndReachableInItsView) {
  int buttons = 0;
  for (const auto& [view, entry] : design()["views"].items())
    for (const auto& button : entry["buttons"]) {
      const std::string kind = button["kind"], name = button["name"];
      const std::string handler = button["handlers"][0];
      if (kind != "pickup" && kind != "use" && kind != "coin" && kind != "set") continue;
      if (items().classInfo().methodIndex(handler) < 0)
        continue;  // the pull-up is the navigation's
      ++buttons;
      EXPECT_EQ(cellOf(name), view) << name;
      std::vector<std::string> expected;
      for (const std::string h : button["handlers"]) expected.push_back("ItemManager." + h);
      EXPECT_EQ(bindings(name), expected) << name;

      // Make the button there: the world object that carries it shown, what covers it taken.
      enter();
      const std::string parent = text(button, "parent");
      const std::string carrier =
          kind == "pickup" ? text(design()["pickup_objects"][parent], "parent") : parent;
      if (design()["world_objects"].contains(carrier))
        set(design()["world_objects"][carrier]["flag"], 1);
      if (button.contains("cover") && button["cover"].is_array())
        for (const std::string cover : button["cover"]) hold({std::stoi(cover.substr(4))});
      frame();
      showView(view);
      if (!carrier.empty() && !design()["world_objects"].contains(carrier))
        t.object(carrier).setActive(true);  // a picture of a sequence that brings it up
      // The pictures of the timed uses lie over their views' buttons and let the taps through.
      for (const char* picture : kTimedUsePictures)
        if (design()["transient_objects"][picture]["view"] == view)
          objectAt(picture)->setActive(true);
      EXPECT_EQ(reached(name), &t.object(name)) << name << " is not reachable in " << view;
    }
  EXPECT_EQ(buttons, 18 + 13 + 3 + 5);
}

// ---- The overlay: bar and close-up ----

TEST_F(ItemLayoutTest, TheBarAndCloseUpAreOverlayUiUsableWhileTheCloseUpIsOpen) {
  std::vector<std::string> controls = {"Push_About_Item", "Push_About_Item_Change",
                                       "Push_About_Item_End"};
  for (int k = 1; k <= 10; ++k) controls.push_back("PushItem" + std::to_string(k) + "sentaku");
  // Every slot but 4 marked, the frame on slot 4: marks and frame let the taps through.
  for (int k = 1; k <= 20; ++k) set("haveItem" + std::to_string(k), 1);
  for (const char* done : {"MoveManager.t11open", "tama3_In", "tama4_In", "tama10_In", "tama5_In",
                           "tama8_In", "tama9_In", "key_In"})
    set(done, 1);
  set("Set_In[0]", 1);
  set("Set_In[1]", 2);
  set("item_Flame_Set", 4);
  frame();
  for (int k = 1; k <= 10; ++k)
    ASSERT_EQ(active("Item_Kesi[" + std::to_string(k - 1) + "]"), k != 4) << "slot " << k;
  call("Push_About_Item");
  // In several views, including one full of buttons and one whose buttons lie low.
  for (const char* view : {"MAE", "KAGAMIPASS", "LAST", "IDOUP"}) {
    showView(view);
    for (const auto& control : controls) {
      EXPECT_EQ(cellOf(control), "") << control << " lies on the board";
      EXPECT_EQ(reached(control), &t.object(control)) << control << " in " << view;
    }
  }
}

}  // namespace
