// The whole game played by the design's walkthrough: make_walkthrough.py turns the walkthrough of
// content/design/layout.json into a runner script, the built `escape` runner plays it from the
// title through the end screen and back, and every answer is held against the script's
// `# expect` lines. A failure names the first step that went wrong, its command and the answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_escape.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The first answer that breaks the script: an error, or not what its `# expect` line says.
struct Mismatch {
  std::string step, command, answer, expected;
};

// Every command of the generated script answers one line (it uses none of the counted answers).
std::optional<Mismatch> firstMismatch(const std::vector<std::string>& script,
                                      const std::vector<std::string>& answers) {
  std::string step = "before the first step";
  std::optional<std::string> expected;
  std::size_t next = 0;
  for (const auto& line : script) {
    if (startsWith(line, "# step ")) step = line.substr(2);
    if (startsWith(line, "# expect ")) expected = line.substr(9);
    if (line.empty() || line[0] == '#') continue;
    const std::string answer = next < answers.size() ? answers[next++] : "(no answer)";
    const bool failed =
        expected ? answer != *expected : startsWith(answer, "error:") || answer == "(no answer)";
    if (failed) return Mismatch{step, line, answer, expected.value_or("no error")};
    expected.reset();
  }
  return std::nullopt;
}

std::vector<std::string> unboundPresses(const std::vector<std::string>& script) {
  std::vector<std::string> unbound;
  for (const auto& line : script)
    if (startsWith(line, "# unbound ")) unbound.push_back(line.substr(10));
  return unbound;
}

// The script with the language switched by the runner (as the menu's switch does) before the
// step whose line starts with each of `switches`' first parts.
std::vector<std::string> withLanguageSwitches(
    std::vector<std::string> script,
    const std::vector<std::pair<std::string, std::string>>& switches) {
  for (const auto& [step, language] : switches)
    for (std::size_t i = 0; i < script.size(); ++i)
      if (startsWith(script[i], "# step " + step + ":")) {
        script.insert(script.begin() + static_cast<long>(i), {"language " + language});
        break;
      }
  return script;
}

struct Playthrough {
  const char* name;
  const char* flags;                                          // the runner's start
  std::vector<std::pair<std::string, std::string>> switches;  // step number -> language
  const char* lastLanguage;
};

TEST(Walkthrough, TheWholeGamePlaysFromTheTitleToTheEndScreenAndBack) {
  const support::CommandRun made =
      support::runCommand("python3 " ESCAPE_SOURCE_DIR "/tests/walkthrough/make_walkthrough.py");
  ASSERT_EQ(made.status, 0) << "make_walkthrough.py failed";
  EXPECT_EQ(unboundPresses(made.lines), std::vector<std::string>{})
      << "steps whose handlers no scene button carries in their view";
  // In English, in Japanese from the start, and with the language switched twice midway (with
  // items held, places open and a close-up on screen): every step answers the same.
  const Playthrough playthroughs[] = {
      {"English", "", {}, "en"},
      {"Japanese", " --lang ja", {}, "ja"},
      {"switched midway", "", {{"150", "ja"}, {"300", "en"}}, "en"},
  };
  for (const Playthrough& play : playthroughs) {
    SCOPED_TRACE(play.name);
    std::vector<std::string> lines = withLanguageSwitches(made.lines, play.switches);
    // Back on the title, its words are in the last language.
    const std::string backdrop = std::string(play.lastLanguage) == "en"
                                     ? "title/pictures/title_background.svg"
                                     : "title/pictures/ja/title_background.svg";
    lines.insert(lines.end(), {"# expect " + std::string(play.lastLanguage), "language",
                               "# expect " + backdrop, "file Backdrop"});
    const support::CommandRun played =
        support::runEscape(std::string("run --memory-store") + play.flags, lines);
    if (const auto mismatch = firstMismatch(lines, played.lines))
      ADD_FAILURE() << mismatch->step << "\n  command:  " << mismatch->command
                    << "\n  answer:   " << mismatch->answer
                    << "\n  expected: " << mismatch->expected;
    EXPECT_EQ(played.status, 0) << "escape run reported a failed command";
  }
}

}  // namespace
