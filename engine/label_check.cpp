// The label check of `escape check` (see label_check.h).
#include "engine/label_check.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
namespace {

// The languages a table may be given for; the first must be there once any button has a label.
constexpr std::string_view kLanguages[] = {"en", "ja"};

struct TextTable {
  std::string file;  // as messages name it
  std::map<std::string, std::string, std::less<>> texts;
};

// The language tables the content has; a table that is not a JSON object of texts is a fault.
std::vector<TextTable> readTables(const ContentFiles& files,
                                  const std::filesystem::path& contentDir,
                                  std::vector<std::string>& faults) {
  std::vector<TextTable> tables;
  for (std::string_view language : kLanguages) {
    const auto path = contentDir / "text" / (std::string(language) + ".json");
    const bool required = language == kLanguages[0];
    if (!files.has(path)) {
      if (required)
        faults.push_back(files.nameOf(path) + ": missing; button labels name its texts");
      continue;
    }
    TextTable table{files.nameOf(path), {}};
    std::string text;
    const auto json =
        files.read(path, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
      faults.push_back(table.file + ": must hold a JSON object of texts");
      continue;
    }
    for (const auto& [id, value] : json.items())
      if (value.is_string()) table.texts.emplace(id, value.get<std::string>());
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace

std::vector<std::string> checkLabels(const Scene& scene, const ContentFiles& files,
                                     const std::filesystem::path& contentDir) {
  std::vector<std::string> faults;
  std::vector<TextTable> tables;
  bool tablesRead = false;
  for (const auto& owned : scene.objects) {
    const Object& object = *owned;
    if (!object.hasButton() || object.bindings().empty()) continue;
    const std::string where = scene.file + ": " + object.path() + ": ";
    if (object.label().empty()) {
      faults.push_back(where + "button has no label");
      continue;
    }
    if (!tablesRead) {
      tables = readTables(files, contentDir, faults);
      tablesRead = true;
    }
    // The first language must have every label; another may lack one (the page then says it
    // in the first language) but must not hold it empty.
    for (std::size_t i = 0; i < tables.size(); ++i) {
      const TextTable& table = tables[i];
      auto it = table.texts.find(object.label());
      if (it == table.texts.end() && i == 0)
        faults.push_back(where + "label '" + object.label() + "' is not in " + table.file);
      else if (it != table.texts.end() && it->second.empty())
        faults.push_back(where + "label '" + object.label() + "' is empty in " + table.file);
    }
  }
  return faults;
}

}  // namespace engine
