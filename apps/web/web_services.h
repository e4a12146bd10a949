// The page's side of the engine's services that need no state of their own beyond a queue: the
// one-shot sounds waiting for WebAudio, the browser that opens pages in a new tab, and the debug
// log on the browser console.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "platform/browser.h"
#include "platform/log.h"

namespace web {

// Keeps the sound-table index of every one-shot play until the page takes them after a frame.
class QueuedAudio final : public engine::AudioSink {
 public:
  QueuedAudio();
  void playOneShot(std::string_view objectName, const engine::SoundAsset& clip) override;
  // Moves the plays since the last take to taken(), which holds them until the next take.
  void take();
  const std::vector<std::int32_t>& taken() const { return taken_; }

 private:
  std::vector<std::int32_t> queued_;
  std::vector<std::int32_t> taken_;
};

// Lines on the browser console: game lines as plain log lines, problems as warnings.
class ConsoleLog final : public platform::Log {
 public:
  void line(std::string_view text) override;
  void warn(std::string_view text);
  void error(std::string_view text);
};

// Opens http and https addresses in a new tab, with no way back to the game's page; anything else
// is refused with a line on the log.
class PageBrowser final : public platform::Browser {
 public:
  explicit PageBrowser(ConsoleLog& log) : log_(log) {}
  void open(std::string_view address) override;

 private:
  ConsoleLog& log_;
};

}  // namespace web
