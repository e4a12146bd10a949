// Paths into a running scene, read by the runner and by the web page's test hooks alike:
// `OBJECT.FIELD`, with `[i]` for a list entry, and on objects and object-valued fields the
// properties `.active`, `.shown`, `.position`, `.picture`, `.alpha`. `get` answers a path's value
// as text; `set` writes one (for test set-up).
#pragma once

#include <string>

#include "engine/engine.h"

namespace engine {

// Both return "" on success and put the value in `out`, or return what is wrong.
std::string getPath(engine::Engine& engine, const std::string& path, std::string& out);
std::string setPath(engine::Engine& engine, const std::string& path, const std::string& value);

}  // namespace engine
