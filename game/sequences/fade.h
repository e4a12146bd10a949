// The fade overlays: `fadein` makes its picture fade away (alpha falls from 1), `fadeout` makes it
// appear (alpha rises from 0), over `fadetime` seconds from the first frame the picture is shown.
// They never stop or hide their object: past the end the alpha keeps going below 0 or above 1,
// which the display shows as fully clear or fully opaque; a cover that must go is hidden by the
// game.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

// The shared clock; `direction` is -1 for fading away, +1 for appearing.
template <class Derived, int direction>
class Fade : public platform::ComponentOf<Derived> {
 public:
  platform::ImageElement* image = nullptr;  // the picture on the component's own object
  float time = 0;                           // the fade clock, seconds
  float fadetime = 0;                       // duration of the fade; set in the scene, above 0

  void start() override {
    time = direction < 0 ? fadetime : 0;
    image = this->object().image();
  }
  void update() override {
    time += direction * this->deltaTime();
    if (!image) return;
    platform::Color color = image->color();
    color.a = time / fadetime;
    image->setColor(color);
  }

 protected:
  static platform::ClassInfo describe(const char* name) {
    return platform::ClassBuilder<Derived>(name)
        .field("image", &Derived::image)
        .field("time", &Derived::time)
        .field("fadetime", &Derived::fadetime)
        .build();
  }
};

class fadein : public Fade<fadein, -1> {
 public:
  static const platform::ClassInfo& registry();
};

class fadeout : public Fade<fadeout, +1> {
 public:
  static const platform::ClassInfo& registry();
};

}  // namespace game
