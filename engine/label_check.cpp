// The label check of `escape check` (see label_check.h).
#include "engine/label_check.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

// The language every label must be said in; the page says a label another language leaves out
// in this one.
constexpr const char* kFirstLanguage = "en";

using TextTable = std::map<std::string, std::string, std::less<>>;

// The first language's table; a table that is missing or not a JSON object is a fault.
std::optional<TextTable> readFirstTable(const ContentFiles& files,
                                        const std::filesystem::path& contentDir,
                                        std::vector<std::string>& faults) {
  const auto path = contentDir / "text" / (std::string(kFirstLanguage) + ".json");
  if (!files.has(path)) {
    faults.push_back(files.nameOf(path) + ": missing; button labels name its texts");
    return std::nullopt;
  }
  std::string text;
  const auto json =
      files.read(path, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
  if (!json.is_object()) {
    faults.push_back(files.nameOf(path) + ": must hold a JSON object of texts");
    return std::nullopt;
  }
  TextTable table;
  for (const auto& [id, value] : json.items())
    if (value.is_string()) table.emplace(id, value.get<std::string>());
  return table;
}

}  // namespace

std::vector<std::string> checkLabels(const Scene& scene, const ContentFiles& files,
                                     const std::filesystem::path& contentDir) {
  std::vector<std::string> faults;
  std::optional<TextTable> table;
  bool tableRead = false;
  const std::string firstFile =
      files.nameOf(contentDir / "text" / (std::string(kFirstLanguage) + ".json"));
  for (const auto& owned : scene.objects) {
    const Object& object = *owned;
    if (!object.hasButton() || object.bindings().empty()) continue;
    const std::string where = scene.file + ": " + object.path() + ": ";
    if (object.label().empty()) {
      faults.push_back(where + "button has no label");
      continue;
    }
    if (!tableRead) {
      table = readFirstTable(files, contentDir, faults);
      tableRead = true;
    }
    if (!table) continue;  // said once above
    auto it = table->find(object.label());
    if (it == table->end())
      faults.push_back(where + "label '" + object.label() + "' is not in " + firstFile);
    else if (it->second.empty())
      faults.push_back(where + "label '" + object.label() + "' is empty in " + firstFile);
  }
  return faults;
}

}  // namespace engine
