// Where one-shot sounds go. The headless engine records them for the runner's `sounds` command;
// a front end plays them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"

namespace engine {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void playOneShot(std::string_view objectName, const SoundAsset& clip) = 0;
};

class RecordingAudio final : public AudioSink {
 public:
  void playOneShot(std::string_view objectName, const SoundAsset& clip) override {
    played_.push_back(std::string(objectName) + ":" + clip.name());
  }
  // The plays since the last take, as "object:clip".
  std::vector<std::string> take() { return std::exchange(played_, {}); }

 private:
  std::vector<std::string> played_;
};

}  // namespace engine
