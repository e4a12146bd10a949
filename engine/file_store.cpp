// The progress file: the loader that refuses anything it did not write itself (the text form is in
// progress_text.cpp), the atomic save and the handling of a file that is corrupt or cannot be
// written.
//
// Sections: file system helpers, FileStore.
#include "engine/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/progress_text.h"
#include "engine/report_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// File system helpers. Each returns what went wrong as text, or an empty string on success.

std::string errnoText(const std::string& what) {
  return what + ": " + std::error_code(errno, std::generic_category()).message();
}

std::string readWhole(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return {};
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      return errnoText("cannot read it");
    }
  }
}

bool writeWhole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put > 0) {
      text.remove_prefix(static_cast<std::size_t>(put));
    } else if (put < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
}

// A rename is only durable once the folder that holds the new name is synced as well.
std::string syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errnoText("cannot open folder " + folder.string());
  std::string problem = ::fsync(fd) == 0 ? "" : errnoText("cannot sync folder " + folder.string());
  ::close(fd);
  return problem;
}

// Save temp files are hidden beside the progress file and named after it, so that leftovers of a
// killed save can be found and removed at the next start.
std::string tempPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

fs::path folderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The file the save before the current one left, beside it.
fs::path previousOf(const fs::path& target) { return target.string() + ".previous"; }

// Makes the current save the previous one, atomically: a hard link under a temp name, renamed over
// the previous save and synced. At every moment both names hold a whole save. A missing current
// save leaves the previous one as it is.
std::string keepCurrentAsPrevious(const fs::path& target) {
  const fs::path folder = folderOf(target);
  const std::string link = (folder / (tempPrefix(target) + "previous")).string();
  ::unlink(link.c_str());
  if (::link(target.c_str(), link.c_str()) != 0)
    return errno == ENOENT ? "" : errnoText("cannot keep the previous save");
  if (std::rename(link.c_str(), previousOf(target).c_str()) != 0) {
    std::string problem = errnoText("cannot keep the previous save");
    ::unlink(link.c_str());
    return problem;
  }
  return syncFolder(folder);
}

std::string replaceFile(const fs::path& target, std::string_view text) {
  const fs::path folder = folderOf(target);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create folder " + folder.string() + ": " + error.message();

  std::string temp = (folder / (tempPrefix(target) + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errnoText("cannot create a temp file in " + folder.string());
  // The temp file's random name stays out of these lines, so a retry that fails the same way
  // is recognised as the same problem and not reported again.
  std::string problem;
  if (!writeWhole(fd, text)) problem = errnoText("cannot write a temp file");
  if (problem.empty() && ::fsync(fd) != 0) problem = errnoText("cannot sync a temp file");
  if (::close(fd) != 0 && problem.empty()) problem = errnoText("cannot close a temp file");
  if (problem.empty()) problem = keepCurrentAsPrevious(target);
  if (problem.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
    problem = errnoText("cannot rename a temp file over it");
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return problem;
  }
  return syncFolder(folder);
}

// A name for a bad file that never replaces one kept earlier, even within the same second.
fs::path asideName(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path.string() + ".corrupt-" + stamp;
  fs::path candidate = base;
  std::error_code error;
  for (int copy = 2; fs::exists(fs::symlink_status(candidate, error)); ++copy)
    candidate = base + "-" + std::to_string(copy);
  return candidate;
}

}  // namespace

// What one progress file holds, or why it holds nothing usable.
struct FileStore::ProgressFile {
  enum State { Missing, Loaded, Damaged, NotAFile } state = Missing;
  ProgressEntries entries;
  std::string problem;
};

FileStore::ProgressFile FileStore::readProgressFile(const fs::path& path) {
  if (std::string problem = progressFileProblem(path); !problem.empty())
    return {ProgressFile::NotAFile, {}, problem};
  // Non-blocking, so that a FIFO put in its place meanwhile cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // No file (a first start), or a folder path blocked by a file: nothing to load either way,
    // and a blocked folder is reported by the first save.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {ProgressFile::Damaged, {}, errnoText("cannot open it")};
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {ProgressFile::NotAFile, {}, "is not a regular file"};
  }
  std::string text;
  const std::string readProblem = readWhole(fd, text);
  ::close(fd);
  ParsedProgress parsed =
      readProblem.empty() ? parseProgress(text) : ParsedProgress{{}, readProblem};
  if (!parsed.problem.empty()) return {ProgressFile::Damaged, {}, std::move(parsed.problem)};
  return {ProgressFile::Loaded, std::move(parsed.entries), ""};
}

std::string progressFileProblem(const fs::path& path) {
  // A path that cannot be looked at (a file where a folder should be) is the first save's to
  // report, as for any folder that cannot be written.
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (error || type == fs::file_type::not_found || type == fs::file_type::regular) return "";
  if (type == fs::file_type::directory) return "is a folder, not a progress file";
  return "is not a regular file (a FIFO, a device or a socket)";
}

FileStore::FileStore(fs::path path, Report report, Clock::duration saveInterval)
    : path_(std::move(path)),
      report_(std::move(report)),
      saveInterval_(saveInterval),
      lastSave_(Clock::now()) {
  removeLeftoverTemps();
  load();
}

FileStore::~FileStore() { flushNow(); }

platform::Store::Key FileStore::key(std::string_view name) {
  const std::size_t known = keyCount();
  const Key handle = MemoryStore::key(name);
  if (handle >= known && !isSavableKeyName(name))
    say("STORE: key " + quotedForReport(name) +
        " has characters other than A-Z a-z 0-9 _ and is not saved to " + path_.string());
  return handle;
}

void FileStore::tick() {
  if (!changed()) return;
  const Clock::time_point now = Clock::now();
  if (now - lastSave_ >= saveInterval_) save(now);
}

void FileStore::flushNow() {
  if (changed()) save(Clock::now());
}

void FileStore::load() {
  const ProgressFile current = readProgressFile(path_);
  if (current.state == ProgressFile::Loaded) {
    for (const auto& [name, value] : current.entries) write(key(name), value);
    markSaved();
    return;
  }
  if (current.state == ProgressFile::NotAFile) {
    refuseThePath(current.problem);
    return;
  }
  const fs::path previousPath = previousOf(path_);
  const ProgressFile previous = readProgressFile(previousPath);
  if (current.state == ProgressFile::Missing && previous.state == ProgressFile::Missing)
    return;  // a first start
  std::string line = "STORE: ";
  line += current.state == ProgressFile::Missing ? path_.string() + " is missing"
                                                 : keepAside(path_, current.problem);
  if (previous.state == ProgressFile::Loaded) {
    for (const auto& [name, value] : previous.entries) write(key(name), value);
    say(line + "; loaded the previous save, " + previousPath.filename().string());
    // Saved back at once, so that the current file is whole again.
    save(Clock::now());
    return;
  }
  if (previous.state != ProgressFile::Missing)
    line += "; the previous save " + (previous.state == ProgressFile::NotAFile
                                          ? previousPath.string() + ": " + previous.problem
                                          : keepAside(previousPath, previous.problem));
  say(line + "; starting with empty progress");
}

std::string FileStore::keepAside(const fs::path& path, std::string_view problem) const {
  const fs::path aside = asideName(path);
  std::string text = path.string() + ": " + std::string(problem);
  if (std::rename(path.c_str(), aside.c_str()) == 0)
    return text + "; kept it as " + aside.filename().string();
  return text + "; " + errnoText("could not move it aside");
}

void FileStore::refuseThePath(std::string_view problem) {
  memoryOnly_ = true;
  say("STORE: " + path_.string() + ": " + std::string(problem) +
      "; progress is kept in memory only");
}

void FileStore::removeLeftoverTemps() const {
  const std::string prefix = tempPrefix(path_);
  std::error_code error;
  for (fs::directory_iterator entry(folderOf(path_), error); !error && entry != fs::end(entry);
       entry.increment(error))
    if (entry->path().filename().string().starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
}

void FileStore::save(Clock::time_point now) {
  lastSave_ = now;
  if (memoryOnly_) return;
  std::string problem = replaceFile(path_, formatProgress(entries()));
  if (problem.empty()) {
    markSaved();
  } else if (problem != lastSaveProblem_) {
    say("STORE: " + path_.string() + ": progress not saved, will retry: " + problem);
  }
  lastSaveProblem_ = std::move(problem);
}

void FileStore::say(const std::string& line) const {
  if (report_) report_(line);
}

}  // namespace engine
