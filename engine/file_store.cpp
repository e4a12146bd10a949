// The progress file: its text format, the loader that refuses anything it did not write itself,
// the atomic save and the handling of a file that is corrupt or cannot be written.
//
// Sections: text format (formatProgress, parseProgress), file system helpers, FileStore.
#include "engine/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "escape-progress 1";
constexpr std::string_view kEndWord = "end ";

using Entries = std::vector<std::pair<std::string, int>>;

bool isSavableName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// A piece of a bad file, short and printable, fit for a one-line report.
std::string quoted(std::string_view text) {
  constexpr std::size_t kMaxShown = 40;
  std::string shown = "'";
  for (char c : text.substr(0, kMaxShown)) shown += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > kMaxShown) shown += "...";
  return shown + "'";
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

std::string formatProgress(const Entries& entries) {
  std::string text(kHeader);
  text += '\n';
  std::size_t count = 0;
  for (const auto& [name, value] : entries) {
    if (!isSavableName(name)) continue;
    text += name + '=' + std::to_string(value) + '\n';
    ++count;
  }
  text += std::string(kEndWord) + std::to_string(count) + '\n';
  return text;
}

struct Parsed {
  Entries entries;
  std::string problem;  // empty when the whole file loaded
};

Parsed refuse(std::string problem) { return {{}, std::move(problem)}; }

Parsed refuseLine(std::size_t lineNo, const std::string& problem) {
  return refuse("line " + std::to_string(lineNo) + ": " + problem);
}

Parsed parseProgress(std::string_view text) {
  if (text.empty()) return refuse("empty file");
  Parsed parsed;
  std::unordered_set<std::string_view> names;
  bool ended = false;
  std::size_t lineNo = 1;
  for (; !text.empty(); ++lineNo) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return refuseLine(lineNo, "cut short in mid-line");
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);

    if (lineNo == 1) {
      if (line != kHeader)
        return refuseLine(1, "expected '" + std::string(kHeader) + "', found " + quoted(line));
    } else if (ended) {
      return refuseLine(lineNo, "text after the end line");
    } else if (line.starts_with(kEndWord)) {
      const auto count = parseNumber<std::size_t>(line.substr(kEndWord.size()));
      if (!count) return refuseLine(lineNo, "bad key count in " + quoted(line));
      if (*count != parsed.entries.size())
        return refuseLine(lineNo, "end line counts " + std::to_string(*count) +
                                      " keys but the file has " +
                                      std::to_string(parsed.entries.size()));
      ended = true;
    } else {
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos)
        return refuseLine(lineNo, "expected KEY=N, found " + quoted(line));
      const std::string_view name = line.substr(0, equals);
      if (!isSavableName(name))
        return refuseLine(lineNo, "bad key name " + quoted(name) + " (only A-Z a-z 0-9 _)");
      const auto value = parseNumber<int>(line.substr(equals + 1));
      if (!value) return refuseLine(lineNo, "bad number in " + quoted(line));
      if (!names.insert(name).second) return refuseLine(lineNo, "key " + quoted(name) + " again");
      parsed.entries.emplace_back(name, *value);
    }
  }
  if (!ended) return refuse("cut short after line " + std::to_string(lineNo - 1) + ", no end line");
  return parsed;
}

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
  if (handle >= known && !isSavableName(name))
    say("STORE: key " + quoted(name) +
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
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No file (a first start), or a folder path blocked by a file: nothing to load either way,
    // and a blocked folder is reported by the first save.
    if (errno != ENOENT && errno != ENOTDIR) keepAside(errnoText("cannot open it"));
    return;
  }
  std::string text;
  const std::string readProblem = readWhole(fd, text);
  ::close(fd);
  const Parsed parsed = readProblem.empty() ? parseProgress(text) : refuse(readProblem);
  if (!parsed.problem.empty()) {
    keepAside(parsed.problem);
    return;
  }
  for (const auto& [name, value] : parsed.entries) write(key(name), value);
  markSaved();
}

void FileStore::keepAside(std::string_view problem) {
  const fs::path aside = asideName(path_);
  std::string line = "STORE: " + path_.string() + ": " + std::string(problem);
  if (std::rename(path_.c_str(), aside.c_str()) == 0)
    line += "; kept it as " + aside.filename().string();
  else
    line += "; " + errnoText("could not move it aside");
  say(line + "; starting with empty progress");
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
