// What a hostile or careless user can feed the runner: broken content files, absurd numbers,
// endless lines, a store path that is no file. Each ends in one clear line and exit status 1,
// never a signal, a hang or a file of the user's moved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_escape.h"
#include "tests/support/test_engine.h"

namespace {

// Text replaced by the fixture folder in arguments and expected lines.
constexpr std::string_view kDir = "{dir}";

// With depth 3, "[", "" and "]" this gives "[[[]]]". Both loops run to the same depth, so the text
// stays balanced and depth is the one thing left to refuse.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Objects o1, o2, ... each the only child of the one before, `depth` of them.
std::string chainOfObjects(int depth) {
  // Depth 2 gives {"name": "o1", "children": [{"name": "o2", "children": []}]}. Each object adds
  // two JSON levels, its braces and its list, so 25 objects reach 52 levels and meet the object
  // limit of 24, not the JSON limit of 100.
  std::string text;
  for (int i = 1; i <= depth; ++i)
    text += R"({"name": "o)" + std::to_string(i) + R"(", "children": [)";
  for (int i = 1; i <= depth; ++i) text += "]}";
  return text;
}

// The text before the objects is 27 characters long, and the expected column numbers count it:
// changing its wording or spacing shifts them.
std::string sceneWithObjects(const std::string& objects) {
  return R"({"scene": "A", "objects": [)" + objects + "]}";
}

// The search resumes where the folder was just inserted, so the folder's own path must not contain
// the placeholder.
std::string withDir(std::string text, const std::string& dir) {
  for (auto at = text.find(kDir); at != std::string::npos; at = text.find(kDir, at))
    text.replace(at, kDir.size(), dir);
  return text;
}

// An empty index or scene leaves that file unwritten, and an empty script adds no --script option.
// The input text serves failure messages alone.
struct HostileCase {
  const char* input;
  std::string index;      // scenes/index.json of the fixture content
  std::string scene;      // scenes/a.json
  std::string arguments;  // for `escape`
  std::vector<std::string> script;
  std::string expected;  // the first line of output
};

// The start of an expected line tells which stage refused the input: "escape: " when a run cannot
// start, "error: " for a script line, and a bare file path from check.
std::vector<HostileCase> hostileCases() {
  const std::string goodIndex = R"({"A": "a.json"})";
  const std::string goodScene = sceneWithObjects(R"({"name": "x"})");
  // Names no store, so that the --store cases can add their own; runDemo adds the memory store for
  // the rest.
  const std::string onDemo = "run --content " ESCAPE_SOURCE_DIR "/content --scene DemoScene";
  const std::string runDemo = onDemo + " --memory-store";
  const std::string runGame =
      "run --content " ESCAPE_SOURCE_DIR "/content --scene GameScene --memory-store";
  // Used as a field value and as a command argument, with different columns. In the scene file 99
  // characters and six open levels come before the list, so its 95th bracket opens level 101, at
  // column 194. In the set command columns count from the value itself, which gives 101.
  const std::string deepList = nested("[", "", "]", 30000);
  // Column 1440 is where o50 begins: 27 characters of prefix, nine objects of 28 and forty of 29
  // come before it, and its brace opens level 101. The frame limit of 10000000 is reported in
  // seconds of the chosen --dt: 166666.67 at a sixtieth of a second, 1e-23 at 1e-30.
  return {
      {"1e999 in a scene file",
       goodIndex,
       sceneWithObjects(R"({"name": "x", "position": [1e999, 0]})"),
       "check --content {dir}",
       {},
       "{dir}/scenes/a.json: line 1, column 55: the number 1e999 is too large"},
      {"1e999 in the scene index, check",
       R"({"A": 1e999})",
       goodScene,
       "check --content {dir}",
       {},
       "{dir}/scenes/index.json: line 1, column 7: the number 1e999 is too large"},
      {"1e999 in the scene index, run",
       R"({"A": 1e999})",
       goodScene,
       "run --content {dir} --scene A --memory-store",
       {},
       "escape: {dir}/scenes/index.json: line 1, column 7: the number 1e999 is too large"},
      {"children 30,000 deep",
       goodIndex,
       sceneWithObjects(chainOfObjects(30000)),
       "check --content {dir}",
       {},
       "{dir}/scenes/a.json: line 1, column 1440: nests deeper than 100 levels"},
      {"children 25 deep",
       goodIndex,
       sceneWithObjects(chainOfObjects(25)),
       "check --content {dir}",
       {},
       "{dir}/scenes/a.json: /o1/o2/o3/o4/o5/o6/o7/o8/o9/o10/o11/o12/o13/o14/o15/o16/o17/o18/o19/"
       "o20/o21/o22/o23/o24: objects nest deeper than 24 levels"},
      {"a field value nested 30,000 deep",
       goodIndex,
       sceneWithObjects(
           R"({"name": "x", "components": [{"class": "fadein", "fields": {"fadetime": )" +
           deepList + "}}]}"),
       "check --content {dir}",
       {},
       "{dir}/scenes/a.json: line 1, column 194: nests deeper than 100 levels"},
      {"set with a list nested 30,000 deep",
       "",
       "",
       runGame,
       {"set ItemManager.Coin_In " + deepList},
       "error: field 'Coin_In' expects a JSON list such as [1, 2, 3]: line 1, column 101: nests "
       "deeper than 100 levels"},
      {"advance nan", "", "", runDemo, {"advance nan"}, "error: 'nan' is no count"},
      {"advance inf",
       "",
       "",
       runDemo,
       {"advance inf"},
       "error: at most 10000000 frames (166666.67 seconds at this --dt)"},
      {"advance 1e308",
       "",
       "",
       runDemo,
       {"advance 1e308"},
       "error: at most 10000000 frames (166666.67 seconds at this --dt)"},
      {"--dt 1e-30, then advance 1",
       "",
       "",
       runDemo + " --dt 1e-30",
       {"advance 1"},
       "error: at most 10000000 frames (1e-23 seconds at this --dt)"},
      {"frames beyond a long",
       "",
       "",
       runDemo,
       {"frames 99999999999999999999"},
       "error: '99999999999999999999' is no count"},
      {"--script /dev/zero",
       "",
       "",
       runDemo + " --script /dev/zero",
       {},
       "error: line too long (more than 65536 bytes): "
       "'????????????????????????????????????????...'"},
      {"a line of a megabyte",
       "",
       "",
       runDemo,
       {std::string(1 << 20, 'x')},
       "error: line too long (more than 65536 bytes): "
       "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
      {"a name of a kilobyte",
       "",
       "",
       runDemo,
       {"get " + std::string(1024, 'x')},
       "error: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is longer than 256 bytes"},
      {"--store naming a FIFO",
       "",
       "",
       onDemo + " --store {dir}/fifo",
       {},
       "escape: --store {dir}/fifo: is not a regular file (a FIFO, a device or a socket)"},
      {"--store naming a folder",
       "",
       "",
       onDemo + " --store {dir}/scenes",
       {},
       "escape: --store {dir}/scenes: is a folder, not a progress file"},
      {"--store naming a device",
       "",
       "",
       onDemo + " --store /dev/null",
       {},
       "escape: --store /dev/null: is not a regular file (a FIFO, a device or a socket)"},
      {"the index naming ../x",
       R"({"A": "../x.json"})",
       goodScene,
       "check --content {dir}",
       {},
       "{dir}/scenes/index.json: scene 'A': expects a file name inside the scenes folder"},
      {"the index naming an absolute path",
       R"({"A": "/etc/passwd"})",
       goodScene,
       "check --content {dir}",
       {},
       "{dir}/scenes/index.json: scene 'A': expects a file name inside the scenes folder"},
  };
}

TEST(HostileInput, EachEndsInOneClearLineAndExitStatusOne) {
  for (const HostileCase& c : hostileCases()) {
    // A new folder for each case keeps one case's files from reaching the next.
    testing_support::TempContent content;
    const std::string dir = content.dir().string();
    if (!c.index.empty()) content.write("scenes/index.json", c.index);
    if (!c.scene.empty()) content.write("scenes/a.json", c.scene);
    // Made for every case, not just the one that names it, because the check after the run looks
    // for it each time.
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    std::string command = std::string(ESCAPE_BINARY) + " " + withDir(c.arguments, dir);
    if (!c.script.empty()) {
      std::string text;
      for (const auto& line : c.script) text += line + "\n";
      content.write("script.txt", text);
      command += " --script " + dir + "/script.txt";
    }
    // Standard input is empty, so a run without a script meets the end of input instead of
    // waiting. Error output is merged in, since the expected line may come from either stream.
    const support::CommandRun run = support::runCommand(command + " </dev/null 2>&1");
    EXPECT_EQ(run.status, 1) << c.input << " (-1: killed by a signal)";
    ASSERT_FALSE(run.lines.empty()) << c.input;
    // Later lines are not compared, because a command may print more after the first fault.
    EXPECT_EQ(run.lines[0], withDir(c.expected, dir)) << c.input;
    // Nothing of the user's was moved aside or replaced.
    EXPECT_EQ(std::filesystem::status(dir + "/fifo").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/scenes"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  }
}

// The recorders keep the newest entries when never read; the next answer says how many went.
TEST(HostileInput, RecordersNeverReadDropTheOldestAndSaySo) {
  // The first sounds command empties the recorder, so the count starts from nothing. The 10001
  // calls then add one sound apiece, one more than the recorder keeps, hence "dropped 1".
  std::vector<std::string> script = {"frames 1", "sounds"};
  script.insert(script.end(), 10001, "call Demo.PushBell");
  script.push_back("sounds");
  script.push_back("sounds");
  const support::CommandRun run =
      support::runEscape("run --scene DemoScene --memory-store", script);
  ASSERT_GE(run.lines.size(), 2u);
  // Counted from the end, which skips the answers to the calls. The last line belongs to the
  // second sounds command and shows that reading also clears the record.
  const std::string& answer = run.lines[run.lines.size() - 2];
  // Searching backwards from position 0 makes this a test of the prefix. The failure message is
  // cut to 60 characters because the answer lists thousands of sounds.
  EXPECT_EQ(answer.rfind("dropped 1: Demo:demo_bell,", 0), 0u) << answer.substr(0, 60);
  EXPECT_EQ(run.lines.back(), "none");
}

}  // namespace
