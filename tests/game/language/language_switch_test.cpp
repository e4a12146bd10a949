// The menu's language switch on a small fixture: each press turns to the other language and
// back, and nothing but the language changes; in content without the other language's texts
// a press changes nothing.
#include "game/language/language_switch.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace {

using testing_support::TempContent;
using testing_support::TestEngine;

constexpr const char* kScene = R"({"scene": "Menu", "objects": [
  {"name": "LanguageButton", "size": [100, 40], "button": ["LanguageButton.PushLanguage"],
   "components": [{"class": "LanguageSwitch", "fields": {"first": "en", "second": "ja"}}]}]})";

TEST(LanguageSwitchTest, EachPressTurnsToTheOtherLanguageTheContentHas) {
  struct Case {
    bool hasJapanese;
    std::vector<std::string> afterEachPress;
  };
  const Case cases[] = {{true, {"ja", "en", "ja"}}, {false, {"en", "en"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hasJapanese ? "with ja.json" : "without ja.json");
    TempContent content;
    content.write("text/en.json", "{}");
    if (c.hasJapanese) content.write("text/ja.json", "{}");
    content.scene("Menu", kScene);
    TestEngine t(content.dir());
    t.load("Menu");
    t.frames(1);
    for (const std::string& expected : c.afterEachPress) {
      EXPECT_EQ(t.engine.press("LanguageButton"), "");
      t.frames(1);
      EXPECT_EQ(t.engine.language(), expected);
    }
  }
}

}  // namespace
