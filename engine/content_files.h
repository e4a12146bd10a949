// Where the engine reads content files: the content folder on disk (the runner, the tests), or
// the files the web page put into memory, which spares the web build a whole file system.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class ContentFiles {
 public:
  virtual ~ContentFiles() = default;
  // The whole file into `text`; false when it is not there or cannot be read.
  virtual bool read(const std::filesystem::path& file, std::string& text) const = 0;
  // Whether a regular file is there.
  virtual bool has(const std::filesystem::path& file) const = 0;
  // How messages name the file.
  virtual std::string nameOf(const std::filesystem::path& file) const = 0;
};

// The files of the disk, as the operating system has them.
class DiskFiles final : public ContentFiles {
 public:
  bool read(const std::filesystem::path& file, std::string& text) const override;
  bool has(const std::filesystem::path& file) const override;
  // Relative to the working folder when it lies below it.
  std::string nameOf(const std::filesystem::path& file) const override;
};

// Files held in memory under their paths.
class MemoryFiles final : public ContentFiles {
 public:
  void put(const std::filesystem::path& file, std::string bytes);
  bool read(const std::filesystem::path& file, std::string& text) const override;
  bool has(const std::filesystem::path& file) const override;
  // The path without its root: "content/scenes/game.json".
  std::string nameOf(const std::filesystem::path& file) const override;

 private:
  std::map<std::string, std::string, std::less<>> files_;  // by normalised generic path
};

// The disk, for an engine whose services name no other files.
const ContentFiles& diskFiles();

}  // namespace engine
