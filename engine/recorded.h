// A record of what happened since it was last read (sounds played, log lines, pages opened, ad
// calls), for the runner and the tests. It keeps only the newest kLimit entries, so a run that
// never reads it (hours of random play) stays within bounded memory; the reader learns how many
// older entries were dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Recorded {
 public:
  static constexpr std::size_t kLimit = 10000;

  void add(std::string_view entry) {
    if (entries_.size() == kLimit) {
      entries_.pop_front();
      ++dropped_;
    }
    entries_.emplace_back(entry);
  }
  // The entries since the last take, oldest first; `dropped`, when given, receives how many
  // entries before them were dropped.
  std::vector<std::string> take(std::size_t* dropped = nullptr) {
    std::vector<std::string> taken(std::make_move_iterator(entries_.begin()),
                                   std::make_move_iterator(entries_.end()));
    entries_.clear();
    if (dropped) *dropped = dropped_;
    dropped_ = 0;
    return taken;
  }

 private:
  std::deque<std::string> entries_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
