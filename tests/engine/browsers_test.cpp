// The browsers: which addresses may reach the system, what a refusal logs, and that the opener
// gets the address as one untouched argument with no shell in between and is not left a zombie.
#include "engine/browsers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/recording_log.h"
#include "tests/support/case_names.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct AddressCase {
  std::string_view address;
  bool openable;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << testing::PrintToString(c.address); }

class OpenableWebAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(OpenableWebAddress, IsJudged) {
  EXPECT_EQ(isOpenableWebAddress(GetParam().address), GetParam().openable)
      << "address: '" << GetParam().address << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableWebAddress,
    testing::Values(
        // Web pages, in any case, with port, path, query, fragment and user, percent-encoded.
        AddressCase{"http://example.com", true}, AddressCase{"https://example.com/privacy", true},
        AddressCase{"HTTPS://Example.COM/", true}, AddressCase{"hTtP://a", true},
        AddressCase{"https://example.com:8080/x?y=1#z", true},
        AddressCase{"https://user:pw@example.com/", true}, AddressCase{"http://[::1]:8080/", true},
        AddressCase{"https://example.com/a%20b", true},
        AddressCase{"https://example.com/?q=$(id);x='1'&y=\"2\"", true},
        AddressCase{"https://example.com?q", true}, AddressCase{"https://example.com#top", true},
        // Other schemes, or something that is not an address at all.
        AddressCase{"", false}, AddressCase{"file:///etc/passwd", false},
        AddressCase{"javascript:alert(1)", false}, AddressCase{"mailto:a@example.com", false},
        AddressCase{"ftp://example.com", false}, AddressCase{"data:text/html,hi", false},
        AddressCase{"httpx://example.com", false}, AddressCase{"http:/example.com", false},
        AddressCase{"example.com", false},
        // Something the opener would read as an option.
        AddressCase{"-https://example.com", false}, AddressCase{"--help", false},
        // No host.
        AddressCase{"http://", false}, AddressCase{"https://", false},
        AddressCase{"http:///path", false}, AddressCase{"https://:80/", false},
        AddressCase{"https://user@/", false}, AddressCase{"https://?q", false},
        AddressCase{"https://[]/", false}, AddressCase{"https://[::1", false},
        AddressCase{"https://example.com:80x/", false},
        // Spaces and control characters.
        AddressCase{" https://example.com", false}, AddressCase{"https://example.com/a b", false},
        AddressCase{"https://example.com/\n", false}, AddressCase{"https://exa\tmple.com", false},
        AddressCase{"https://example.com/\x7f", false},
        AddressCase{std::string_view("https://example.com/\0x", 22), false}),
    testing_support::namedBy(&AddressCase::address));

TEST(RecordingBrowser, KeepsEveryAddressUntilTaken) {
  RecordingBrowser browser;
  browser.open("https://example.com/privacy");
  browser.open("file:///etc/passwd");
  EXPECT_EQ(browser.take(), (Lines{"https://example.com/privacy", "file:///etc/passwd"}));
  EXPECT_EQ(browser.take(), Lines{});
}

// A launcher script that writes the arguments it was given, each ended by a NUL, to a file beside
// itself; it writes to a scratch name first so the test never reads half a file.
constexpr std::string_view kLauncherName = "argv-recorder";

class SystemBrowserLaunch : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "browser-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    launcher_ = dir_ / kLauncherName;
    std::ofstream(launcher_)
        << "#!/bin/sh\n"
        << "out=\"$(dirname \"$0\")/argv\"\n"
        << "printf '%s\\0' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n";
    fs::permissions(launcher_, fs::perms::owner_all);
  }

  void TearDown() override { fs::remove_all(dir_); }

  // The arguments of the launcher's run, once it has written them (an empty list if it never
  // does within a generous wait).
  Lines waitForArguments() {
    const fs::path argv = dir_ / "argv";
    for (int tries = 0; tries < 200 && !fs::exists(argv); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(argv, std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(in), {}};
    fs::remove(argv);
    Lines arguments;
    for (std::size_t start = 0, end; (end = raw.find('\0', start)) != std::string::npos;
         start = end + 1) {
      arguments.push_back(raw.substr(start, end - start));
    }
    return arguments;
  }

  fs::path dir_;
  fs::path launcher_;
  RecordingLog log_;
};

TEST_F(SystemBrowserLaunch, PassesTheAddressAsOneUntouchedArgumentWithoutAShell) {
  const std::string planted = (dir_ / "shell-ran").string();
  const std::string addresses[] = {
      "https://example.com/privacy",
      "https://example.com/?a=1;touch${IFS}" + planted,
      "https://example.com/$(touch${IFS}" + planted + ")",
      "https://example.com/`touch${IFS}" + planted + "`",
      "https://example.com/?q='quoted'&r=\"double\"&s=a|b>c<d*",
      "HTTPS://example.com/%20%24HOME",
  };
  SystemBrowser browser(log_, launcher_.string());
  for (const std::string& address : addresses) {
    browser.open(address);
    EXPECT_EQ(waitForArguments(), Lines{address});
  }
  EXPECT_FALSE(fs::exists(planted));
  EXPECT_EQ(log_.take(), Lines{});
}

TEST_F(SystemBrowserLaunch, RefusesWithOneLineAndStartsNothing) {
  SystemBrowser browser(log_, launcher_.string());
  browser.open("file:///etc/passwd");
  browser.open("https://example.com/\nBROWSER: opened");
  EXPECT_EQ(log_.take(),
            (Lines{"BROWSER: refused to open 'file:///etc/passwd': only http and https addresses "
                   "are opened",
                   "BROWSER: refused to open 'https://example.com/\\x0aBROWSER: opened': only "
                   "http and https addresses are opened"}));
  // A launch that had happened anyway would be seen by the next one's wait.
  browser.open("https://example.com/");
  EXPECT_EQ(waitForArguments(), Lines{"https://example.com/"});
}

TEST_F(SystemBrowserLaunch, LogsALauncherThatCannotStart) {
  SystemBrowser browser(log_, (dir_ / "no-such-launcher").string());
  browser.open("https://example.com/");
  EXPECT_EQ(log_.take(), Lines{"BROWSER: could not start '" + (dir_ / "no-such-launcher").string() +
                               "' for 'https://example.com/': No such file or directory"});
}

// How many finished launcher scripts of this process are waiting to be collected.
int launcherZombies() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    if (!std::getline(in, stat)) continue;
    const auto open = stat.find('(');
    const auto close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    char state = 0;
    long parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) != 2) continue;
    const bool isLauncher = stat.substr(open + 1, close - open - 1) == kLauncherName;
    if (isLauncher && state == 'Z' && parent == getpid()) ++zombies;
  }
  return zombies;
}

TEST_F(SystemBrowserLaunch, CollectsAFinishedLauncherAtTheNextOpen) {
  SystemBrowser browser(log_, launcher_.string());
  browser.open("https://example.com/");
  ASSERT_EQ(waitForArguments(), Lines{"https://example.com/"});
  for (int tries = 0; tries < 200 && launcherZombies() == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(launcherZombies(), 1);
  browser.open("");  // refused, but the finished launcher is collected first
  EXPECT_EQ(launcherZombies(), 0);
}

}  // namespace
}  // namespace engine
