// Scene files: a good file loads whole; every kind of fault gives one line naming the file, the
// object path and the field, and leaves the running scene as it was.
#include <gtest/gtest.h>

#include "tests/engine/probe.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TempContent;
using testing_support::TestEngine;

// A scene that loads cleanly; each fault case replaces one marked piece of it.
std::string scene(const std::string& probeFields = R"("count": 2)",
                  const std::string& button = R"(["Holder.Ping"])",
                  const std::string& extraObject = "",
                  const std::string& picturePath = "pics/a.svg") {
  // Each argument is spliced in as raw JSON, so it has to fit its slot: probeFields is the inside
  // of the "fields" braces and may be empty, button is a whole array, and extraObject has to start
  // with its own comma because it directly follows Knob. A piece that breaks this turns the case
  // into a bad JSON fault instead of the one it is meant to show.
  return R"({
  "scene": "Fixture",
  "pictures": {"a": ")" +
         picturePath + R"("},
  "sounds": {"beep": "sounds/beep.wav"},
  "objects": [
    {"name": "Root", "size": [720, 1280], "children": [
      {"name": "Holder", "sound": true, "image": "a",
       "components": [{"class": "Probe", "fields": {)" +
         probeFields + R"(}}]},
      {"name": "Knob", "size": [10, 10], "image": "a", "button": )" +
         button + R"(})" + extraObject + R"(
    ]}
  ]
})";
}

// GoogleTest builds a new instance of this class for each test, so every test starts with its own
// content folder.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    // The default scene text names these two files. They have to exist, or a missing file would
    // add its own line to the counts that the fault cases check.
    content.write("pics/a.svg", "<svg/>");
    content.write("sounds/beep.wav", "RIFF");
  }
  // Loads `text` as scene "Fixture" in a fresh engine and returns the faults.
  std::vector<std::string> faultsOf(const std::string& text) {
    content.scene("Fixture", text);
    // A new engine for each call means no scene loaded for one case can affect the faults of the
    // next.
    TestEngine t(content.dir(), engine_test::probeClasses());
    return t.engine.loadSceneNow("Fixture");
  }
  TempContent content;
};

TEST_F(SceneLoaderTest, AGoodSceneLoadsWithEveryKindOfFieldAssigned) {
  // Holder refers to Knob, which stands after it in the file, so names have to resolve against the
  // whole scene and not just the objects read so far. "image" and "speaker" also give object
  // names, but the fields receive that object's image and sound player.
  content.scene("Fixture", scene(R"("count": 7, "speed": 1.5, "label": "x", "other": "Knob",
      "picture": "a", "clip": "beep", "numbers": [1, 2], "others": ["Knob", null],
      "pictures": [null, "a"], "image": "Knob", "speaker": "Holder")"));
  TestEngine t(content.dir(), engine_test::probeClasses());
  t.load("Fixture");
  auto* probe = t.object("Holder").getComponent<engine_test::Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->other, &t.object("Knob"));
  EXPECT_EQ(probe->picture->name(), "a");
  EXPECT_EQ(probe->clip->name(), "beep");
  // The scene gives two values for a list of three, so index 2 is the entry left over.
  EXPECT_EQ(probe->numbers[1], 2);
  EXPECT_EQ(probe->numbers[2], 0);  // the list keeps its size; the rest stays empty
  EXPECT_EQ(probe->others[0], &t.object("Knob"));
  // A null in a list holds its place: the picture "a" belongs at index 1 and does not move up to
  // 0.
  EXPECT_EQ(probe->pictures[0], nullptr);
  EXPECT_EQ(probe->image, t.object("Knob").image());
  EXPECT_EQ(probe->speaker, t.object("Holder").soundPlayer());
}

struct FaultCase {
  const char* what;
  std::string text;
  std::string expected;   // the first line, after the file name
  std::size_t lines = 1;  // an unusable path also leaves the objects using it without a picture
};

TEST_F(SceneLoaderTest, EachFaultIsOneLineNamingFileObjectAndField) {
  // Positions in bad JSON count from 1. In the first case the third line is two spaces, "objects"
  // in quotes up to column 11, the colon at 12, the bracket at 14 and the stray brace at 16.
  const FaultCase cases[] = {
      {"bad JSON", "{\n  \"scene\": \"Fixture\",\n  \"objects\": [ }",
       "line 3, column 16: bad JSON"},
      {"unknown component",
       scene("", "[]", R"(, {"name": "C", "components": [{"class": "Nope"}]})"),
       "/Root/C: unknown component 'Nope'"},
      {"unknown field", scene(R"("nope": 1)"),
       "/Root/Holder: field 'Probe.nope': Probe has no field nope"},
      {"unknown method", scene("", R"(["Holder.Nope"])"),
       "/Root/Knob: button 'Holder.Nope': Probe has no method Nope"},
      {"a step bound to a button", scene("", R"(["Holder.STEP"])"),
       "/Root/Knob: button 'Holder.STEP': Probe.STEP is a step, run only as a delayed call"},
      {"wrong value type", scene(R"("count": "two")"),
       "/Root/Holder: field 'Probe.count' (integer): expects an integer, got \"two\""},
      {"missing object", scene(R"("other": "Ghost")"),
       "/Root/Holder: field 'Probe.other' (object): no object named 'Ghost'"},
      {"missing object for a handler", scene("", R"(["Ghost.Ping"])"),
       "/Root/Knob: button 'Ghost.Ping': no object named 'Ghost'"},
      {"missing picture", scene(R"("pictures": ["a", "ghost"])"),
       "/Root/Holder: field 'Probe.pictures' (picture list): entry 1 no picture named 'ghost'"},
      {"missing picture on an image", scene("", "[]", R"(, {"name": "I", "image": "ghost"})"),
       "/Root/I: image: no picture named 'ghost'"},
      {"missing picture file", scene("", "[]", "", "pics/none.svg"),
       "pictures 'a': file 'pics/none.svg' does not exist"},
      {"a path leaving the content folder", scene("", "[]", "", "../a.svg"),
       "pictures 'a': '../a.svg' must be a path inside the content folder", 3},
      {"list longer than its size", scene(R"("numbers": [1, 2, 3, 4])"),
       "/Root/Holder: field 'Probe.numbers' (integer list): has 3 entries, the scene gives 4"},
      {"duplicate name", scene("", "[]", R"(, {"name": "Knob"})"),
       "/Root/Knob: duplicate name 'Knob': the game finds objects by name"},
      {"unknown object key", scene("", "[]", R"(, {"name": "K", "colour": 1})"),
       "/Root/K: unknown key 'colour'"},
      // Numbers a double holds but the field's type does not: refused, never cast.
      {"a float beyond a float", scene(R"("speed": 1e300)"),
       "/Root/Holder: field 'Probe.speed' (float): expects a number in range, got 1e+300"},
      {"a position beyond a float", scene("", "[]", R"(, {"name": "P", "position": [1e39, 0]})"),
       "/Root/P: 'position' must be [x, y] or [x, y, z]"},
      {"an integer beyond a long", scene(R"("count": 18446744073709551615)"),
       "/Root/Holder: field 'Probe.count' (integer): expects an integer in range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto faults = faultsOf(c.text);
    // This has to stop the test before faults[0] is read, and the message guards the same read for
    // an empty list. The count is 3 for the path leaving the folder: one line for the picture
    // itself, then one each for Holder and Knob, which both show "a". A file that is merely
    // missing gives just its own line.
    ASSERT_EQ(faults.size(), c.lines) << (faults.empty() ? "no fault" : faults[0]);
    // Position 0 means the line begins with the file's path, while the expected text below may
    // stand anywhere after it. generic_string gives forward slashes on every platform.
    EXPECT_EQ(faults[0].find((content.dir() / "scenes/Fixture.json").generic_string()), 0u)
        << faults[0];
    EXPECT_NE(faults[0].find(c.expected), std::string::npos) << faults[0];
    EXPECT_EQ(faults[0].find('\n'), std::string::npos);
  }
}

TEST_F(SceneLoaderTest, AllFaultsOfAFileAreReportedTogether) {
  // The three faults are an unknown field and a wrong value type on Holder, and an unknown method
  // on Knob. Loading therefore has to go on past a fault, both within one object and on to the
  // next.
  auto faults = faultsOf(scene(R"("nope": 1, "count": "x")", R"(["Holder.Nope"])"));
  EXPECT_EQ(faults.size(), 3u);
}

TEST_F(SceneLoaderTest, ABrokenSceneLeavesTheRunningSceneAsItWas) {
  content.scene("Fixture", scene());
  content.scene("Broken", scene(R"("nope": 1)"));
  TestEngine t(content.dir(), engine_test::probeClasses());
  t.load("Fixture");
  // The address is kept so that the last check can tell the same object from one rebuilt under the
  // same name.
  engine::Object* before = t.engine.object("Holder");
  auto faults = t.engine.loadSceneNow("Broken");
  EXPECT_FALSE(faults.empty());
  EXPECT_EQ(t.engine.scene()->name, "Fixture");
  EXPECT_EQ(t.engine.object("Holder"), before);
}

TEST_F(SceneLoaderTest, UnknownSceneNameIsReported) {
  content.scene("Fixture", scene());
  TestEngine t(content.dir(), engine_test::probeClasses());
  auto faults = t.engine.loadSceneNow("Elsewhere");
  // Asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("no scene named 'Elsewhere'"), std::string::npos);
}

}  // namespace
