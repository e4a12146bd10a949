// The built `escape` runner on the real content: a pickup by call shows in the bar on the next
// frame and its pickup object leaves the view, and the content passes `escape check`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> runEscape(const std::string& arguments,
                                   const std::vector<std::string>& script, int& status) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("escape-items-script-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(file);
    for (const auto& line : script) out << line << '\n';
  }
  const std::string command = std::string(ESCAPE_BINARY) + " " + arguments + " --content " +
                              ESCAPE_SOURCE_DIR "/content --script " + file.string() + " 2>&1";
  std::vector<std::string> lines;
  status = -1;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      std::string line = buffer;
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    const int result = ::pclose(pipe);
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }
  std::filesystem::remove(file);
  return lines;
}

TEST(ItemRunner, APickupShowsInTheBarOnTheNextFrame) {
  int status = 0;
  const auto lines =
      runEscape("run --memory-store --scene GameScene",
                {"frames 1", "get ItemManager.item5[1]", "get ItemManager.Item5_Icon.picture",
                 "call ItemManager.Push_Item5Get", "frames 1", "get ItemManager.Item5_Icon.picture",
                 "get ItemManager.Item5_Ari.active", "sounds"},
                status);
  ASSERT_EQ(lines.size(), 8u);
  const std::string entry1 = lines[1];
  EXPECT_NE(entry1, "-");
  EXPECT_NE(lines[2], entry1) << "before the pickup slot 5 is empty";
  EXPECT_EQ(lines[3], "ok");
  EXPECT_EQ(lines[5], entry1) << "slot 5 shows entry 1 of item5";
  EXPECT_EQ(lines[6], "0") << "the grip is gone from the cushion";
  EXPECT_EQ(lines[7], "ItemManager:get");
  EXPECT_EQ(status, 0);
}

TEST(ItemRunner, TheContentPassesTheCheck) {
  int status = -1;
  const auto lines = runEscape("check", {}, status);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().find("0 faults") != std::string::npos, true) << lines.back();
  EXPECT_EQ(status, 0);
}

}  // namespace
