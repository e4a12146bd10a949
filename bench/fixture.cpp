// The busy scene written as JSON into a temp content folder, its manager class and the check that
// the loaded scene really does the work the frame benchmark claims.
#include "bench/fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace bench {

namespace {

using nlohmann::json;

// Builds scenes as JSON, writes them with an index and small SVG pictures into a fresh temp
// folder, and supplies the component that gives the busy scene its per-frame work. Objects, their
// references and the picture files are tied together by text alone, so the builders and the check
// take names from the same helpers. The content object must outlive the loading of its scene,
// because its destructor deletes the folder. On the loaded busy scene, checkBusyWorkload()
// verifies the references that update() then uses without testing them.
constexpr int kManagers = 4;
constexpr int kWalls = kManagers;  // each manager looks after the items of one wall
constexpr int kItemsPerWall = 62;
constexpr int kHudSlots = 40;
constexpr int kFlagsPerManager = kStoreWritesPerFrame / kManagers;
constexpr int kFixedObjects = 4;  // Canvas, Backdrop, Room, Hud
// 4 + 4 * (1 + 62) + 40 + 4 = 300: each wall counts itself and its items. Changing one count means
// rebalancing another.
static_assert(kFixedObjects + kWalls * (1 + kItemsPerWall) + kHudSlots + kManagers == kBusyObjects);
static_assert(BusyManager::kToggled * kManagers == kShowHidePerFrame);
static_assert(kFlagsPerManager * kManagers == kStoreWritesPerFrame);
// A manager toggles items of its own wall only, so the wall must have at least that many.
static_assert(BusyManager::kToggled <= kItemsPerWall);

// Wraps around the available pictures, so callers can pass any running item number: with four
// pictures, 5 gives busy_p1.
std::string pictureName(int i) { return "busy_p" + std::to_string(i % BusyManager::kPictures); }
std::string managerName(int m) { return "Manager" + std::to_string(m); }
std::string itemName(int wall, int i) {
  return "Wall" + std::to_string(wall) + "Item" + std::to_string(i);
}
std::string slotName(int i) { return "Slot" + std::to_string(i); }

// The first HUD slot of manager m and how many it changes: the picture changes spread as evenly
// as they go.
int firstSlot(int m) {
  constexpr int base = kPictureChangesPerFrame / kManagers,
                extra = kPictureChangesPerFrame % kManagers;
  // The first `extra` managers each take one slot more. With 13 changes over 4 managers, base is 3
  // and extra is 1, so the ranges start at 0, 4, 7 and 10.
  return m * base + std::min(m, extra);
}
// For the last manager this asks for the start one past the end, firstSlot(4) = 13, which gives 13
// - 10 = 3. The counts are 4, 3, 3 and 3, within kMaxSlots.
int slotCountOf(int m) { return firstSlot(m + 1) - firstSlot(m); }
static_assert(kPictureChangesPerFrame <= kHudSlots);

json pictured(const std::string& name, float x, float y, float size, int picture) {
  return {{"name", name},
          {"position", {x, y}},
          {"size", {size, size}},
          {"image", pictureName(picture)}};
}

json wall(int w) {
  json object = pictured("Wall" + std::to_string(w), 0, 0, 700, w);
  json items = json::array();
  for (int i = 0; i < kItemsPerWall; ++i) {
    // Rows of eight, 85 apart for pictures of 70: item 61 lands in column 5 of row 7, at x 125 and
    // y -295.
    json item = pictured(itemName(w, i), -300.0f + 85 * (i % 8), 300.0f - 85 * (i / 8), 70, i);
    // The text joins an object name and a handler name, so it must match managerName() and the
    // "PushItem" entry in the registry.
    item["button"] = {managerName(w) + ".PushItem"};
    items.push_back(std::move(item));
  }
  object["children"] = std::move(items);
  return object;
}

json hud() {
  json slots = json::array();
  // Ten slots to a row, four rows. The managers change only the first 13; the others keep the
  // picture given here.
  for (int i = 0; i < kHudSlots; ++i)
    slots.push_back(pictured(slotName(i), -315.0f + 70 * (i % 10), 100.0f - 70 * (i / 10), 60, i));
  return {{"name", "Hud"}, {"position", {0, -450}}, {"children", std::move(slots)}};
}

json manager(int m) {
  json toggled = json::array(), slots = json::array(), pictures = json::array();
  for (int i = 0; i < BusyManager::kToggled; ++i) toggled.push_back(itemName(m, i));
  // The ranges of different managers do not overlap, so no slot has its picture changed by two
  // managers in a frame.
  for (int i = 0; i < slotCountOf(m); ++i) slots.push_back(slotName(firstSlot(m) + i));
  for (int i = 0; i < BusyManager::kPictures; ++i) pictures.push_back(pictureName(i));
  // These keys must match the names registered in BusyManager::registry(). slotCount goes along
  // with the list because a manager may fill fewer than kMaxSlots entries.
  json fields = {{"toggled", std::move(toggled)},
                 {"slots", std::move(slots)},
                 {"slotCount", slotCountOf(m)},
                 {"pictures", std::move(pictures)},
                 {"flags", kFlagsPerManager}};
  return {{"name", managerName(m)},
          {"components", {{{"class", "BusyManager"}, {"fields", std::move(fields)}}}}};
}

json scenePictures() {
  json pictures = json::object();
  for (int i = 0; i < BusyManager::kPictures; ++i)
    pictures[pictureName(i)] = "busy/p" + std::to_string(i) + ".svg";
  return pictures;
}

json busyScene() {
  json walls = json::array();
  for (int w = 0; w < kWalls; ++w) walls.push_back(wall(w));
  json children = {{{"name", "Backdrop"}, {"size", {720, 1280}}, {"image", {{"picture", nullptr}}}},
                   {{"name", "Room"},
                    {"position", {0, 250}},
                    {"size", {700, 700}},
                    {"clip", true},
                    {"children", std::move(walls)}},
                   hud()};
  // Managers are appended after the room and the HUD whose objects their fields name.
  for (int m = 0; m < kManagers; ++m) children.push_back(manager(m));
  return {{"scene", kBusyScene},
          {"resolution", {720, 1280}},
          {"pictures", scenePictures()},
          {"objects", {{{"name", "Canvas"}, {"size", {720, 1280}}, {"children", children}}}}};
}

// A cell off the window holding `count` pictures laid out as on a view, every other one hidden.
json farCell(int cell, int count) {
  // The cell adds count + 1 objects to the scene, itself included. Rows wrap after six, so from
  // the 49th picture on they lie over earlier ones instead of running down into the next row of
  // cells.
  json pictures = json::array();
  for (int i = 0; i < count; ++i) {
    json picture = pictured("Far" + std::to_string(cell) + "_" + std::to_string(i),
                            -300.0f + 85 * (i % 8), 250.0f - 85 * (i / 8 % 6), 70, i);
    if (i % 2) picture["active"] = false;
    pictures.push_back(std::move(picture));
  }
  // Columns start at 1, which puts even the nearest cell a full window width of 700 to the side of
  // Cell0. The 100 cells form five rows of twenty.
  const int column = 1 + cell % 20, row = cell / 20;
  return {{"name", "Cell" + std::to_string(cell + 1)},
          {"position", {700 * column, -600 * row}},
          {"children", std::move(pictures)}};
}

json boardScene(int objects) {
  json shown = json::array();
  for (int i = 0; i < kBoardShown; ++i) {
    json picture =
        pictured("Shown" + std::to_string(i), -300.0f + 85 * (i % 8), 250.0f - 85 * (i / 8), 70, i);
    shown.push_back(std::move(picture));
  }
  json cells = {{{"name", "Cell0"}, {"children", std::move(shown)}}};
  // What remains after the fixed objects is shared among the far cells, the first ones taking the
  // remainder. For 1000 objects that is 1000 - 124 = 876, so 76 cells hold 9 pictures and 24 hold
  // 8. A request below the minimum still gives 124 objects.
  const int far = std::max(0, objects - kBoardMinObjects);
  for (int c = 0; c < kBoardCells; ++c)
    cells.push_back(farCell(c, far / kBoardCells + (c < far % kBoardCells ? 1 : 0)));
  json window = {{"name", "Window"},
                 {"position", {0, 240}},
                 {"size", {700, 600}},
                 {"clip", true},
                 {"children", {{{"name", "Board"}, {"children", std::move(cells)}}}}};
  return {{"scene", kBoardScene},
          {"resolution", {720, 1280}},
          {"pictures", scenePictures()},
          {"objects", {{{"name", "Canvas"}, {"size", {720, 1280}}, {"children", {window}}}}}};
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text is flushed before
  // anything reads the file.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

// Built on the first call and kept for the program's life, so the references handed out stay
// valid.
const platform::ClassInfo& BusyManager::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<BusyManager>("BusyManager")
                                              .field("toggled", &BusyManager::toggled)
                                              .field("slots", &BusyManager::slots)
                                              .field("slotCount", &BusyManager::slotCount)
                                              .field("pictures", &BusyManager::pictures)
                                              .field("flags", &BusyManager::flags)
                                              .field("taps", &BusyManager::taps)
                                              .handler("PushItem", &BusyManager::PushItem)
                                              .build();
  return info;
}

// Builds the key names once, so that update() does no string work. The manager's name is part of
// each key, as in Manager0_flag0, which keeps the managers' flags apart. Keys are only appended,
// so a second call would double the writes per frame.
void BusyManager::start() {
  flagKeys_.reserve(static_cast<std::size_t>(flags));
  for (int i = 0; i < flags; ++i)
    flagKeys_.push_back(
        host().store().key(std::string(object().name()) + "_flag" + std::to_string(i)));
}

void BusyManager::update() {
  ++frame_;
  // Parity flips with every frame, so each call reverses the object's state instead of repeating
  // it. On the first update frame_ is 1 and the odd items are shown.
  for (int i = 0; i < kToggled; ++i) toggled[i]->setActive((frame_ + i) % 2 == 0);
  for (int i = 0; i < slotCount; ++i)
    slots[i]->image()->setPicture(pictures[(frame_ + i) % kPictures]);
  platform::Store& store = host().store();
  // Values alternate between 0 and 1, so each write changes the flag rather than storing what it
  // already holds.
  for (std::size_t i = 0; i < flagKeys_.size(); ++i)
    store.write(flagKeys_[i], (frame_ + static_cast<int>(i)) % 2);
}

const engine::ClassCatalog& busyClasses() {
  static const engine::ClassCatalog catalog({&BusyManager::registry()});
  return catalog;
}

BenchContent::BenchContent() : BenchContent(kBusyScene, busyScene().dump(1)) {}

BenchContent::BenchContent(BoardSize board)
    : BenchContent(kBoardScene, boardScene(board.objects).dump(1)) {}

BenchContent::BenchContent(const char* sceneName, const std::string& sceneText) {
  std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in place, hence the writable string. On failure dir_ stays
  // empty, which the destructor relies on.
  if (::mkdtemp(pattern.data()) == nullptr) return;  // the load then fails and names the folder
  dir_ = pattern;
  writeFile(dir_ / "scenes" / "index.json", json{{sceneName, "scene.json"}}.dump());
  writeFile(dir_ / "scenes" / "scene.json", sceneText);
  // The paths must match those listed by scenePictures().
  for (int i = 0; i < BusyManager::kPictures; ++i)
    writeFile(
        dir_ / "busy" / ("p" + std::to_string(i) + ".svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" "
        "height=\"8\" fill=\"#" +
            std::string(i % 2 ? "c33" : "3c3") + "\"/></svg>\n");
}

BenchContent::~BenchContent() {
  std::error_code ignored;
  // An empty dir_ means no folder was made. The error_code overload keeps a failed removal from
  // throwing out of the destructor.
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string checkBusyWorkload(engine::Engine& engine) {
  if (!engine.scene() || engine.scene()->objects.size() != kBusyObjects)
    return "the busy scene should hold " + std::to_string(kBusyObjects) + " objects";
  int toggled = 0, changes = 0, flags = 0;
  for (int m = 0; m < kManagers; ++m) {
    engine::Object* holder = engine.object(managerName(m));
    auto* manager = holder ? holder->getComponent<BusyManager>() : nullptr;
    if (!manager) return managerName(m) + " has no BusyManager";
    for (int i = 0; i < BusyManager::kToggled; ++i) toggled += manager->toggled[i] != nullptr;
    // Must come before the loop below, which indexes the slots up to slotCount.
    if (manager->slotCount > BusyManager::kMaxSlots) return managerName(m) + ": too many slots";
    for (int i = 0; i < manager->slotCount; ++i) {
      if (!manager->slots[i] || !manager->slots[i]->image())
        return managerName(m) + ": slot " + std::to_string(i) + " has no image";
      ++changes;
    }
    // Looks for an empty entry: update() cycles through all kPictures, so each must be set.
    if (manager->pictures.indexOf(nullptr) >= 0) return managerName(m) + ": a picture is missing";
    flags += manager->flags;
  }
  // Expected totals are 4 * 30 = 120, 4 + 3 + 3 + 3 = 13 and 4 * 25 = 100. An unresolved toggled
  // object lowers the first and is reported here.
  if (toggled != kShowHidePerFrame || changes != kPictureChangesPerFrame ||
      flags != kStoreWritesPerFrame)
    return "the managers do " + std::to_string(toggled) + " show/hide calls, " +
           std::to_string(changes) + " picture changes and " + std::to_string(flags) +
           " store writes per frame";
  return "";
}

// The engine gets pointers to the sibling members. They are declared before engine_, so they are
// constructed first and destroyed after it; keep that order.
BenchEngine::BenchEngine(const std::filesystem::path& contentDir,
                         const engine::ClassCatalog& classes)
    : engine_(contentDir, classes, {&store_, &browser_, &log_, &ads_, &audio_}) {}

}  // namespace bench
