// `escape solve` on copies of the game content changed so that the game cannot be finished: each
// must exit 1, name the dead saved progress, and give a runner script that `escape run` plays
// into exactly that progress. (The shipped game itself is solved by scripts/test.sh.)
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/run_escape.h"

namespace {

using nlohmann::json;

// The named object of the scene's tree, or null.
json* findObject(json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (node.contains("children"))
    for (auto& child : node["children"])
      if (json* found = findObject(child, name)) return found;
  return nullptr;
}

// Takes the button off the named object: its picture stays, a tap no longer does anything.
bool removeButton(json& scene, const std::string& name) {
  for (auto& root : scene["objects"])
    if (json* o = findObject(root, name); o && o->contains("button")) {
      o->erase("button");
      return true;
    }
  return false;
}

// The fields of the component of that class on the named object, or null.
json* fieldsOf(json& scene, const std::string& object, const std::string& className) {
  for (auto& root : scene["objects"])
    if (json* o = findObject(root, object); o && o->contains("components"))
      for (auto& c : (*o)["components"])
        if (c.value("class", "") == className) return &c["fields"];
  return nullptr;
}

// The scroll lock's wheels lose the picture before the crane (the turtle stands in for the
// sunrise): a wheel turns to the first entry showing its picture and on, so it sticks on the
// turtle and never shows the crane, and the scroll never opens.
bool scrollWheelsLackTheCrane(json& scene) {
  json* fields = fieldsOf(scene, "ButtonPassManager", "ButtonPassManager");
  if (!fields || !fields->contains("Change1_Sp") || (*fields)["Change1_Sp"].size() < 6)
    return false;
  (*fields)["Change1_Sp"][4] = (*fields)["Change1_Sp"][3];
  return true;
}

struct Mutation {
  const char* name;
  std::function<bool(json& scene)> change;  // false when the scene lacks what it changes
  const char* unreachedButton;              // a button the report must list as unreached
  const char* keyNeverChanged;              // a store key the report must list as never changed
};

const Mutation kMutations[] = {
    {"HotspotRemoved_TheSlidingDoorsCannotBeEntered",
     [](json& scene) { return removeButton(scene, "AHusuma"); }, "AHusumalmiss", "KEY_T3OPEN"},
    // With the sliding doors shut as well, so that the search stays small: what is left of the
    // house is the alcove, the desk, the karuta and the tool chest, and the scroll is its lock.
    {"LockWheelLacksTheNeededPicture_TheScrollNeverOpens",
     [](json& scene) { return scrollWheelsLackTheCrane(scene) && removeButton(scene, "AHusuma"); },
     "AKakezikuup2", "KEY_T1OPEN"},
};

// A folder of its own for each run: test runs (and other checkouts on the machine) share the
// temporary folder.
std::string temporaryCopyOfContent(const std::string& name) {
  std::string dir = testing::TempDir() + "solve-" + name + "-XXXXXX";
  if (!::mkdtemp(dir.data())) return "";
  std::filesystem::copy(ESCAPE_SOURCE_DIR "/content", dir,
                        std::filesystem::copy_options::recursive);
  return dir;
}

std::string valueAfter(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& line : lines)
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  return "";
}

// The keys the runner's `store dump` shows set, as the solver prints a progress.
std::string setKeys(const std::string& dump) {
  std::vector<std::string> set;
  std::size_t at = 0;
  while (at < dump.size()) {
    std::size_t end = dump.find(',', at);
    if (end == std::string::npos) end = dump.size();
    const std::string pair = dump.substr(at, end - at);
    const auto eq = pair.find('=');
    if (eq != std::string::npos && pair.substr(eq + 1) != "0" && pair.substr(0, eq) != "KEY_DATE2")
      set.push_back(pair);
    at = end + 1;
  }
  std::sort(set.begin(), set.end());
  std::string out;
  for (const auto& k : set) out += (out.empty() ? "" : ", ") + k;
  return out.empty() ? "nothing yet" : out;
}

void PrintTo(const Mutation& m, std::ostream* out) { *out << m.name; }

class SolveMutation : public testing::TestWithParam<Mutation> {};

TEST_P(SolveMutation, EndsInADeadEndThatItsScriptReproduces) {
  const Mutation& m = GetParam();
  const std::string content = temporaryCopyOfContent(m.name);
  ASSERT_FALSE(content.empty()) << "no temporary folder";
  const std::string sceneFile = content + "/scenes/game.json";
  json scene = json::parse(std::ifstream(sceneFile));
  ASSERT_TRUE(m.change(scene)) << "the game scene has nothing to change";
  std::ofstream(sceneFile) << scene.dump();

  const std::string report = content + "/report.json";
  const support::CommandRun solved = support::runCommand(
      std::string(ESCAPE_BINARY) + " solve --content " + content + " --json " + report + " 2>&1");
  std::string output;
  for (const auto& line : solved.lines) output += line + "\n";
  EXPECT_EQ(solved.status, 1) << output;
  const std::string dead = valueAfter(solved.lines, "the nearest dead end: ");
  ASSERT_FALSE(dead.empty()) << output;

  std::ifstream reportFile(report);
  ASSERT_TRUE(reportFile) << "no report written\n" << output;
  const json written = json::parse(reportFile);
  ASSERT_FALSE(written["dead_ends"].empty());
  std::vector<std::string> unreached = written["unreached"]["buttons"];
  EXPECT_NE(std::find(unreached.begin(), unreached.end(), m.unreachedButton), unreached.end())
      << m.unreachedButton << " is not listed as unreached";
  std::vector<std::string> keys = written["unreached"]["store keys never changed"];
  EXPECT_NE(std::find(keys.begin(), keys.end(), m.keyNeverChanged), keys.end())
      << m.keyNeverChanged << " is not listed as never changed";

  std::vector<std::string> script = written["dead_ends"][0]["script"];
  script.push_back("store dump");
  const std::string scriptFile = content + "/dead-end.txt";
  {
    std::ofstream out(scriptFile);
    for (const auto& line : script) out << line << "\n";
  }
  const support::CommandRun replay =
      support::runCommand(std::string(ESCAPE_BINARY) + " run --memory-store --content " + content +
                          " --script " + scriptFile + " 2>&1");
  ASSERT_FALSE(replay.lines.empty());
  EXPECT_EQ(replay.status, 0) << "the script has a failing command";
  EXPECT_EQ(setKeys(replay.lines.back()), dead) << "the script does not reach the dead end";
  std::filesystem::remove_all(content);
}

INSTANTIATE_TEST_SUITE_P(Content, SolveMutation, testing::ValuesIn(kMutations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
