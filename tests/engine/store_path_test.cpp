// Where the progress file goes: XDG_DATA_HOME when it is a usable absolute path, else the
// per-user data folder under HOME.
#include "engine/store_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Checks defaultStorePath() once per row, with HOME fixed at /home/player and XDG_DATA_HOME set or
// removed as the row says. SetUp saves the process's own values of both variables before the body
// changes them, and TearDown puts them back, so that no row leaks into later tests.
struct PathCase {
  const char* what;
  std::optional<std::string> xdgDataHome;  // nullopt: unset
  std::string expected;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }

class StorePathTest : public testing::TestWithParam<PathCase> {
 protected:
  void SetUp() override {
    saveVariable("HOME", home_);
    saveVariable("XDG_DATA_HOME", xdg_);
  }
  void TearDown() override {
    restoreVariable("HOME", home_);
    restoreVariable("XDG_DATA_HOME", xdg_);
  }

 private:
  static void saveVariable(const char* name, std::optional<std::string>& saved) {
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void restoreVariable(const char* name, const std::optional<std::string>& saved) {
    if (saved)
      ::setenv(name, saved->c_str(), 1);
    else
      ::unsetenv(name);
  }

  // Without a value the variable was unset before the test; TearDown then removes it again,
  // because an empty string would be a different state.
  std::optional<std::string> home_;
  std::optional<std::string> xdg_;
};

TEST_P(StorePathTest, FollowsTheXdgRules) {
  ::setenv("HOME", "/home/player", 1);
  // The variable is removed explicitly, since the machine running the tests may have it set.
  if (GetParam().xdgDataHome)
    ::setenv("XDG_DATA_HOME", GetParam().xdgDataHome->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultStorePath(), std::filesystem::path(GetParam().expected));
}

constexpr const char* kUnderHome = "/home/player/.local/share/new-year-house-escape/progress.store";

INSTANTIATE_TEST_SUITE_P(Cases, StorePathTest,
                         testing::Values(PathCase{"Absolute", "/data/xdg",
                                                  "/data/xdg/new-year-house-escape/progress.store"},
                                         PathCase{"Unset", std::nullopt, kUnderHome},
                                         PathCase{"Empty", "", kUnderHome},
                                         PathCase{"Relative", "data/xdg", kUnderHome}),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           // The label becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return info.param.what;
                         });

}  // namespace
}  // namespace engine
