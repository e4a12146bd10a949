// The headless runner's command interpreter: one command per line in, exactly one answer line out
// (two commands, `buttons` and `log`, answer a count line and that many lines), flushed at once so
// that another program can drive a game through a pipe. The protocol is documented in
// docs/runner.md.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "platform/game_module.h"

namespace cli {

// Limits on what the runner reads, so that hostile input ends in one error line: a script line
// (a `set` value included), any other word of a command, and the frames one command may run.
constexpr std::size_t kMaxLineBytes = 65536;
constexpr std::size_t kMaxWordBytes = 256;
constexpr long kMaxFrames = 10'000'000;

struct RunOptions {
  std::string contentDir;
  std::string scene;                     // "": the scene the content's index starts on
  std::optional<std::string> storeFile;  // none: the user's data folder
  bool memoryStore = false;
  float dt = 1.0f / 60.0f;
  std::string adSettings;
  bool openPages = false;  // also hand browser pages to the system (xdg-open)
  std::string language = "en";  // the player's language, one of content/text/*.json
};

// The services a headless run records, and the engine over them.
class Runner {
 public:
  // Fails (returns null, with a message) when the options or the first scene cannot be used.
  static std::unique_ptr<Runner> create(const platform::GameModule& game, const RunOptions& options,
                                        std::string& error);
  ~Runner();

  // Runs one command line and writes its answer; returns false when the answer was an error.
  bool execute(const std::string& line, std::ostream& out);
  // Runs every line of `in`; returns the exit status (1 when any command failed).
  int executeAll(std::istream& in, std::ostream& out);

  engine::Engine& engine() { return *engine_; }

 private:
  Runner() = default;
  std::string answer(const std::vector<std::string>& words, const std::string& line,
                     std::vector<std::string>& extra);

  RunOptions options_;
  std::unique_ptr<engine::MemoryStore> store_;
  engine::RecordingLog log_;
  engine::RecordingBrowser recordedPages_;
  std::unique_ptr<platform::Browser> browser_;
  std::unique_ptr<engine::SimulatedAdClient> ads_;
  engine::RecordingAudio audio_;
  std::unique_ptr<engine::ClassCatalog> classes_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace cli
