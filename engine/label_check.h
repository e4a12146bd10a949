// What `escape check` asks of a scene's buttons beyond loading: every button that runs a handler
// has a label, and every label names a text of the content's first language table
// (content/text/en.json), so that a screen reader has words for every place a tap can reach;
// another language may leave a label out, and the page says it in English. A scene loads without
// labels; only the check holds the content to them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content_files.h"
#include "engine/scene.h"

namespace engine {

std::vector<std::string> checkLabels(const Scene& scene, const ContentFiles& files,
                                     const std::filesystem::path& contentDir);

}  // namespace engine
