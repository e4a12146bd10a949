// Sounds queued for the page, the console log and the new-tab browser.
#include "apps/web/web_services.h"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <string>

#include "engine/browsers.h"

namespace web {

namespace {

// A game with every clip going off in one frame still needs no allocation for its sounds.
constexpr std::size_t kExpectedPlaysPerFrame = 32;

void consoleLine(void (*print)(const char*), std::string_view text) {
  print(std::string(text).c_str());
}

EM_JS(void, openInNewTab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

}  // namespace

QueuedAudio::QueuedAudio() {
  queued_.reserve(kExpectedPlaysPerFrame);
  taken_.reserve(kExpectedPlaysPerFrame);
}

void QueuedAudio::playOneShot(std::string_view, const engine::SoundAsset& clip) {
  queued_.push_back(clip.index());
}

void QueuedAudio::take() {
  taken_.swap(queued_);
  queued_.clear();
}

void ConsoleLog::line(std::string_view text) { consoleLine(emscripten_console_log, text); }
void ConsoleLog::warn(std::string_view text) { consoleLine(emscripten_console_warn, text); }
void ConsoleLog::error(std::string_view text) { consoleLine(emscripten_console_error, text); }

void PageBrowser::open(std::string_view address) {
  if (!engine::isOpenableWebAddress(address)) {
    log_.warn("BROWSER: refused to open '" + std::string(address) + "': only http and https pages");
    return;
  }
  openInNewTab(std::string(address).c_str());
}

}  // namespace web
