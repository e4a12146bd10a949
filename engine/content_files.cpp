// The two places content files come from: the disk and memory.
#include "engine/content_files.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {
// Storing and looking up both go through this, so two spellings of one path meet in one entry:
// "content/./scenes/../text/en.json" becomes "content/text/en.json". It works on the text alone
// and asks no disk.
std::string key(const std::filesystem::path& file) {
  return file.lexically_normal().generic_string();
}
}  // namespace

// C stdio rather than streams: the web build would otherwise carry the whole stream library.
bool DiskFiles::read(const std::filesystem::path& file, std::string& text) const {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!in) return false;
  char buffer[4096];
  // Appending keeps what `text` already held, and a read that fails midway leaves its first part
  // there.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;)
    text.append(buffer, got);
  // fread gives 0 at the end and on an error alike; only ferror tells them apart.
  return !std::ferror(in.get());
}

bool DiskFiles::has(const std::filesystem::path& file) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

std::string DiskFiles::nameOf(const std::filesystem::path& file) const {
  std::error_code ec;
  auto relative = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
  // A file outside the working folder gives a path whose first part is "..". Comparing that whole
  // part, not the leading characters, still counts a folder named "..old" as below.
  if (!ec && !relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return file.generic_string();
}

void MemoryFiles::put(const std::filesystem::path& file, std::string bytes) {
  files_[key(file)] = std::move(bytes);
}

bool MemoryFiles::read(const std::filesystem::path& file, std::string& text) const {
  const auto it = files_.find(key(file));
  if (it == files_.end()) return false;
  text.append(it->second);
  return true;
}

bool MemoryFiles::has(const std::filesystem::path& file) const {
  return files_.find(key(file)) != files_.end();
}

std::string MemoryFiles::nameOf(const std::filesystem::path& file) const {
  return file.lexically_normal().relative_path().generic_string();
}

const ContentFiles& diskFiles() {
  static const DiskFiles disk;
  return disk;
}

}  // namespace engine
