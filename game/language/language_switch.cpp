// The language switch: its registry table and the press that swaps the two languages.
#include "game/language/language_switch.h"

namespace game {

const platform::ClassInfo& LanguageSwitch::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<LanguageSwitch>("LanguageSwitch")
          .field("first", &LanguageSwitch::first)
          .field("second", &LanguageSwitch::second)
          .handler("PushLanguage", &LanguageSwitch::PushLanguage)
          .build();
  return info;
}

// A language the content lacks is refused by the host and the game stays as it is.
void LanguageSwitch::PushLanguage() {
  host().setLanguage(host().language() == first ? second : first);
}

}  // namespace game
