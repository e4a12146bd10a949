// Fuzzes the scene loader with the bytes of one scene file, held in memory beside the shipped
// content. A scene that loads is also played: a few frames, a tap, a few more frames.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The index names the scene as the file declares it, so that the shipped scenes load whole.
  std::string name = "Fuzz";
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_object() && parsed.contains("scene") && parsed["scene"].is_string())
    name = parsed["scene"].get<std::string>();
  fuzz::ContentWith files;
  files.put(fuzz::contentDir() / "scenes" / "fuzz.json", text);
  files.put(fuzz::contentDir() / "scenes" / "index.json",
            nlohmann::json{{name, "fuzz.json"}}.dump());
  fuzz::FuzzEngine run(std::move(files));
  if (!run.engine->loadSceneNow(name).empty()) return 0;
  constexpr float kFrame = 1.0f / 60;
  for (int i = 0; i < 3; ++i) run.engine->frame(kFrame);
  run.engine->tap(360, 640);
  for (int i = 0; i < 3; ++i) run.engine->frame(kFrame);
  return 0;
}
