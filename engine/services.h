// What the engine needs of the outside services beyond the platform interfaces the game sees: the
// progress store makes its values durable on the frame loop's schedule, and the advertising client
// delivers its events on the main loop. Any store or ad client that does so can run the engine.
#pragma once

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/store.h"

namespace engine {

class AudioSink;
class ContentFiles;

class DurableStore : public platform::Store {
 public:
  // The engine calls tick() at the end of every frame and flushNow() at every scene change and at
  // exit; a store that only lives in memory has nothing to do at either.
  virtual void tick() {}
  virtual void flushNow() {}
};

class MainLoopAdClient : public platform::AdClient {
 public:
  // Called once a frame with the game time in seconds: delivers the events that fall due.
  virtual void update(double now) = 0;
  // Called when a scene is loaded.
  virtual void beginScene() = 0;
};

// The outside services, owned by whoever runs the engine and outliving it.
struct Services {
  DurableStore* store = nullptr;
  platform::Browser* browser = nullptr;
  platform::Log* log = nullptr;
  MainLoopAdClient* ads = nullptr;
  AudioSink* audio = nullptr;
  const ContentFiles* files = nullptr;  // where content is read; the disk when none
};

}  // namespace engine
