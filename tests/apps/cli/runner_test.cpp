// The runner's protocol on the demo scene: every command answers one line (or a count and that
// many lines), errors say what and where, the script goes on, and the exit status tells.
#include "apps/cli/runner.h"
#include "game/module.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "tests/support/run_escape.h"
#include "tests/support/runner_script.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::play;
using testing_support::runnerOn;

// The commands run in order on one runner, so each answer depends on those before it, and a row
// moved or added in the middle can change later ones.
TEST(RunnerProtocol, AnswersEveryCommandOnTheDemoScene) {
  auto runner = runnerOn("DemoScene");
  // The Bell covers 260 to 460 across and 440 to 640 down, so the tap at 360, 540 hits its middle.
  // While the Blocker is shown that tap still answers ok but rings stays 0, whereas press names
  // its target and reports what covers it. The two seconds of advance give the delayed UNBLOCK
  // step time to hide the Blocker, after which the same tap rings. Loading the scene again builds
  // its components anew, which is why rings falls from 7 to 0.
  play(*runner,
       {
           {"scene", "DemoScene"},
           {"# a comment is no command", ""},
           {"get Demo.view", "0"},
           {"frames 1", "ok"},
           {"get FadeCover.alpha", "0.9888889"},
           {"get Demo.board", "Board"},
           {"get Demo.board.position", "(0, 0, 0)"},
           {"press RightButton", "ok"},
           {"get Board.position", "(-700, 0, 0)"},
           {"get Demo.view", "1"},
           {"sounds", "Demo:demo_click,Demo:demo_click"},
           {"sounds", "none"},
           {"press Bell", "error: 'Bell' is clipped away"},
           {"press Lantern", "ok"},  // see-through: the chest beneath opens
           {"get Demo.chest", "1"},
           {"press LeftButton", "ok"},
           {"press BlockButton", "ok"},
           {"get Blocker.active", "1"},
           {"press Bell", "error: 'Bell' lies under 'Blocker'"},
           {"tap 360 540", "ok"},
           {"get Demo.rings", "0"},
           {"advance 2", "ok"},
           {"get Blocker.shown", "0"},
           {"tap 360 540", "ok"},
           {"get Demo.rings", "1"},
           {"buttons",
            "4\nBell (260, 440, 200, 200) Demo.PushBell\nLeftButton (80, 840, 160, 100) "
            "Demo.PushLeft\n"
            "RightButton (480, 840, 160, 100) Demo.PushRight\n"
            "BlockButton (210, 990, 300, 100) Demo.PushBlock"},
           {"call Demo.PushRight", "ok"},
           {"call Demo.UNBLOCK", "error: DemoBoard.UNBLOCK is a step, run only as a delayed call"},
           {"call Demo.Nope", "error: no component on 'Demo' has a method Nope"},
           {"set Demo.rings 7", "ok"},
           {"get Demo.rings", "7"},
           {"set Demo.rings seven", "error: field 'rings' expects an integer, got 'seven'"},
           {"set Bell.picture demo_chest", "ok"},
           {"get Bell.picture", "demo_chest"},
           {"set Bell.picture -", "ok"},
           {"get Bell.picture", "-"},
           {"set Bell.position 1 2", "ok"},
           {"get Bell.position", "(1, 2, 0)"},
           {"set Bell.alpha 0.5", "ok"},
           {"get Bell.alpha", "0.5"},
           {"set Blocker.active 1", "ok"},
           {"get Demo.blocker.active", "1"},
           {"set Demo.board Bell", "ok"},
           {"get Demo.board", "Bell"},
           {"get Demo.nothing", "error: 'Demo' has no field or property 'nothing'"},
           {"get Ghost.active", "error: no object named 'Ghost'"},
           {"store get KEY_A", "none"},
           {"store set KEY_A 3", "ok"},
           {"store set KEY_B -1", "ok"},
           {"store get KEY_A", "3"},
           {"store dump", "KEY_A=3,KEY_B=-1"},
           {"store erase", "ok"},
           {"store dump", "none"},
           {"log", "0"},
           {"opened", "none"},
           {"ads", "none"},
           {"load DemoScene", "ok"},
           {"get Demo.rings", "0"},
           {"frames x", "error: 'x' is no count"},
           {"dance", "error: unknown command 'dance'"},
       });
  // Kept out of the list above because only part of the message is compared. A refused command
  // makes execute return false as well as writing its error.
  std::ostringstream out;
  EXPECT_FALSE(runner->execute("load Nowhere", out));
  EXPECT_NE(out.str().find("scenes/index.json: no scene named 'Nowhere'"), std::string::npos);
}

// The image field reads "-" before the first frame and "image" after it, since it is filled at
// start and not by the scene; fadetime is assigned by the scene and can be read at once. An index
// on a field that is no list is refused by name.
TEST(RunnerProtocol, ListEntriesReadAndWriteOneByOne) {
  testing_support::TempContent content;
  content.write("p.svg", "<svg/>");
  content.scene("Lists", R"({"scene": "Lists", "pictures": {"p": "p.svg"}, "objects": [
      {"name": "Fader", "image": "p", "components": [{"class": "fadein", "fields": {"fadetime": 1}}]}]})");
  cli::RunOptions options;
  options.contentDir = content.dir().string();
  options.scene = "Lists";
  // Progress stays in memory, so the test leaves no store file behind.
  options.memoryStore = true;
  std::string error;
  // A failed create returns nothing and puts the reason in error, which the assertion prints.
  auto runner = cli::Runner::create(game::module(), options, error);
  ASSERT_TRUE(runner) << error;
  play(*runner, {
                    {"get Fader.fadetime", "1"},
                    {"get Fader.image", "-"},
                    {"frames 1", "ok"},
                    {"get Fader.image", "image"},
                    {"get Fader.fadetime[0]", "error: field 'fadetime' is no list"},
                });
}

// Runs the real binary with `input` on standard input; returns its output and exit status.
std::pair<std::string, int> runBinary(const std::string& args, const std::string& input) {
  // Tests run in parallel processes: each needs its own input file.
  std::string script = testing::TempDir() + "runner-input-XXXXXX";
  // mkstemp replaces the six X characters inside the string itself, so script holds the real file
  // name from here on.
  int fd = mkstemp(script.data());
  FILE* f = fdopen(fd, "w");
  std::fputs(input.c_str(), f);
  // Closing writes out the buffered input; the command below must find the file complete.
  std::fclose(f);
  // The arguments come before the input redirection and pass through the shell, so a caller may
  // put a redirection of its own in them.
  const std::string command = std::string(ESCAPE_BINARY) + " " + args + " < " + script;
  // This reads standard output alone; error output is not part of the returned text.
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // pclose waits for the program to end, so the input file is removed only after it has been used.
  int status = pclose(pipe);
  std::remove(script.c_str());
  return {out, WEXITSTATUS(status)};
}

// The good command after the bad one still gets its answer, yet the exit status stays 1. The
// second run leaves out the bad line and exits with 0, which ties the status to that line.
TEST(RunnerProtocol, AnErrorLetsTheScriptGoOnAndTheExitStatusIsOne) {
  const std::string content =
      "run --content " ESCAPE_SOURCE_DIR "/content --scene DemoScene --memory-store";
  auto [out, status] = runBinary(content, "frames 1\nget Demo.nope\nget Demo.view\n");
  EXPECT_EQ(out, "ok\nerror: 'Demo' has no field or property 'nope'\n0\n");
  EXPECT_EQ(status, 1);
  auto [good, goodStatus] = runBinary(content, "frames 1\nget Demo.view\n");
  EXPECT_EQ(goodStatus, 0);
}

// Each call is a separate process, so the value 1 can reach the second run only through the file.
TEST(RunnerProtocol, AStoreFileKeepsProgressBetweenRunsAndABadOneIsKeptAside) {
  testing_support::TempContent folder;
  const std::string store = (folder.dir() / "progress.store").string();
  const std::string args =
      "run --content " ESCAPE_SOURCE_DIR "/content --scene DemoScene --store " + store;
  EXPECT_EQ(runBinary(args, "store set KEY_T1OPEN 1\n").first, "ok\n");
  EXPECT_EQ(runBinary(args, "store get KEY_T1OPEN\n").first, "1\n");
  // The header and the end line are kept and the value is no integer, so the fault lies in the
  // entry alone. The run then starts with an empty store.
  folder.write("progress.store", "escape-progress 1\nKEY_T1OPEN=banana\nend 1\n");
  EXPECT_EQ(runBinary(args + " 2>/dev/null", "store dump\n").first, "none\n");
  // The names are matched by prefix, as the rest of the name is not fixed here. Exactly one match
  // is expected, so the damaged file was set aside once.
  std::size_t kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
    kept += entry.path().filename().string().starts_with("progress.store.corrupt-");
  EXPECT_EQ(kept, 1u);
}

TEST(RunnerProtocol, AnswersAreFlushedOneByOneThroughAPipe) {
  // In each pair, index 0 is the reading end and index 1 the writing end.
  int toRunner[2], fromRunner[2];
  ASSERT_EQ(pipe(toRunner), 0);
  ASSERT_EQ(pipe(fromRunner), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(toRunner[0], 0);
    dup2(fromRunner[1], 1);
    // If the child kept this writing end, its own standard input would never reach an end when the
    // parent closes the other copy, and the final wait would hang.
    close(toRunner[1]);
    close(fromRunner[0]);
    execl(ESCAPE_BINARY, ESCAPE_BINARY, "run", "--content", ESCAPE_SOURCE_DIR "/content", "--scene",
          "DemoScene", "--memory-store", nullptr);
    // Reached only if execl fails. _exit leaves at once, without running the test program's exit
    // handlers in the forked copy.
    _exit(127);
  }
  // With the child's ends closed here, a runner that dies gives fgets an end of file instead of a
  // wait without end.
  close(toRunner[0]);
  close(fromRunner[1]);
  FILE* answers = fdopen(fromRunner[0], "r");
  char line[256];
  // These commands answer with one line apiece, so one fgets per command keeps both sides in step.
  // Answers held back until exit would leave the test and the runner waiting for each other.
  for (const char* command : {"scene\n", "frames 2\n", "get Demo.view\n"}) {
    ASSERT_EQ(write(toRunner[1], command, std::strlen(command)),
              static_cast<ssize_t>(std::strlen(command)));
    // The answer must arrive while the runner still waits for more input.
    ASSERT_NE(std::fgets(line, sizeof line, answers), nullptr) << command;
  }
  // The buffer is overwritten on each pass, so this is the answer to the last command.
  EXPECT_STREQ(line, "0\n");
  // Ends the runner's input, which lets it finish; it must come before waitpid.
  close(toRunner[1]);
  fclose(answers);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The frame time must be the whole argument: a number with something after it is refused, not
// read up to where it stops.
TEST(RunnerProtocol, AFrameTimeIsTakenOnlyWhenItIsAllANumberInRange) {
  struct Case {
    const char* dt;
    bool taken;
  };
  // The range excludes 0 and includes 1: "1" is taken, "0" and "2" are refused. "0.5abc" begins
  // with a valid number and is still refused.
  for (const Case& c :
       {Case{"0.5", true}, Case{"1", true}, Case{"0.5abc", false}, Case{"abc", false},
        Case{"", false}, Case{"0", false}, Case{"2", false}, Case{"-0.1", false}}) {
    // The single quotes keep the empty value as an argument of its own; without them the shell
    // would drop it.
    const support::CommandRun run = support::runEscape(
        std::string("run --memory-store --scene DemoScene --dt '") + c.dt + "'", {"frames 1"});
    EXPECT_EQ(run.status, c.taken ? 0 : 1) << "--dt " << c.dt;
    ASSERT_FALSE(run.lines.empty()) << "--dt " << c.dt;
    EXPECT_EQ(run.lines[0],
              c.taken ? "ok" : "escape: --dt must be a number of seconds above 0 and at most 1")
        << "--dt " << c.dt;
  }
}

// The Bad scene holds two independent faults, an unknown class and a repeated name. Finding both,
// with a total of 2 over 2 scenes, shows that the check goes on after the first.
TEST(RunnerCheck, ReportsEveryFaultOfEverySceneAndExitsOne) {
  testing_support::TempContent content;
  content.scene("Good", R"({"scene": "Good", "objects": [{"name": "A"}]})");
  content.scene("Bad",
                R"({"scene": "Bad", "objects": [{"name": "A", "components": [{"class": "Nope"}]},
      {"name": "A"}]})");
  auto [out, status] = runBinary("check --content " + content.dir().string(), "");
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("Bad.json: /A: unknown component 'Nope'"), std::string::npos) << out;
  EXPECT_NE(out.find("Bad.json: /A: duplicate name 'A'"), std::string::npos) << out;
  EXPECT_NE(out.find("checked 2 scenes: 2 faults"), std::string::npos) << out;
}

// Every button that runs a handler needs a label whose text is in the first language table (a
// second may leave it out); a button without handlers (a blocker) needs none.
TEST(RunnerCheck, FaultsAButtonWithoutWordsForAScreenReader) {
  struct Case {
    const char* what;
    const char* bell;   // the Bell object's keys after its name
    const char* en;     // content/text/en.json, nullptr for none
    const char* ja;     // content/text/ja.json, nullptr for none
    const char* fault;  // "" for none
  };
  // A handler without a label, for the row that expects the missing label to be reported.
  const char* const kHandler = R"("button": ["Demo.PushBell"])";
  for (const Case& c : {
           Case{"labelled", R"("button": ["Demo.PushBell"], "label": "label.bell")",
                R"({"label.bell": "the bell"})", nullptr, ""},
           Case{"a blocker", R"("button": [])", nullptr, nullptr, ""},
           Case{"no label", kHandler, R"({})", nullptr, "/Bell: button has no label"},
           Case{"an unknown id", R"("button": ["Demo.PushBell"], "label": "label.bel")",
                R"({"label.bell": "the bell"})", nullptr, "/Bell: label 'label.bel' is not in "},
           Case{"an empty text", R"("button": ["Demo.PushBell"], "label": "label.bell")",
                R"({"label.bell": ""})", nullptr, "/Bell: label 'label.bell' is empty in "},
           Case{"left out by a second language",
                R"("button": ["Demo.PushBell"], "label": "label.bell")",
                R"({"label.bell": "the bell"})", R"({"label.bell": ""})", ""},
           Case{"in a second language only",
                R"("button": ["Demo.PushBell"], "label": "label.bell")", R"({"label.other": "x"})",
                R"({"label.bell": "鐘"})", "/Bell: label 'label.bell' is not in "},
           Case{"no text table", R"("button": ["Demo.PushBell"], "label": "label.bell")", nullptr,
                nullptr, "en.json: missing; button labels name its texts"},
           Case{"a table that is no object",
                R"("button": ["Demo.PushBell"], "label": "label.bell")", R"(["the bell"])", nullptr,
                "en.json: must hold a JSON object of texts"},
       }) {
    testing_support::TempContent content;
    // The Demo object gives the name Demo.PushBell a component to resolve to, so that the label is
    // the only thing under test. The row's keys go in after the size, and the closing text ends
    // the Bell, the list and the scene.
    content.scene("Labels", std::string(R"({"scene": "Labels", "objects": [
        {"name": "Demo", "components": [{"class": "DemoBoard"}]},
        {"name": "Bell", "size": [10, 10], )") +
                                c.bell + "}]}");
    // A null table is not written at all, which differs from the empty object {} of the "no label"
    // row.
    if (c.en) content.write("text/en.json", c.en);
    if (c.ja) content.write("text/ja.json", c.ja);
    auto [out, status] = runBinary("check --content " + content.dir().string(), "");
    const bool faulty = *c.fault != '\0';
    EXPECT_EQ(status, faulty ? 1 : 0) << c.what << ": " << out;
    if (faulty) {
      EXPECT_NE(out.find(c.fault), std::string::npos) << c.what << ": " << out;
    }
  }
  // A label of the wrong type is a fault even on an object that is no button.
  testing_support::TempContent content;
  content.scene("Bad", R"({"scene": "Bad", "objects": [{"name": "A", "label": 3}]})");
  auto [out, status] = runBinary("check --content " + content.dir().string(), "");
  EXPECT_NE(out.find("Bad.json: /A: 'label' must be a text id, got 3"), std::string::npos) << out;
}

// This reads the real content folder, so a faulty edit there fails this test; the check's output
// then names the fault.
TEST(RunnerCheck, TheShippedContentHasNoFault) {
  auto [out, status] = runBinary("check --content " ESCAPE_SOURCE_DIR "/content", "");
  EXPECT_EQ(status, 0) << out;
}

}  // namespace
