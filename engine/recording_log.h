// The debug log the headless runner and the tests read back: every line is kept until the next
// take(), and can also be echoed as it arrives (to the terminal, say).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/recorded.h"
#include "platform/log.h"

namespace engine {

class RecordingLog : public platform::Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  RecordingLog() = default;
  explicit RecordingLog(Sink sink);

  // An empty sink stops the echo; the lines are kept either way.
  void setSink(Sink sink);
  void line(std::string_view text) override;
  // The lines logged since the last take, oldest first (see Recorded).
  std::vector<std::string> take(std::size_t* dropped = nullptr) { return lines_.take(dropped); }

 private:
  Recorded lines_;
  Sink sink_;
};

}  // namespace engine
