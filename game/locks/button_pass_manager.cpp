// The lock manager's registry table (every field by name in declaration order, then the handlers
// and steps of every lock table row), its scene start and the references the lock rules share.
#include "game/locks/button_pass_manager.h"

#include <string>
#include <utility>

#include "game/items/item_manager.h"
#include "game/locks/lock_tables.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {

using Builder = platform::ClassBuilder<ButtonPassManager>;

// Turns the 0-up index used inside the rules into the 1-up number of the handler name:
// "Push_Change1_" with index 0 gives "Push_Change1_1". lock_scene::objectOf adds 1 the same way,
// so its error text names the same button.
std::string buttonName(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index + 1);
}

// These overloads let the one generic loop in registry() size a row of any table it is given. Here
// it is wheelCount and not kMaxWheels, because a two-wheel row leaves the last two entries of
// `pictures` null and must get no handlers for them.
constexpr int buttonCount(const WheelLock& lock) { return lock.wheelCount; }
// The length of the first step's `lit` is the number of marks, so a row needs at least one step.
// "0100" gives 4 buttons although the Tentou1 lists are declared with 6 entries; missOrdered
// measures the lock the same way.
constexpr int buttonCount(const OrderedLock& lock) {
  return static_cast<int>(lock.steps.front().lit.size());
}
// The pattern's length decides, not the size of the lists: "01010" registers five handlers,
// numbered 1 to 5.
constexpr int buttonCount(const PatternLock& lock) { return static_cast<int>(lock.pattern.size()); }
constexpr int buttonCount(const BlinkGroup&) { return kBlinkButtons; }

}  // namespace

// The table is built on the first call and kept in a function-local static, so every caller gets a
// reference to the same object. Registered names are plain strings, so renaming a C++ member
// leaves its registered name as it was.
const platform::ClassInfo& ButtonPassManager::registry() {
  static const platform::ClassInfo info = [] {
    Builder builder("ButtonPassManager");
    // The member pointers can include the private audioSource at the end because this code runs
    // inside a member function. progress_ is not registered; start() attaches it instead.
    builder.field("buttonNo", &ButtonPassManager::buttonNo)
        .field("Tentou1_In", &ButtonPassManager::Tentou1_In)
        .field("Tentou2_In", &ButtonPassManager::Tentou2_In)
        .field("Tentou3_In", &ButtonPassManager::Tentou3_In)
        .field("Tentou4_In", &ButtonPassManager::Tentou4_In)
        .field("conect", &ButtonPassManager::conect)
        .field("conect2", &ButtonPassManager::conect2)
        .field("conect3", &ButtonPassManager::conect3)
        .field("Candle_Go", &ButtonPassManager::Candle_Go)
        .field("Candle_In", &ButtonPassManager::Candle_In)
        .field("Button1_Go", &ButtonPassManager::Button1_Go)
        .field("Button2_Go", &ButtonPassManager::Button2_Go)
        .field("Button3_Go", &ButtonPassManager::Button3_Go)
        .field("Change1_Go", &ButtonPassManager::Change1_Go)
        .field("Change2_Go", &ButtonPassManager::Change2_Go)
        .field("Change3_Go", &ButtonPassManager::Change3_Go)
        .field("Change4_Go", &ButtonPassManager::Change4_Go)
        .field("Change5_Go", &ButtonPassManager::Change5_Go)
        .field("Iroiro1_Go", &ButtonPassManager::Iroiro1_Go)
        .field("Iroiro2_Go", &ButtonPassManager::Iroiro2_Go)
        .field("Iroiro3_Go", &ButtonPassManager::Iroiro3_Go)
        .field("Iroiro4_Go", &ButtonPassManager::Iroiro4_Go)
        .field("Tentou1_Go", &ButtonPassManager::Tentou1_Go)
        .field("Tentou3_Go", &ButtonPassManager::Tentou3_Go)
        .field("Tentou4_Go", &ButtonPassManager::Tentou4_Go)
        .field("Tentou2_Go", &ButtonPassManager::Tentou2_Go)
        .field("Tika1_Go", &ButtonPassManager::Tika1_Go)
        .field("Tika2_Go", &ButtonPassManager::Tika2_Go)
        .field("Tika3_Go", &ButtonPassManager::Tika3_Go)
        .field("Tika4_Go", &ButtonPassManager::Tika4_Go)
        .field("Button1_Sp", &ButtonPassManager::Button1_Sp)
        .field("Button2_Sp", &ButtonPassManager::Button2_Sp)
        .field("Button3_Sp", &ButtonPassManager::Button3_Sp)
        .field("Change1_Sp", &ButtonPassManager::Change1_Sp)
        .field("Change2_Sp", &ButtonPassManager::Change2_Sp)
        .field("Change3_Sp", &ButtonPassManager::Change3_Sp)
        .field("Change4_Sp", &ButtonPassManager::Change4_Sp)
        .field("Change5_Sp", &ButtonPassManager::Change5_Sp)
        .field("Iroiro1_1_Sp", &ButtonPassManager::Iroiro1_1_Sp)
        .field("Iroiro1_2_Sp", &ButtonPassManager::Iroiro1_2_Sp)
        .field("Iroiro1_3_Sp", &ButtonPassManager::Iroiro1_3_Sp)
        .field("Iroiro1_4_Sp", &ButtonPassManager::Iroiro1_4_Sp)
        .field("Iroiro2_1_Sp", &ButtonPassManager::Iroiro2_1_Sp)
        .field("Iroiro2_2_Sp", &ButtonPassManager::Iroiro2_2_Sp)
        .field("Iroiro2_3_Sp", &ButtonPassManager::Iroiro2_3_Sp)
        .field("Iroiro2_4_Sp", &ButtonPassManager::Iroiro2_4_Sp)
        .field("Iroiro3_1_Sp", &ButtonPassManager::Iroiro3_1_Sp)
        .field("Iroiro3_2_Sp", &ButtonPassManager::Iroiro3_2_Sp)
        .field("Iroiro3_3_Sp", &ButtonPassManager::Iroiro3_3_Sp)
        .field("Iroiro3_4_Sp", &ButtonPassManager::Iroiro3_4_Sp)
        .field("Iroiro4_1_Sp", &ButtonPassManager::Iroiro4_1_Sp)
        .field("Iroiro4_2_Sp", &ButtonPassManager::Iroiro4_2_Sp)
        .field("push1", &ButtonPassManager::push1)
        .field("unlock", &ButtonPassManager::unlock)
        .field("open", &ButtonPassManager::open)
        .field("get", &ButtonPassManager::get)
        .field("push2", &ButtonPassManager::push2)
        .field("fire", &ButtonPassManager::fire)
        .field("Sake_Oto", &ButtonPassManager::Sake_Oto)
        .field("Ki_Oto", &ButtonPassManager::Ki_Oto)
        .field("audioSource", &ButtonPassManager::audioSource);

    // Handler `press` for every button of every row of `table`, named after the row and bound to
    // the row and the button.
    auto addButtons = [&](const auto& table, void (ButtonPassManager::*press)(std::size_t, int)) {
      // The lambda copies press, row and button, since it runs long after these loop variables are
      // gone. Row 0 of kWheelLocks, for example, yields four handlers that call pushWheel(0, 0) to
      // pushWheel(0, 3).
      for (std::size_t row = 0; row < table.size(); ++row)
        for (int button = 0; button < buttonCount(table[row]); ++button)
          builder.handler(buttonName(table[row].buttons, button),
                          [press, row, button](ButtonPassManager& m) { (m.*press)(row, button); });
    };
    // Each rule indexes its own table with the row number it receives. All four share one
    // signature, so pairing a table with another kind's rule would still compile but act on the
    // wrong lock.
    addButtons(kWheelLocks, &ButtonPassManager::pushWheel);
    addButtons(kOrderedLocks, &ButtonPassManager::pushOrdered);
    addButtons(kPatternLocks, &ButtonPassManager::pushPattern);
    addButtons(kBlinkGroups, &ButtonPassManager::pushBlink);
    // lightOrdered schedules this by the row's missReset name once all marks are lit in a wrong
    // order. Both sides read the name from the same row, so they cannot drift apart.
    for (std::size_t row = 0; row < kOrderedLocks.size(); ++row)
      builder.handler(kOrderedLocks[row].missReset,
                      [row](ButtonPassManager& m) { m.missOrdered(row); });
    // pushBlink invokes this name after kBlinkSeconds to hide the overlays again.
    for (std::size_t row = 0; row < kBlinkGroups.size(); ++row)
      builder.step(kBlinkGroups[row].restore, [row](ButtonPassManager& m) { m.restoreBlink(row); });
    // Sequence locks stay out of addButtons because their two handler names need not share a
    // prefix, as with "Button1_1" and "ButtonPass1_2"; the row spells out both.
    for (std::size_t row = 0; row < kSequenceLocks.size(); ++row) {
      const SequenceLock& lock = kSequenceLocks[row];
      // The button passed on is 0 or 1: it picks the row of the transition table, and pushSequence
      // shows picture entry button + 1.
      for (int button = 0; button < static_cast<int>(lock.buttons.size()); ++button)
        builder.handler(lock.buttons[static_cast<std::size_t>(button)],
                        [row, button](ButtonPassManager& m) { m.pushSequence(row, button); });
      // pushSequence accepts a press only while the image shows its idle entry, and this step puts
      // that entry back. Without it the lock would ignore presses after the first.
      builder.step(lock.restore, [row](ButtonPassManager& m) { m.restoreSequence(row); });
    }
    return builder.build();
  }();
  return info;
}

// Has to run before any press is handled: the rules use the sound player, the item manager's
// object and the progress view that are set here.
void ButtonPassManager::start() {
  audioSource = object().soundPlayer();
  conect = find("MoveManager");
  conect2 = find("ItemManager");
  // Comes after the lookup of conect because it takes that pointer. opened() reads its flags
  // through this view.
  progress_.attach(progress::Owner::MoveManager, conect, "MoveManager");
}

// Resolved from conect2 at each call. Only ordered locks that name an item-bar slot come here; a
// row with kAnySelection in both places never needs the item manager.
ItemManager& ButtonPassManager::items() const {
  return requiredManager<ItemManager>(conect2, "conect2");
}

// Rows with an optional sound are tested by the caller first, as in lightOrdered; that test tells
// whether the row names a sound field, not whether the field holds a clip.
void ButtonPassManager::play(platform::SoundRef clip) {
  required(audioSource, "a sound player on ButtonPassManager").playOneShot(clip);
}

}  // namespace game
