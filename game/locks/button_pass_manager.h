// The lock manager of the game scene, on the object "ButtonPassManager": the shared result code
// `buttonNo` that the locks write and the opening handlers read, and the state and pictures of
// every combination lock. The field list is complete and in declaration order.
//
// Every lock kind is one rule read from a table (lock_tables.h), one row per lock: wheel locks
// (the five symbol locks and the four Iroiro locks), ordered and pattern light-up locks, blink
// buttons and button-sequence locks; the rules are in wheel_locks.cpp, light_up_locks.cpp,
// blink_buttons.cpp and sequence_locks.cpp. The registry names come from the rows: handlers
// Push_Change1_1 ... Push_Change5_4, APush_Iroiro1_1 ... APush_Iroiro4_2, Push_Candle_1 ... _6,
// APush_Tentou1_1 ... APush_Tentou4_4, Push_Tika1_1 ... Push_Tika4_6, Button1_1, ButtonPass1_2,
// ButtonPass2_1, ButtonPass2_2, AButtonPass3_1, AButtonPass3_2 and the miss resets Candle_Miss,
// ATentou1_Miss, ATentou4_Miss; steps TIKA1_MODORU ... TIKA4_MODORU, Button1_MODORU,
// Button2_MODORU, ButtonPass3_MODORU.
#pragma once

#include <cstddef>

#include "game/progress/progress.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class ItemManager;
struct WheelLock;
struct OrderedLock;

class ButtonPassManager : public platform::ComponentOf<ButtonPassManager> {
 public:
  static const platform::ClassInfo& registry();

  // The result code shared by all locks: 0 nothing pending, 1 to 6 progress or success.
  int buttonNo = 0;

  // Lit flags of the light-up locks.
  platform::IntList Tentou1_In{6};
  platform::IntList Tentou2_In{8};
  platform::IntList Tentou3_In{6};
  platform::IntList Tentou4_In{6};

  // "MoveManager", "ItemManager", unused.
  platform::SceneObject* conect = nullptr;
  platform::SceneObject* conect2 = nullptr;
  platform::SceneObject* conect3 = nullptr;

  // The lock pictures.
  platform::ObjectList Candle_Go{6};
  platform::IntList Candle_In{6};
  platform::SceneObject* Button1_Go = nullptr;
  platform::SceneObject* Button2_Go = nullptr;
  platform::SceneObject* Button3_Go = nullptr;
  platform::ObjectList Change1_Go{4};
  platform::ObjectList Change2_Go{4};
  platform::ObjectList Change3_Go{4};
  platform::ObjectList Change4_Go{4};
  platform::ObjectList Change5_Go{4};
  platform::ObjectList Iroiro1_Go{4};
  platform::ObjectList Iroiro2_Go{4};
  platform::ObjectList Iroiro3_Go{4};
  platform::ObjectList Iroiro4_Go{2};
  platform::ObjectList Tentou1_Go{6};
  platform::ObjectList Tentou3_Go{6};
  platform::ObjectList Tentou4_Go{6};
  platform::ObjectList Tentou2_Go{8};
  platform::ObjectList Tika1_Go{6};
  platform::ObjectList Tika2_Go{6};
  platform::ObjectList Tika3_Go{6};
  platform::ObjectList Tika4_Go{6};

  // Picture lists and sounds.
  platform::PictureList Button1_Sp{5};
  platform::PictureList Button2_Sp{5};
  platform::PictureList Button3_Sp{5};
  platform::PictureList Change1_Sp{6};
  platform::PictureList Change2_Sp{6};
  platform::PictureList Change3_Sp{6};
  platform::PictureList Change4_Sp{6};
  platform::PictureList Change5_Sp{6};
  platform::PictureList Iroiro1_1_Sp{6};
  platform::PictureList Iroiro1_2_Sp{6};
  platform::PictureList Iroiro1_3_Sp{6};
  platform::PictureList Iroiro1_4_Sp{6};
  platform::PictureList Iroiro2_1_Sp{6};
  platform::PictureList Iroiro2_2_Sp{6};
  platform::PictureList Iroiro2_3_Sp{6};
  platform::PictureList Iroiro2_4_Sp{6};
  platform::PictureList Iroiro3_1_Sp{6};
  platform::PictureList Iroiro3_2_Sp{6};
  platform::PictureList Iroiro3_3_Sp{6};
  platform::PictureList Iroiro3_4_Sp{6};
  platform::PictureList Iroiro4_1_Sp{6};
  platform::PictureList Iroiro4_2_Sp{6};
  platform::SoundRef push1 = nullptr;
  platform::SoundRef unlock = nullptr;
  platform::SoundRef open = nullptr;
  platform::SoundRef get = nullptr;
  platform::SoundRef push2 = nullptr;
  platform::SoundRef fire = nullptr;
  platform::SoundRef Sake_Oto = nullptr;
  platform::SoundRef Ki_Oto = nullptr;

  // Scene start: takes this object's sound player, finds "MoveManager" and "ItemManager".
  void start() override;

  // Backing out of a lock and opening a place forget whatever the lock had reached.
  void clearResult() { buttonNo = 0; }

 private:
  platform::SoundPlayer* audioSource = nullptr;

  // Every button handler, miss reset and restore step is registered bound to its lock (the row
  // of the lock's table) and its button index, and hands them to the lock kind's rule.

  // The rules, one per lock kind; `lock` is a row of the kind's table.
  void pushWheel(std::size_t lock, int wheel);
  void turnWheel(const WheelLock& lock, int wheel);
  void pushOrdered(std::size_t lock, int mark);
  void lightOrdered(const OrderedLock& lock, int mark);
  void missOrdered(std::size_t lock);
  void pushPattern(std::size_t lock, int mark);
  void pushBlink(std::size_t group, int button);
  void restoreBlink(std::size_t group);
  void pushSequence(std::size_t lock, int button);
  void restoreSequence(std::size_t lock);

  ItemManager& items() const;
  bool opened(progress::Id flag) const { return progress_[flag] != 0; }
  void play(platform::SoundRef clip);

  progress::View progress_;  // the opened flags the locks look at
};

}  // namespace game
