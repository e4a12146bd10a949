// The locks of the house and garden as data: one table per lock kind, one row per lock, read by
// the kind's one rule in ButtonPassManager. A button handler's name is its row's prefix and the
// button's number (1 up), and the handler passes that number less one to the rule.
//
// Sections: wheel locks (symbol, Iroiro), light-up locks (ordered, pattern), blink buttons,
// button-sequence locks.
#pragma once

#include <array>
#include <climits>
#include <span>
#include <string_view>

#include "game/locks/button_pass_manager.h"
#include "game/progress/progress_table.h"

namespace game {

// ---- Wheel locks ----

inline constexpr int kMaxWheels = 4;
inline constexpr int kWheelsSolvedCode = 1;

// A press turns one wheel to the next picture of its own list, cyclically over the first `cycle`
// entries; a wheel showing any other picture stays. When every wheel shows its target entry the
// code becomes 1.
struct WheelLock {
  std::string_view buttons;  // handler name prefix
  progress::Id openedFlag;   // presses do nothing, silently, once it is not 0
  platform::ObjectList ButtonPassManager::*wheels;
  std::array<platform::PictureList ButtonPassManager::*, kMaxWheels> pictures;  // wheel W's list
  int wheelCount;
  int cycle;
  std::array<int, kMaxWheels> target;
  platform::SoundRef ButtonPassManager::*sound;  // every press that is not ignored
};

// The symbol locks first: four wheels sharing the lock's six symbols, all solved on the last one.
// Then the Iroiro locks: a list per wheel, cycles of 4, 4, 3 and 6 pictures, a target per wheel.
inline constexpr auto kWheelLocks = [] {
  using B = ButtonPassManager;
  using progress::Id;
  auto symbols = [](std::string_view buttons, platform::ObjectList B::*wheels,
                    platform::PictureList B::*list) {
    return WheelLock{.buttons = buttons,
                     .openedFlag = Id::t1open,
                     .wheels = wheels,
                     .pictures = {list, list, list, list},
                     .wheelCount = 4,
                     .cycle = 6,
                     .target = {5, 5, 5, 5},
                     .sound = &B::push2};
  };
  // clang-format off
  return std::to_array<WheelLock>({
      symbols("Push_Change1_", &B::Change1_Go, &B::Change1_Sp),
      symbols("Push_Change2_", &B::Change2_Go, &B::Change2_Sp),
      symbols("Push_Change3_", &B::Change3_Go, &B::Change3_Sp),
      symbols("Push_Change4_", &B::Change4_Go, &B::Change4_Sp),
      symbols("Push_Change5_", &B::Change5_Go, &B::Change5_Sp),
      // buttons, inactive once, wheels, wheel lists; wheels used, cycle, target entries, sound
      {"APush_Iroiro1_", Id::t1open,   &B::Iroiro1_Go, {&B::Iroiro1_1_Sp, &B::Iroiro1_2_Sp},
                         2, 4, {1, 3},       &B::Ki_Oto},
      {"APush_Iroiro2_", Id::t2open,   &B::Iroiro2_Go, {&B::Iroiro2_1_Sp, &B::Iroiro2_2_Sp,
                                                        &B::Iroiro2_3_Sp, &B::Iroiro2_4_Sp},
                         4, 4, {0, 3, 2, 1}, &B::push1},
      {"APush_Iroiro3_", Id::t8open,   &B::Iroiro3_Go, {&B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp},
                         2, 3, {1, 2},       &B::Ki_Oto},
      {"APush_Iroiro4_", Id::t12open,  &B::Iroiro4_Go, {&B::Iroiro4_1_Sp, &B::Iroiro4_2_Sp},
                         2, 6, {5, 3},       &B::push1},
  });
  // clang-format on
}();

// ---- Light-up locks ----

inline constexpr int kAnyCode = INT_MIN;       // a step that does not look at the code
inline constexpr int kMissReset = INT_MIN;     // a step's action: schedule the miss reset
inline constexpr int kAnySelection = INT_MIN;  // a press or step that ignores the item bar

// One row of an ordered lock's table: when the lit flags read `lit` ('1' lit, '0' unlit, marks 0
// up) and the code is `codeBefore`, the code becomes `codeAfter`. Rows are tried top to bottom
// and the first that matches acts; none matching changes nothing.
struct OrderedStep {
  std::string_view lit;
  int codeBefore;
  int codeAfter;
};

// A press lights one mark for good; the code climbs one step per mark lit in the right order, and
// every mark lit in a wrong order unlights them all a moment later.
struct OrderedLock {
  std::string_view buttons;
  platform::IntList ButtonPassManager::*lit;
  platform::ObjectList ButtonPassManager::*marks;  // shown while lit
  progress::Id openedFlag;                         // the lock ignores presses once it is not 0
  bool pressSkipsLitMark;  // a press on a lit mark does nothing (else it re-reads the table)
  int pressSelection;      // the item-bar slot a press needs, or kAnySelection
  int stepSelection;       // the slot the lock needs after its opened test, or kAnySelection
  platform::SoundRef ButtonPassManager::*lightSound;  // when a mark lights, or nullptr
  platform::SoundRef ButtonPassManager::*pressSound;  // after every accepted press, or nullptr
  std::span<const OrderedStep> steps;                 // marks used: the length of a row's `lit`
  std::string_view missReset;
  double missDelay;
};

// clang-format off
// The candles: lit flags 0 to 5, the code before, the code after.
inline constexpr OrderedStep kCandleSteps[] = {
    {"100000", kAnyCode, 1},
    {"110000", 1, 2},
    {"111000", 2, 3},
    {"111100", 3, 4},
    {"111110", 4, 5},
    {"111111", 5, 6},
    {"111111", kAnyCode, kMissReset},
};
// The zodiac plaques in race order: rat (2), ox (3), tiger (1), rabbit (4).
inline constexpr OrderedStep kTentou1Steps[] = {
    {"0100", 0, 1},
    {"0110", 1, 2},
    {"1110", 2, 3},
    {"1111", 3, 4},
    {"1111", kAnyCode, kMissReset},
};
// The cups as the basin's carvings run: pine (1), crane (4), bamboo (2), plum (3).
inline constexpr OrderedStep kTentou4Steps[] = {
    {"1000", 0, 1},
    {"1001", 1, 2},
    {"1101", 2, 3},
    {"1111", 3, 4},
    {"1111", kAnyCode, kMissReset},
};
// clang-format on

inline constexpr auto kOrderedLocks = [] {
  using B = ButtonPassManager;
  using progress::Id;
  // clang-format off
  return std::to_array<OrderedLock>({
      // buttons, lit flags, marks, inactive once; press skips a lit mark, slot the press
      // needs, slot the lock needs, lighting sound, press sound; steps, miss reset, its delay
      // The candles refuse while anything is selected, and a lit candle still re-reads the
      // table, so pressing the solved lock again unlights it.
      {"Push_Candle_",   &B::Candle_In,  &B::Candle_Go,  Id::t1open,
                         false, kAnySelection, 0, &B::fire, nullptr,
                         kCandleSteps, "Candle_Miss", 0.38},
      {"APush_Tentou1_", &B::Tentou1_In, &B::Tentou1_Go, Id::t3open,
                         true, kAnySelection, kAnySelection, nullptr, &B::Ki_Oto,
                         kTentou1Steps, "ATentou1_Miss", 0.2},
      // The cups are filled by pouring from the item in bar slot 1.
      {"APush_Tentou4_", &B::Tentou4_In, &B::Tentou4_Go, Id::t11open,
                         true, 1, kAnySelection, nullptr, &B::Sake_Oto,
                         kTentou4Steps, "ATentou4_Miss", 0.2},
  });
  // clang-format on
}();

inline constexpr int kPatternSolvedCode = 1;

// A press toggles one mark; when the lit flags read `pattern` the code becomes 1.
struct PatternLock {
  std::string_view buttons;
  platform::IntList ButtonPassManager::*lit;
  platform::ObjectList ButtonPassManager::*marks;
  progress::Id openedFlag;
  std::string_view pattern;  // '1' lit, '0' unlit, marks 0 up; its length is the marks used
  platform::SoundRef ButtonPassManager::*sound;
};

inline constexpr auto kPatternLocks = [] {
  using B = ButtonPassManager;
  using progress::Id;
  return std::to_array<PatternLock>({
      {"APush_Tentou2_", &B::Tentou2_In, &B::Tentou2_Go, Id::t4open, "11001001", &B::Ki_Oto},
      {"APush_Tentou3_", &B::Tentou3_In, &B::Tentou3_Go, Id::t10open, "01010", &B::push1},
  });
}();

// ---- Blink buttons ----

inline constexpr int kBlinkButtons = 6;
inline constexpr double kBlinkSeconds = 0.2;

// A press flashes the button's overlay until the group's restore step and always clears the code;
// the flash (not the clearing) stops once the scroll is open.
struct BlinkGroup {
  std::string_view buttons;
  platform::ObjectList ButtonPassManager::*overlays;
  std::string_view restore;
};

inline constexpr auto kBlinkGroups = std::to_array<BlinkGroup>({
    {"Push_Tika1_", &ButtonPassManager::Tika1_Go, "TIKA1_MODORU"},
    {"Push_Tika2_", &ButtonPassManager::Tika2_Go, "TIKA2_MODORU"},
    {"Push_Tika3_", &ButtonPassManager::Tika3_Go, "TIKA3_MODORU"},
    {"Push_Tika4_", &ButtonPassManager::Tika4_Go, "TIKA4_MODORU"},
});

// ---- Button-sequence locks ----

inline constexpr int kSequenceIdle = 0;  // picture entry of the image between presses
inline constexpr double kSequenceSeconds = 0.2;

// Two buttons and one image: a press shows which button went down for 0.2 s (presses in that time
// are ignored) and maps the code through the button's row of the transition table.
struct SequenceLock {
  std::array<std::string_view, 2> buttons;  // the handlers of button 1 and button 2
  platform::SceneObject* ButtonPassManager::*image;
  platform::PictureList ButtonPassManager::*pictures;  // 0 idle, B button B pressed
  platform::SoundRef ButtonPassManager::*sound;
  std::string_view restore;
  // after[B - 1][c]: the code after button B when it was c, for c below `columns`; the entry at
  // `columns` serves every other code, negative ones too.
  int columns;
  std::array<std::array<int, 7>, 2> after;
};

inline constexpr auto kSequenceLocks = [] {
  using B = ButtonPassManager;
  // clang-format off
  return std::to_array<SequenceLock>({
      {{"Button1_1", "ButtonPass1_2"}, &B::Button1_Go, &B::Button1_Sp, &B::Ki_Oto,
       "Button1_MODORU", 5, {{
           // code before:  0  1  2  3  4  other
           /* button 1 */ {1, 2, 1, 4, 1, 1},
           /* button 2 */ {0, 0, 3, 0, 5, 0}}}},
      {{"ButtonPass2_1", "ButtonPass2_2"}, &B::Button2_Go, &B::Button2_Sp, &B::Ki_Oto,
       "Button2_MODORU", 5, {{
           // code before:  0  1  2  3  4  other
           /* button 1 */ {1, 2, 1, 1, 5, 1},
           /* button 2 */ {0, 0, 3, 4, 0, 0}}}},
      {{"AButtonPass3_1", "AButtonPass3_2"}, &B::Button3_Go, &B::Button3_Sp, &B::push1,
       "ButtonPass3_MODORU", 6, {{
           // code before:  0  1  2  3  4  5  other
           /* button 1 */ {1, 0, 0, 4, 0, 0, 0},
           /* button 2 */ {0, 2, 3, 0, 5, 6, 0}}}},
  });
  // clang-format on
}();

}  // namespace game
