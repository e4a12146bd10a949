// The web store's blob in and out, through the progress file's own text form.
#include "apps/web/web_store.h"

#include "engine/progress_text.h"

namespace web {

std::string WebStore::load(std::string_view blob) {
  engine::ParsedProgress parsed = engine::parseProgress(blob);
  if (!parsed.problem.empty()) return parsed.problem;
  for (const auto& [name, value] : parsed.entries) write(key(name), value);
  markSaved();
  return "";
}

std::string WebStore::blob() const { return engine::formatProgress(entries()); }

}  // namespace web
