// The view dressing: its rows read once at the scene's start, then each picture shown or hidden
// every frame as its row holds.
#include "game/dressing/dressing.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace game {

// Turns a text table into rows of progress conditions and switches each picture by its row.
// `start` attaches the progress view to both managers, then parses `when` into `rows_`, resolving
// names to ids once. `update` needs only those ids and values, and reads the progress afresh each
// frame. Row and picture are paired by index alone, so their order must agree.
const platform::ClassInfo& Dressing::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<Dressing>("Dressing")
                                              .field("pictures", &Dressing::pictures)
                                              .field("when", &Dressing::when)
                                              .field("itemManager", &Dressing::itemManager)
                                              .field("moveManager", &Dressing::moveManager)
                                              .build();
  return info;
}

namespace {

// Entries of kind PanelEntry are passed over, so a row that names one is rejected like an unknown
// name.
const progress::Entry* entryNamed(std::string_view name) {
  for (const progress::Entry& entry : progress::kTable)
    if (entry.name == name && entry.kind != progress::Kind::PanelEntry) return &entry;
  return nullptr;
}

// The pieces of `text` between separators, one call per piece.
template <class Visit>
void eachPiece(std::string_view text, char separator, Visit&& visit) {
  // With `<=`, a text that is empty or ends in a separator still yields a last, empty piece: "a;"
  // gives "a" and "". A trailing ';' or ',' in the table is therefore an error, since an empty
  // condition has no number.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find(separator, at);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace

void Dressing::start() {
  progress_.attach(progress::Owner::ItemManager, itemManager, "ItemManager");
  progress_.attach(progress::Owner::MoveManager, moveManager, "MoveManager");
  // The rows count only once all of them have been read: a faulty table dresses nothing.
  rowCount_ = 0;
  // Without this return, an empty table would count as one row with an empty condition and throw.
  if (when.empty()) return;
  // Counts in a local, so `rowCount_` stays 0 if a row throws halfway.
  std::size_t read = 0;
  eachPiece(when, ';', [&](std::string_view text) {
    const std::string where = "dressing row " + std::to_string(read + 1);
    if (read == kMaxPictures) throw std::runtime_error(where + ": more rows than pictures");
    Row& row = rows_[read++];
    row.count = 0;
    eachPiece(text, ',', [&](std::string_view condition) {
      const std::size_t equals = condition.find('=');
      // Without '=', `equals` is npos and the name is the whole condition; `number` then stays
      // empty and the check below rejects it.
      const std::string_view name = condition.substr(0, equals);
      const progress::Entry* entry = entryNamed(name);
      int value = 0;
      const std::string_view number =
          equals == std::string_view::npos ? std::string_view() : condition.substr(equals + 1);
      // Parsing stops at the first character that is no digit, so the end pointer is compared
      // below: "1x" stops before the x and is refused. A leading minus is accepted.
      const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
      if (!entry || number.empty() || parsed.ptr != number.data() + number.size())
        throw std::runtime_error(where + ": '" + std::string(condition) +
                                 "' is not a progress entry and its value");
      if (row.count == kMaxConditions)
        throw std::runtime_error(where + ": more than " + std::to_string(kMaxConditions) +
                                 " conditions");
      row.conditions[row.count++] = {entry->id, value};
    });
  });
  rowCount_ = read;
}

// Pictures past the last row are never touched, and a null picture skips its row.
void Dressing::update() {
  for (std::size_t r = 0; r < rowCount_; ++r) {
    platform::SceneObject* picture = pictures[r];
    if (!picture) continue;
    bool holds = true;
    for (std::size_t c = 0; c < rows_[r].count; ++c)
      holds = holds && progress_[rows_[r].conditions[c].id] == rows_[r].conditions[c].value;
    // Compares the picture's own flag first, so `setActive` is called only on a change.
    if (picture->activeSelf() != holds) picture->setActive(holds);
  }
}

}  // namespace game
