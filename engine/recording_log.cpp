// The debug log that keeps its lines for the runner and the tests, with an optional echo.
#include "engine/recording_log.h"

#include <utility>

namespace engine {

RecordingLog::RecordingLog(Sink sink) : sink_(std::move(sink)) {}

void RecordingLog::setSink(Sink sink) { sink_ = std::move(sink); }

void RecordingLog::line(std::string_view text) {
  lines_.add(text);
  if (sink_) sink_(text);
}

}  // namespace engine
