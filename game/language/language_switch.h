// The menu's 日本語 / English switch: each press turns the game to the other of its two languages
// at once, pictures and all, with nothing else touched (progress, the view, the open menu stay).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class LanguageSwitch : public platform::ComponentOf<LanguageSwitch> {
 public:
  static const platform::ClassInfo& registry();

  std::string first = "en";   // the language a press from any other language turns to
  std::string second = "ja";  // the language a press from `first` turns to

  void PushLanguage();
};

}  // namespace game
