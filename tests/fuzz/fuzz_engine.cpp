// The fuzz targets' shared content and engine.
#include "tests/fuzz/fuzz_engine.h"

#include "game/module.h"

namespace fuzz {

// Supplies the content and the engine for one fuzz input. The shipped files are read from disk
// once per process and kept in memory under the made-up root /content, which is also the root the
// engine is given.
const std::filesystem::path& contentDir() {
  static const std::filesystem::path dir = "/content";
  return dir;
}

const engine::MemoryFiles& shippedContent() {
  static const engine::MemoryFiles files = [] {
    engine::MemoryFiles loaded;
    const std::filesystem::path source = ESCAPE_SOURCE_DIR "/content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      std::string text;
      engine::diskFiles().read(entry.path(), text);
      // Moves each file to the new root: content/scenes/index.json in the source tree becomes
      // /content/scenes/index.json.
      loaded.put(contentDir() / std::filesystem::relative(entry.path(), source), std::move(text));
    }
    return loaded;
  }();
  return files;
}

// The engine gets pointers to its sibling members, so it is declared last: built after them,
// destroyed before them.
FuzzEngine::FuzzEngine(ContentWith contentFiles)
    : files(std::move(contentFiles)),
      classes(std::make_unique<engine::ClassCatalog>(game::module().classes)),
      engine(std::make_unique<engine::Engine>(
          contentDir(), *classes, engine::Services{&store, &browser, &log, &ads, &audio, &files})) {
}

}  // namespace fuzz
