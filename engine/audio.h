// Where one-shot sounds go. The headless engine records them for the runner's `sounds` command;
// a front end plays them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/recorded.h"

namespace engine {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void playOneShot(std::string_view objectName, const SoundAsset& clip) = 0;
};

class RecordingAudio final : public AudioSink {
 public:
  void playOneShot(std::string_view objectName, const SoundAsset& clip) override {
    played_.add(std::string(objectName) + ":" + clip.name());
  }
  // The plays since the last take, as "object:clip" (see Recorded).
  std::vector<std::string> take(std::size_t* dropped = nullptr) { return played_.take(dropped); }

 private:
  Recorded played_;
};

}  // namespace engine
