// The progress store of the web page: the game's writes stay in memory, and the page keeps the
// whole store as one text blob (the progress file's text form) under one key of the browser's site
// storage. When to write the blob is the page's business (see page.js).
#pragma once

#include <string>
#include <string_view>

#include "engine/memory_store.h"

namespace web {

class WebStore final : public engine::MemoryStore {
 public:
  // Loads a blob the page kept, before the first scene starts. Returns "" or what is wrong with
  // it; a blob that does not parse loads nothing.
  std::string load(std::string_view blob);
  // The whole store as text; empty entries are left out.
  std::string blob() const;
  // The page has kept the blob it took last.
  void markWritten() { markSaved(); }
};

}  // namespace web
