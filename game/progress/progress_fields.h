// The registry rows of an owner's progress entries: one integer field per entry and one integer
// list per panel list, under the design's names and in table order, so that the scene and the
// runner see the owner's fields where they always were.
#pragma once

#include <cstddef>

#include "game/progress/progress.h"
#include "platform/registry.h"

namespace game::progress {

// `values` is where a component of class C keeps its Values.
template <Owner O, class C>
void addFields(platform::ClassBuilder<C>& builder, Values<O> C::*values) {
  for (std::size_t i = firstOf(O); i < firstOf(O) + countOf(O); ++i) {
    const Entry& entry = kTable[i];
    const Id id = entry.id;
    if (entry.kind != Kind::PanelEntry)
      builder.template fieldAt<int>(entry.name,
                                    [values, id](C& c) -> int& { return (c.*values).integer(id); });
    else if (layout::startsList(entry))
      builder.template fieldAt<platform::IntList>(
          entry.name, [values, id](C& c) -> platform::IntList& { return (c.*values).list(id); });
  }
}

}  // namespace game::progress
