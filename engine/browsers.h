// The two browsers behind platform::Browser: one that only records the pages asked for (the
// headless runner, the tests) and one that hands web addresses to the desktop's opener.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/recorded.h"
#include "platform/browser.h"
#include "platform/log.h"

namespace engine {

// True for an http:// or https:// address (either in any case) that names a host and holds no
// spaces or control characters; these are the only addresses handed to the system. Anything
// else (file:, javascript:, an address starting with '-' that the opener would take for an
// option) is refused.
bool isOpenableWebAddress(std::string_view address);

class RecordingBrowser : public platform::Browser {
 public:
  void open(std::string_view address) override;
  // The addresses opened since the last take, oldest first (see Recorded).
  std::vector<std::string> take(std::size_t* dropped = nullptr) { return addresses_.take(dropped); }

 private:
  Recorded addresses_;
};

class SystemBrowser : public platform::Browser {
 public:
  // The launcher is looked up on PATH unless it holds a '/'; the tests point it at a script.
  explicit SystemBrowser(platform::Log& log, std::string launcher = "xdg-open");
  ~SystemBrowser() override;
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;

  // Starts the launcher with the address as its only argument and returns without waiting for
  // it; a refused address or a launcher that cannot start gives one line on the log.
  void open(std::string_view address) override;

 private:
  // Launchers that have finished are collected here, at every open and at the end, so none is
  // left behind as a zombie.
  void reapFinishedLaunchers();

  platform::Log& log_;
  std::string launcher_;
  std::vector<pid_t> launched_;
};

}  // namespace engine
