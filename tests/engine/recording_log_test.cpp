// The recording log: lines come back once, in order, and the echo sees each line as it arrives.
#include "engine/recording_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(RecordingLog, TakeReturnsTheLinesSinceTheLastTake) {
  RecordingLog log;
  log.line("first");
  log.line("second");
  EXPECT_EQ(log.take(), (Lines{"first", "second"}));
  EXPECT_EQ(log.take(), Lines{});
  log.line("third");
  EXPECT_EQ(log.take(), Lines{"third"});
}

TEST(RecordingLog, EchoesToTheSinkAndStillKeepsTheLines) {
  Lines echoed;
  RecordingLog log([&](std::string_view text) { echoed.emplace_back(text); });
  log.line("echoed");
  log.setSink({});
  log.line("quiet");
  EXPECT_EQ(echoed, Lines{"echoed"});
  EXPECT_EQ(log.take(), (Lines{"echoed", "quiet"}));
}

}  // namespace
}  // namespace engine
