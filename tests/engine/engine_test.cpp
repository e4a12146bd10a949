// The frame, delayed calls, input routing, scene changes and the display list, driven by hand
// on small fixture scenes and watched through the probe's trace.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/probe.h"
#include "tests/support/test_engine.h"

namespace {

using engine_test::Probe;
using engine_test::trace;
using testing_support::TempContent;
using testing_support::TestEngine;

// Each test writes a small scene as JSON into a temporary content folder, loads it into a fresh
// engine, then steps frames or sends taps and compares the outcome. Probe components append lines
// such as "A:update" to a trace that outlives any one engine, so tests clear it just before the
// part they judge. Time moves only when a test asks for frames, which makes due times exact sums
// of the frame lengths given. Pixel values assume the screen's centre at (360, 640), where an
// object without a position lies.
constexpr float kFrame = 0.1f;

class EngineTest : public ::testing::Test {
 protected:
  // Every scene from sceneText names these two files, and a picture whose file does not exist is a
  // load fault, so they must be written before any scene loads. The trace is cleared as well
  // because it is shared between tests.
  EngineTest() {
    content.write("p.svg", "<svg/>");
    content.write("beep.wav", "RIFF");
    trace().clear();
  }
  // Replaces the engine of any earlier call, so references obtained from that one dangle
  // afterwards; tests that loop over cases take a new reference on each pass. The scene file has
  // to be written before the load. The last clear drops the awake lines the load has just traced,
  // so a test sees only what follows.
  TestEngine& start(const std::string& objects, const std::string& name = "One") {
    content.scene(name, sceneText(name, objects));
    t = std::make_unique<TestEngine>(content.dir(), engine_test::probeClasses());
    t->load(name);
    trace().clear();
    return *t;
  }
  // The objects text is pasted into the JSON array as it is, so the caller writes the commas
  // between objects.
  static std::string sceneText(const std::string& name, const std::string& objects) {
    return R"({"scene": ")" + name +
           R"(", "pictures": {"p": "p.svg"}, "sounds": {"beep": "beep.wav"},
              "objects": [)" +
           objects + "]}";
  }
  // The label equals the object's name, which is why trace lines begin with that name. The two
  // optional texts are spliced differently: fields follows the label and gets its comma here,
  // while extra must bring its own leading comma, as in ', "active": false'.
  static std::string probe(const std::string& name, const std::string& fields = "",
                           const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "sound": true )" + extra +
           R"(, "components": [{"class": "Probe", "fields": {"label": ")" + name + "\"" +
           (fields.empty() ? "" : ", " + fields) + "}}]}";
  }
  // Dereferences without a check: start must have run, and the named object must exist and carry a
  // Probe.
  Probe& probeOn(const std::string& name) { return *t->object(name).getComponent<Probe>(); }

  // Declared before the engine so that it is destroyed after it; the folder object outlives the
  // engine that reads from it.
  TempContent content;
  std::unique_ptr<TestEngine> t;
};

// ---- The frame ----

TEST_F(EngineTest, StartStepsRunOnTheFirstShownFrameBeforeAnyFrameStep) {
  auto& e = start(probe("A") + "," + probe("B", "", R"(, "active": false)"));
  e.frames(1, kFrame);
  EXPECT_EQ(trace(), (std::vector<std::string>{"A:start", "A:update"}));
  trace().clear();
  e.object("B").setActive(true);
  e.frames(1, kFrame);
  // All start steps come before all frame steps: B starts ahead of A's update although A stands
  // first in the scene.
  EXPECT_EQ(trace(), (std::vector<std::string>{"B:start", "A:update", "B:update"}));
}

// Only the parent is switched off here; A itself stays active, so its silence comes from the
// hidden ancestor.
TEST_F(EngineTest, AHiddenObjectOrOneUnderAHiddenParentGetsNoSteps) {
  auto& e = start(R"({"name": "Group", "children": [)" + probe("A") + "]}");
  e.frames(1, kFrame);
  e.object("Group").setActive(false);
  trace().clear();
  e.frames(2, kFrame);
  EXPECT_TRUE(trace().empty());
  e.object("Group").setActive(true);
  e.frames(1, kFrame);
  EXPECT_EQ(trace(), (std::vector<std::string>{"A:update"}));  // start runs once only
}

// Builds its engine by hand, because start would clear the very awake line this test looks for.
TEST_F(EngineTest, ComponentsAreCreatedWithTheirSceneBeforeAnyFrame) {
  content.scene("One", sceneText("One", probe("A")));
  TestEngine e(content.dir(), engine_test::probeClasses());
  trace().clear();
  e.load("One");
  EXPECT_EQ(trace(), (std::vector<std::string>{"A:awake"}));
}

// ---- Delayed calls ----

TEST_F(EngineTest, ADelayedCallRunsInTheFirstFrameWhoseTimeReachedItsDueTime) {
  // The due time 0.35 falls midway between the frames ending at 0.3 and 0.4, so rounding in the
  // summed frame times cannot tip the result.
  auto& e = start(probe("A", R"("delay": 0.25)"));
  e.frames(1, kFrame);   // t = 0.1
  probeOn("A").Chain();  // due 0.35
  trace().clear();
  e.frames(2, kFrame);  // 0.2, 0.3
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "A:STEP"), 0);
  e.frames(1, kFrame);  // 0.4
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "A:STEP"), 1);
  EXPECT_EQ(trace().back(), "A:STEP");  // after the frame steps
}

TEST_F(EngineTest, CallsDueInOneFrameRunByDueTimeThenSchedulingOrder) {
  auto& e = start(probe("A", R"("delay": 0.3)") + "," + probe("B", R"("delay": 0.1)") + "," +
                  probe("C", R"("delay": 0.3)"));
  // The clock stands at 0.1 when the three calls are scheduled, so A is due at 0.4, B at 0.2 and C
  // at 0.4. The single frame of 0.5 ends at 0.6 and makes all of them due together: B goes first
  // by time, then A before C because it was scheduled earlier.
  e.frames(1, kFrame);
  probeOn("A").Chain();
  probeOn("B").Chain();
  probeOn("C").Chain();
  trace().clear();
  e.frames(1, 0.5f);
  std::vector<std::string> steps;
  // The same frame also traces update lines, which say nothing about the order of the calls.
  for (auto& line : trace())
    if (line.ends_with(":STEP")) steps.push_back(line);
  EXPECT_EQ(steps, (std::vector<std::string>{"B:STEP", "A:STEP", "C:STEP"}));
}

// The first step is scheduled between frames and each later one by the step before it. If such a
// call joined the batch already running, a delay of 0 would let the first frame count more than
// one step.
TEST_F(EngineTest, ACallScheduledWhileCallsRunWaitsForTheNextFrameEvenWithNoDelay) {
  auto& e = start(probe("A", R"("delay": 0, "count": 3)"));
  e.frames(1, kFrame);
  probeOn("A").Chain();
  for (int expected : {1, 2, 3, 4}) {
    e.frames(1, kFrame);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "A:STEP"), expected);
  }
}

// No frame runs after the scheduling, so the fault must come from the scheduling itself, and a
// call that can never succeed is not left in the queue.
TEST_F(EngineTest, SchedulingAMissingMethodIsReportedAtOnce) {
  auto& e = start(probe("A"));
  e.frames(1, kFrame);
  probeOn("A").ScheduleMissing();
  auto faults = e.engine.takeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "Probe has no method NO_SUCH_STEP (delayed call from /A)");
  EXPECT_EQ(e.engine.pendingCalls(), 0u);
}

// ---- Input ----

// Two buttons on top of each other; which one is topmost, shown or see-through varies.
std::string stack(const std::string& lowerExtra, const std::string& upperExtra) {
  // Neither button has a position, so both cover the screen's centre, and the later sibling lies
  // on top. The scene must also hold probes A and B for the handlers to reach. Each extra text
  // brings its own leading comma.
  return R"({"name": "Lower", "size": [100, 100], "image": "p", "button": ["A.Ping"])" +
         lowerExtra + R"(},
            {"name": "Upper", "size": [100, 100], "image": "p", "button": ["B.Ping"])" +
         upperExtra + "}";
}

TEST_F(EngineTest, ATapGoesToTheTopmostShownCatcherUnlessItsHookRefuses) {
  struct Case {
    const char* what;
    std::string upperExtra;
    int lowerPings, upperPings;
  };
  const Case cases[] = {
      {"topmost takes it", "", 0, 1},
      {"a hidden button is not touched", R"(, "active": false)", 1, 0},
      {"a refusing hook passes it beneath", R"(, "components": [{"class": "IgnoreTouch"}])", 1, 0},
      {"a see-through picture lets it through", R"(, "touch": false)", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& e = start(probe("A") + "," + probe("B") + "," + stack("", c.upperExtra));
    // No frame has run yet, so the probe that receives the tap is started by the tap. The fresh
    // engine of each pass has its counts back at 0.
    e.engine.tap(360, 640);
    EXPECT_EQ(probeOn("A").count, c.lowerPings);
    EXPECT_EQ(probeOn("B").count, c.upperPings);
  }
}

TEST_F(EngineTest, ABlockerWithoutAButtonSwallowsTheTap) {
  auto& e = start(probe("A") + "," + probe("B") + "," + stack("", "") +
                  R"(, {"name": "Blocker", "size": [100, 100], "touch": true})");
  auto result = e.engine.tap(360, 640);
  EXPECT_EQ(result.receiver, &e.object("Blocker"));
  EXPECT_EQ(probeOn("A").count + probeOn("B").count, 0);
  // An empty string means the press went through; here it gives a reason instead, since the
  // blocker covers the button.
  EXPECT_NE(e.engine.press("Upper"), "");
}

TEST_F(EngineTest, ClipRectanglesLimitWhereChildrenAreTouchedAndDrawn) {
  // A window 100 wide at the centre; a button 100 to its right lies outside it.
  auto& e =
      start(probe("A") + R"(, {"name": "Window", "size": [100, 100], "clip": true, "children": [
      {"name": "Inside", "size": [50, 50], "image": "p", "button": ["A.Ping"]},
      {"name": "Outside", "position": [100, 0], "size": [50, 50], "image": "p", "button": ["A.Ping"]}]})");
  // Outside spans x 435 to 485, so this point would hit it; the window ends at x 410, and only the
  // clipping keeps the tap away.
  e.engine.tap(360 + 100, 640);
  EXPECT_EQ(probeOn("A").count, 0);
  EXPECT_EQ(e.engine.press("Outside"), "'Outside' is clipped away");
  EXPECT_EQ(e.engine.press("Inside"), "");
  EXPECT_EQ(probeOn("A").count, 1);
  // The display list is made by a frame, whereas the taps and presses above needed none. Window
  // and the probe have no picture, so they add nothing to the count.
  e.frames(1, kFrame);
  EXPECT_EQ(e.engine.displayList().size(), 1u);  // only Inside is painted
}

// The order is that of the button's own list: B answers first although A stands earlier in the
// scene.
TEST_F(EngineTest, AButtonRunsAllItsHandlersInSceneOrder) {
  auto& e = start(probe("A") + "," + probe("B") +
                  R"(, {"name": "Both", "size": [10, 10], "button": ["B.Ping", "A.Ping"]})");
  e.frames(1, kFrame);
  trace().clear();
  EXPECT_EQ(e.engine.press("Both"), "");
  EXPECT_EQ(trace(), (std::vector<std::string>{"B:Ping", "A:Ping"}));
}

// A component whose object is hidden never started: its fields that start fills are unset, so
// neither a button bound to it nor a call reaches its handlers.
TEST_F(EngineTest, AHandlerOfAComponentThatNeverStartedIsNotRun) {
  auto& e = start(probe("A") + "," + probe("B", "", R"(, "active": false)") +
                  R"(, {"name": "Both", "size": [10, 10], "button": ["B.Ping", "A.Ping"]})");
  // The press counts as successful although B's handler is skipped; only the direct call below
  // tells why B was not reached.
  EXPECT_EQ(e.engine.press("Both"), "");
  EXPECT_EQ(e.engine.callHandler("B", "Ping"),
            "Probe on 'B' has not started: its object is not shown");
  EXPECT_EQ(e.engine.callHandler("A", "Ping"), "");  // started by the call, as by a tap
  // A starts once, on the press, which also gives the first Ping; the direct call adds the second.
  // B leaves no line.
  EXPECT_EQ(trace(), (std::vector<std::string>{"A:start", "A:Ping", "A:Ping"}));
}

TEST_F(EngineTest, ScaleAndNestingPlaceRectanglesOnScreen) {
  auto& e = start(R"({"name": "Bar", "position": [0, -540], "scale": 2, "children": [
      {"name": "Slot", "position": [50, 10], "size": [30, 20], "image": "p"}]})");
  engine::Rect r = e.engine.visibleRect(e.object("Slot"));
  // centre: x 360 + 2·50 = 460, y 640 + 540 − 2·10 = 1160; size doubled
  EXPECT_FLOAT_EQ(r.x, 430);
  // The corner is the centre less half the doubled size: 460 − 30 = 430 and 1160 − 20 = 1140.
  // Scene y grows upwards and screen y downwards, hence the flipped signs.
  EXPECT_FLOAT_EQ(r.y, 1140);
  EXPECT_FLOAT_EQ(r.w, 60);
  EXPECT_FLOAT_EQ(r.h, 40);
}

// ---- Scene changes ----

TEST_F(EngineTest, ASceneChangeHappensAtTheEndOfTheFrameAndDiscardsPendingCalls) {
  content.scene("Two", sceneText("Two", probe("Z")));
  auto& e = start(probe("A", R"("delay": 5, "nextScene": "Two")"));
  e.frames(1, kFrame);
  probeOn("A").Chain();
  probeOn("A").GoToNextScene();
  // The request is only noted, so the code that made it still runs in its own scene; the next
  // frame's end carries it out.
  EXPECT_EQ(e.engine.scene()->name, "One");
  e.frames(1, kFrame);
  EXPECT_EQ(e.engine.scene()->name, "Two");
  // The chained call was due at about 5.1 on an object that is now gone, so it must leave with the
  // scene.
  EXPECT_EQ(e.engine.pendingCalls(), 0u);
  EXPECT_EQ(e.engine.object("A"), nullptr);
}

TEST_F(EngineTest, AKeptObjectSurvivesWithItsComponentAndCalls) {
  content.scene("Two", sceneText("Two", probe("Z")));
  auto& e = start(probe("A", R"("delay": 1, "nextScene": "Two")"));
  e.frames(1, kFrame);
  probeOn("A").Keep();
  probeOn("A").Chain();
  trace().clear();
  // Changes the scene at once rather than at the end of a frame, and returns the faults, so an
  // empty list means success.
  ASSERT_TRUE(e.engine.loadSceneNow("Two").empty());
  // The kept component hears that its scene has gone before the new one's are created.
  EXPECT_EQ(trace(), (std::vector<std::string>{"A:sceneChanged", "Z:awake"}));
  trace().clear();
  // The call was scheduled at 0.1 with a delay of 1, so it takes all ten frames to reach its due
  // time of 1.1.
  e.frames(10, kFrame);
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "A:start"), 0);  // started before
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "A:STEP"), 1);
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "Z:start"), 1);
  EXPECT_NE(e.engine.object("A"), nullptr);
}

TEST_F(EngineTest, AFailedSceneChangeIsAFaultAndTheSceneStays) {
  auto& e = start(probe("A", R"("nextScene": "Nowhere")"));
  probeOn("A").GoToNextScene();
  e.frames(1, kFrame);
  EXPECT_EQ(e.engine.scene()->name, "One");
  EXPECT_EQ(e.engine.takeFaults().size(), 1u);
}

// ---- Language ----

// A content folder with two text tables; picture p has a Japanese variant beside it, q has none.
class LanguageTest : public EngineTest {
 protected:
  // The engine is created once the files are in place but loads no scene, so each test chooses
  // when the language is set relative to the load.
  LanguageTest() {
    content.write("text/en.json", "{}");
    content.write("text/ja.json", "{}");
    content.write("pictures/p.svg", "<svg/>");
    content.write("pictures/ja/p.svg", "<svg/>");
    content.write("pictures/q.svg", "<svg/>");
    content.scene("One", sceneWith("One", R"("p": "pictures/p.svg", "q": "pictures/q.svg")"));
    content.scene("Two", sceneWith("Two", R"("p": "pictures/p.svg")"));
    t = std::make_unique<TestEngine>(content.dir(), engine_test::probeClasses());
  }
  static std::string sceneWith(const std::string& name, const std::string& pictures) {
    return R"({"scene": ")" + name + R"(", "pictures": {)" + pictures +
           R"(}, "objects": [{"name": "Shown", "size": [10, 10], "image": "p"}]})";
  }
  // The picture must be known to the loaded scene, as the lookup is dereferenced unchecked. The
  // path is relative to the content folder.
  std::string fileOf(const std::string& picture) const {
    return t->engine.pictures().find(picture)->file();
  }
};

TEST_F(LanguageTest, ALanguageShowsEachPicturesVariantWhereItHasOneAndRefusesWhatIsNoLanguage) {
  struct Case {
    const char* language;
    bool taken;
    const char *languageAfter, *p, *q;
  };
  const Case cases[] = {
      {"ja", true, "ja", "pictures/ja/p.svg", "pictures/q.svg"},
      {"en", true, "en", "pictures/p.svg", "pictures/q.svg"},   // en has no folder: the files
      {"fr", false, "en", "pictures/p.svg", "pictures/q.svg"},  // no content/text/fr.json
      {"", false, "en", "pictures/p.svg", "pictures/q.svg"},
      {"../text/ja", false, "en", "pictures/p.svg", "pictures/q.svg"},  // no path, only a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // A new engine per case starts in "en" with its change count at 0; a shared one would carry
    // the count of the "ja" case into the next.
    t = std::make_unique<TestEngine>(content.dir(), engine_test::probeClasses());
    t->load("One");
    EXPECT_EQ(t->engine.setLanguage(c.language), c.taken);
    EXPECT_EQ(t->engine.language(), c.languageAfter);
    EXPECT_EQ(fileOf("p"), c.p);
    EXPECT_EQ(fileOf("q"), c.q);
    // Choosing the language already in use is accepted but is no change, so "en" counts 0 just as
    // the refused names do.
    EXPECT_EQ(t->engine.languageChanges(), std::string(c.languageAfter) == "ja" ? 1 : 0);
  }
}

TEST_F(LanguageTest, TheSamePicturesChangeFilesMidSceneAndScenesLoadedLaterFollow) {
  t->load("One");
  const auto* shown = t->object("Shown").image()->picture();
  ASSERT_TRUE(t->engine.setLanguage("ja"));
  t->frames(1);
  // What the game compares stays: the object shows the very same picture, at the same index.
  EXPECT_EQ(t->object("Shown").image()->picture(), shown);
  EXPECT_EQ(t->engine.displayList().at(0).picture, t->engine.pictures().find("p")->index());
  EXPECT_EQ(fileOf("p"), "pictures/ja/p.svg");
  // The language belongs to the engine, not the scene, so a scene loaded after the change picks up
  // the variant without being told.
  t->load("Two");
  EXPECT_EQ(t->object("Shown").image()->picture(), t->engine.pictures().find("p"));
  EXPECT_EQ(fileOf("p"), "pictures/ja/p.svg");
  ASSERT_TRUE(t->engine.setLanguage("en"));
  EXPECT_EQ(fileOf("p"), "pictures/p.svg");
}

// ---- Drawing and sound ----

TEST_F(EngineTest, TheDisplayListClampsAlphaAndSkipsHiddenOrClearPictures) {
  auto& e = start(
      R"({"name": "Faded", "size": [10, 10], "image": {"picture": "p", "color": [1, 0.5, 0, 1.7]}},
      {"name": "Gone", "size": [10, 10], "image": {"picture": "p", "color": [1, 1, 1, -0.2]}},
      {"name": "Hidden", "size": [10, 10], "image": "p", "active": false},
      {"name": "Plain", "size": [10, 10], "image": {"picture": null, "color": [0, 0, 0, 0.5]}})");
  e.frames(1, kFrame);
  const auto& list = e.engine.displayList();
  // Faded and Plain remain. Gone's alpha of −0.2 leaves nothing to paint, and Hidden is inactive.
  // Plain has no picture but still paints its colour, listed with picture −1.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].picture, e.engine.pictures().find("p")->index());
  EXPECT_FLOAT_EQ(list[0].a, 1.0f);
  EXPECT_FLOAT_EQ(list[0].g, 0.5f);
  EXPECT_EQ(list[1].picture, -1);
  // the stored alpha stays as written
  EXPECT_FLOAT_EQ(e.object("Faded").image()->color().a, 1.7f);
}

// ---- Drawing only what shows ----

// A window 100 wide at the screen's centre onto a board of three cells 200 apart, each with a
// picture; only the cell under the window shows and takes taps.
const char* const kBoard = R"({"name": "Window", "size": [100, 100], "clip": true, "children": [
    {"name": "Board", "children": [
      {"name": "Cell0", "children": [{"name": "Pic0", "size": [50, 50], "image": "p"}]},
      {"name": "Cell1", "position": [200, 0], "children": [{"name": "Pic1", "size": [50, 50], "image": "p"}]},
      {"name": "Cell2", "position": [400, 0], "children": [{"name": "Pic2", "size": [50, 50], "image": "p"}]}]}]})";

TEST_F(EngineTest, WhatMovesUnderTheWindowIsDrawnAndTouchedThere) {
  struct Case {
    const char* moved;
    float x, y;
    const char* atCentre;  // what a tap at the screen's centre reaches, "" for nothing
    std::size_t draws;     // pictures in the window, the one reached on top
  };
  const Case cases[] = {
      {"Board", -200, 0, "Pic1", 1},  // the board slides to the next cell
      {"Pic2", -400, 0, "Pic2", 2},   // a picture of a far cell moves over the one on screen
      {"Cell0", 0, 300, "", 0},       // the cell on screen leaves it
      {"Cell1", 0, 0, "Pic1", 2},     // a later sibling covers the cell on screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moved) + " moved");
    auto& e = start(kBoard);
    // Pic0 is drawn once before the move, so the second frame has to correct an arrangement that
    // was already on screen.
    e.frames(1, kFrame);
    EXPECT_EQ(e.engine.hit(360, 640).receiver, &e.object("Pic0"));
    e.object(c.moved).setLocalPosition({c.x, c.y, 0});
    e.frames(1, kFrame);
    const engine::Object* reached = e.engine.hit(360, 640).receiver;
    EXPECT_EQ(reached ? std::string(reached->name()) : "", c.atCentre);
    const auto& list = e.engine.displayList();
    ASSERT_EQ(list.size(), c.draws);
    if (!list.empty()) {
      // The list runs from bottom to top, so its last entry is the picture a tap reaches. Its left
      // edge is 360 − 25 = 335 whichever cell it came from.
      EXPECT_FLOAT_EQ(list.back().x, 335);
    }
  }
}

// Music lies thousands of units off the screen on both axes, so position plays no part; hiding its
// parent is what ends the loop.
TEST_F(EngineTest, AShownLoopSoundsWhereverItLies) {
  auto& e = start(R"({"name": "Far", "position": [5000, 0], "children": [
      {"name": "Music", "position": [0, 3000], "loop": "beep"}]})");
  e.frames(1, kFrame);
  EXPECT_EQ(e.engine.loops().size(), 1u);
  EXPECT_TRUE(e.engine.displayList().empty());
  e.object("Far").setActive(false);
  e.frames(1, kFrame);
  EXPECT_TRUE(e.engine.loops().empty());
}

TEST_F(EngineTest, TheChangedAreaCoversWhatPaintsDifferentlyFromTheLastFrame) {
  // Two pictures 50 wide either side of the centre, in a window 300 × 100 (screen x 210 to 510).
  const std::string scene = R"({"name": "Window", "size": [300, 100], "clip": true, "children": [
      {"name": "Left", "position": [-100, 0], "size": [50, 50], "image": "p"},
      {"name": "Right", "position": [100, 0], "size": [50, 50], "image": "p"},
      {"name": "Extra", "size": [20, 20], "image": "p", "active": false}]})";
  struct Case {
    const char* what;
    std::function<void(TestEngine&)> change;
    engine::Rect area;  // empty: the list stays as it was
  };
  const Case cases[] = {
      {"nothing", [](TestEngine&) {}, {}},
      {"placed where it is",
       [](TestEngine& e) {
         // Setting a value is not a change in itself: what counts is whether the painted result
         // differs, so the generation stays too.
         e.object("Left").setLocalPosition({-100, 0, 0});
       },
       {}},
      {"tinted",
       [](TestEngine& e) {
         e.object("Right").image()->setColor({1, 0, 0, 1});
       },
       {435, 615, 50, 50}},
      {"moved",
       [](TestEngine& e) {
         // Left moves from x 235–285, y 615–665 to x 255–305, y 605–655. The area must cover both
         // places, the old one to be cleared and the new one to be painted: x 235–305, y 605–665.
         e.object("Left").setLocalPosition({-80, 10, 0});
       },
       {235, 605, 70, 60}},
      {"hidden", [](TestEngine& e) { e.object("Left").setActive(false); }, {235, 615, 50, 50}},
      {"shown on top",
       [](TestEngine& e) { e.object("Extra").setActive(true); },
       {350, 630, 20, 20}},
      {"moved half out of the window",
       [](TestEngine& e) {
         // Right would now span x 485 to 535, but the window cuts it at 510. Together with its old
         // place from 435, that makes 75 wide rather than 100.
         e.object("Right").setLocalPosition({150, 0, 0});
       },
       {435, 615, 75, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& e = start(scene);
    // The first frame paints everything anew; the second repeats it, which gives the empty area
    // checked below as the starting point.
    e.frames(2, kFrame);
    const std::uint32_t generation = e.engine.displayGeneration();
    EXPECT_TRUE(e.engine.changedArea().empty());
    c.change(e);
    e.frames(1, kFrame);
    const engine::Rect area = e.engine.changedArea();
    EXPECT_EQ(e.engine.displayGeneration(), generation + (c.area.empty() ? 0 : 1));
    EXPECT_FLOAT_EQ(area.x, c.area.x);
    EXPECT_FLOAT_EQ(area.y, c.area.y);
    EXPECT_FLOAT_EQ(area.w, c.area.w);
    EXPECT_FLOAT_EQ(area.h, c.area.h);
  }
}

// Both plays happen with no frame between them and are still recorded separately, not merged into
// one.
TEST_F(EngineTest, OneShotSoundsAreRecordedWithTheirObject) {
  auto& e = start(probe("A", R"("clip": "beep")"));
  probeOn("A").Play();
  probeOn("A").Play();
  EXPECT_EQ(e.audio.take(), (std::vector<std::string>{"A:beep", "A:beep"}));
}

}  // namespace
