// The lock manager of the game scene, on the object "ButtonPassManager": the shared result code
// `buttonNo` that the locks write and the opening handlers read, and the state and pictures of
// every combination lock. The field list is complete and in declaration order; the behaviour
// comes with the locks.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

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

 private:
  platform::SoundPlayer* audioSource = nullptr;
};

}  // namespace game
