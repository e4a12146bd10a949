// A component for engine tests: one field of every kind, handlers and a step that write what ran
// into a shared trace, so a test can see the order in which the engine runs things.
#pragma once

#include <string>
#include <vector>

#include "game/scene/ignore_touch.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace engine_test {

// One list for the whole test program, as a static inside an inline function is shared by all the
// files that include it. Lines stay from test to test until a test clears them.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

// Calls that leave a trace go through note(), which puts the label first, so probes with different
// labels can be told apart in the shared trace.
class Probe : public platform::ComponentOf<Probe> {
 public:
  static const platform::ClassInfo& registry() {
    // Built once, at the first call. The strings are the names by which fields, handlers and steps
    // are looked up, so renaming a member doesn't change them. STEP is private, but its address
    // can be taken here because this is a member function.
    static const platform::ClassInfo info = platform::ClassBuilder<Probe>("Probe")
                                                .field("count", &Probe::count)
                                                .field("speed", &Probe::speed)
                                                .field("label", &Probe::label)
                                                .field("other", &Probe::other)
                                                .field("picture", &Probe::picture)
                                                .field("clip", &Probe::clip)
                                                .field("numbers", &Probe::numbers)
                                                .field("others", &Probe::others)
                                                .field("pictures", &Probe::pictures)
                                                .field("image", &Probe::image)
                                                .field("speaker", &Probe::speaker)
                                                .field("delay", &Probe::delay)
                                                .field("nextScene", &Probe::nextScene)
                                                .handler("Ping", &Probe::Ping)
                                                .handler("Chain", &Probe::Chain)
                                                .handler("ScheduleMissing", &Probe::ScheduleMissing)
                                                .handler("GoToNextScene", &Probe::GoToNextScene)
                                                .handler("Keep", &Probe::Keep)
                                                .handler("Play", &Probe::Play)
                                                .step("STEP", &Probe::STEP)
                                                .build();
    return info;
  }

  int count = 0;
  float speed = 0;
  std::string label;
  platform::SceneObject* other = nullptr;
  platform::PictureRef picture = nullptr;
  platform::SoundRef clip = nullptr;
  // The number is the list's length: three entries here, and two object slots below.
  platform::IntList numbers{3};
  platform::ObjectList others{2};
  platform::PictureList pictures{3};
  platform::ImageElement* image = nullptr;
  platform::SoundPlayer* speaker = nullptr;
  float delay = 0;
  std::string nextScene;

  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void sceneChanged() override { note("sceneChanged"); }
  // Besides leaving a trace, each Ping raises count, which sets how often STEP schedules itself
  // again.
  void Ping() {
    ++count;
    note("Ping");
  }
  // Starts the chain by step name after `delay`. With count at 2, STEP runs three times: it goes 2
  // to 1, then 1 to 0, and the third run finds 0 and schedules nothing.
  void Chain() { invoke("STEP", delay); }
  // Uses a name that registry() doesn't register as a step, to show how the engine treats an
  // unknown one.
  void ScheduleMissing() { invoke("NO_SUCH_STEP", 0.1); }
  void GoToNextScene() { host().loadScene(nextScene); }
  void Keep() { object().keepAcrossSceneLoads(); }
  // Plays through the sound player of the probe's own object, not through the `speaker` field, so
  // that object must have one.
  void Play() { object().soundPlayer()->playOneShot(clip); }

 private:
  // The trace line comes before the count check, so the last run, which schedules nothing more, is
  // traced too.
  void STEP() {
    note("STEP");
    if (count > 0) {
      --count;
      invoke("STEP", delay);
    }
  }
  // A probe labelled "a" writes "a:Ping"; without a label the line is ":Ping".
  void note(const char* what) { trace().push_back(label + ":" + what); }
};

inline std::vector<const platform::ClassInfo*> probeClasses() {
  return {&Probe::registry(), &game::IgnoreTouch::registry()};
}

}  // namespace engine_test
