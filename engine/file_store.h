// The progress store kept durable in one text file (its form is in progress_text.h), so that the
// game resumes where the player left it even after the phone kills the app in the middle of a
// frame. A key whose name the text form cannot hold still works in memory for this session but is
// never saved (this is reported once, when the name is interned).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/memory_store.h"

namespace engine {

// Why `path` cannot be a progress file, or "" when it can: a regular file, or nothing yet. A
// folder, a FIFO or a device is never opened for progress, written over or moved aside.
std::string progressFileProblem(const std::filesystem::path& path);

// Writes only touch memory. tick() saves when something changed and the save interval has passed
// since the last attempt; flushNow() saves at once. A save writes a fresh temp file in the same
// folder, syncs it, keeps the current file as NAME.previous and renames the temp file over the
// current one, so a kill at any moment leaves the old progress or the new, each whole, and the
// save before it beside them. A file that does not load is reported and kept aside as
// NAME.corrupt-YYYYMMDD-HHMMSS; the previous save is loaded in its place (and saved back as the
// current one), and only when that fails too does play start from empty progress. A failed save
// is reported
// (once, until the problem changes or a save succeeds), stays in memory and is tried again at the
// next due tick. A path that is no regular file (see progressFileProblem) is reported and left
// alone: progress then lives in memory only.
class FileStore : public MemoryStore {
 public:
  using Report = std::function<void(std::string_view line)>;
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kSaveInterval = std::chrono::seconds(1);

  // Loads `path` at once; `report` receives one line per problem (a bad file, a failed save).
  FileStore(std::filesystem::path path, Report report,
            Clock::duration saveInterval = kSaveInterval);
  ~FileStore() override;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  Key key(std::string_view name) override;
  void tick() override;
  void flushNow() override;

  const std::filesystem::path& path() const { return path_; }

 private:
  struct ProgressFile;
  static ProgressFile readProgressFile(const std::filesystem::path& path);
  void load();
  // Moves a damaged file to a name of its own; returns "PATH: problem; kept it as NAME".
  std::string keepAside(const std::filesystem::path& path, std::string_view problem) const;
  void refuseThePath(std::string_view problem);
  void removeLeftoverTemps() const;
  void save(Clock::time_point now);
  void say(const std::string& line) const;

  std::filesystem::path path_;
  Report report_;
  Clock::duration saveInterval_;
  Clock::time_point lastSave_;
  std::string lastSaveProblem_;
  bool memoryOnly_ = false;  // the path is no place for progress
};

}  // namespace engine
