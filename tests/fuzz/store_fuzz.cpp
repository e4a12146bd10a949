// Fuzzes the progress text both ways: any bytes through the reader, and what the reader accepts
// written again and read back equal; the input as key-value pairs through the writer and read back
// equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/progress_text.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

// Pairs cut from the bytes: a name up to the next '=', a value from the next four bytes. Each name
// once, as in a store.
engine::ProgressEntries entriesFrom(std::string_view bytes) {
  engine::ProgressEntries entries;
  std::set<std::string> names;
  while (!bytes.empty()) {
    const std::size_t equals = bytes.find('=');
    const std::string name(bytes.substr(0, equals));
    if (equals == std::string_view::npos || bytes.size() < equals + 5) break;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i <= 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[equals + i]);
    bytes.remove_prefix(equals + 5);
    if (names.insert(name).second) entries.emplace_back(name, static_cast<int>(value));
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const engine::ParsedProgress read = engine::parseProgress(bytes);
  if (read.problem.empty()) {
    // The reader accepts only what the writer would write: written again, the same text.
    check(engine::formatProgress(read.entries) == bytes);
  }

  engine::ProgressEntries written = entriesFrom(bytes);
  const engine::ParsedProgress back = engine::parseProgress(engine::formatProgress(written));
  check(back.problem.empty());
  std::erase_if(written, [](const auto& e) { return !engine::isSavableKeyName(e.first); });
  check(back.entries == written);
  return 0;
}
