// The game as a WebAssembly module: the C functions page.js calls. The page hands the module the
// content's files, which it keeps in memory (the module has no file system), starts the engine on
// a scene, calls web_frame from requestAnimationFrame and reads the display list, the sounds and
// the ad screens straight out of memory after each frame.
//
// Sections: the game and its services · content files · start and frame · drawing and sound ·
// store · ads · what tests read.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "apps/web/web_ads.h"
#include "apps/web/web_services.h"
#include "apps/web/web_store.h"
#include "engine/engine.h"
#include "engine/inspect.h"
#include "game/module.h"

#define WEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

// ---- The game and its services ----

const char* const kContentDir = "/content";

// Short names for the ad settings a tester types most, beside the full key=value list.
struct AdShortcut {
  std::string_view name;
  std::string_view settings;
};
constexpr AdShortcut kAdShortcuts[] = {
    {"fail-load", "load=fail"},
    {"fail-show", "show=fail"},
    {"fail-replacement", "replacement-load=fail"},
};

struct Game {
  web::ConsoleLog log;
  web::PageBrowser browser{log};
  web::QueuedAudio audio;
  std::unique_ptr<web::WebAdClient> ads;
  engine::ClassCatalog classes{game::module().classes};
  std::unique_ptr<engine::Engine> engine;
};

// The store and the content come before the game: the page loads the kept blob and puts the
// content files in first.
web::WebStore store;
engine::MemoryFiles content;
std::unique_ptr<Game> running;
// Text handed back to the page stays here until the next call that returns text.
std::string answer;

const char* answerWith(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

engine::AdSimConfig adConfig(std::string_view settings, web::ConsoleLog& log) {
  for (const AdShortcut& shortcut : kAdShortcuts)
    if (settings == shortcut.name) settings = shortcut.settings;
  std::string error;
  if (auto config = engine::parseAdSimConfig(settings, &error)) return *config;
  log.warn("ADS: ?ads=" + std::string(settings) + ": " + error + "; playing with the usual ads");
  return {};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// ---- Content files ----

// A buffer the page fills with a file's bytes before web_put_file; valid until the next call.
WEB_EXPORT char* web_file_buffer(int size) {
  static std::vector<char> buffer;
  buffer.resize(static_cast<std::size_t>(size));
  return buffer.data();
}

// Keeps the buffer's first `size` bytes as a content file. The scene loader reads scene files and
// only checks that picture and sound files ship, so the page puts those in empty and loads their
// bytes itself.
WEB_EXPORT void web_put_file(const char* relativePath, const char* bytes, int size) {
  content.put(std::filesystem::path(kContentDir) / relativePath,
              std::string(bytes, static_cast<std::size_t>(size)));
}

// ---- Start and frame ----

// Starts the game on `scene` ("" for the scene the index starts on) in `language` (one the
// content has no texts in keeps English). Returns "" or the faults, one per line.
WEB_EXPORT const char* web_init(const char* scene, const char* adSettings, const char* language) {
  running = std::make_unique<Game>();
  Game& game = *running;
  game.ads = std::make_unique<web::WebAdClient>(adConfig(adSettings, game.log), [] {
    return running && running->engine ? running->engine->time() : 0.0;
  });
  engine::Services services{&store,         &game.browser, &game.log,
                            game.ads.get(), &game.audio,   &content};
  game.engine = std::make_unique<engine::Engine>(kContentDir, game.classes, services);
  game.engine->setLanguage(language);
  // Without a choice, the scene the content's index starts on.
  std::string start = *scene ? scene : game.engine->startScene();
  auto faults = game.engine->loadSceneNow(start);
  if (!faults.empty()) running.reset();
  return answerWith(joined(faults));
}

WEB_EXPORT void web_frame(float dt) {
  Game& game = *running;
  game.ads->deliverVideoClosed();
  game.engine->frame(dt);
  for (const auto& fault : game.engine->takeFaults()) game.log.error(fault);
}

// A tap in the scene's reference coordinates, handled at the start of the next frame.
WEB_EXPORT void web_tap(float x, float y) { running->engine->queueTap(x, y); }

// Presses the named object as a tap on its centre; returns "" or why it cannot be pressed.
WEB_EXPORT const char* web_press(const char* name) {
  return answerWith(running->engine->press(name));
}

// ---- Drawing and sound ----

WEB_EXPORT float web_screen_width() {
  return running->engine->scene() ? running->engine->scene()->width : 0;
}
WEB_EXPORT float web_screen_height() {
  return running->engine->scene() ? running->engine->scene()->height : 0;
}

// The display list: web_draw_count() commands of 13 four-byte fields (engine::DrawCommand).
WEB_EXPORT const engine::DrawCommand* web_draw_list() {
  return running->engine->displayList().data();
}
WEB_EXPORT int web_draw_count() { return static_cast<int>(running->engine->displayList().size()); }
// Moves on with every frame whose display list differs from the frame before.
WEB_EXPORT unsigned web_draw_generation() { return running->engine->displayGeneration(); }
// Where the last frame's list paints differently from the one before: x, y, width, height.
WEB_EXPORT const float* web_changed_area() {
  static engine::Rect area;
  area = running->engine->changedArea();
  return &area.x;
}

// The picture and sound tables grow as scenes load; an index keeps its picture, and its file
// changes only with the language (web_language_changes).
WEB_EXPORT int web_picture_count() { return static_cast<int>(running->engine->pictures().size()); }
WEB_EXPORT const char* web_picture_path(int index) {
  return running->engine->pictures().at(static_cast<std::size_t>(index)).file().c_str();
}
// The player's language: set by the page from its settings before the first scene, or by the
// game's language switch; web_language_changes() counts the changes so the page can follow.
WEB_EXPORT int web_set_language(const char* language) {
  return running->engine->setLanguage(language) ? 1 : 0;
}
WEB_EXPORT const char* web_language() { return running->engine->language().data(); }
WEB_EXPORT int web_language_changes() { return running->engine->languageChanges(); }
WEB_EXPORT int web_sound_count() { return static_cast<int>(running->engine->sounds().size()); }
WEB_EXPORT const char* web_sound_path(int index) {
  return running->engine->sounds().at(static_cast<std::size_t>(index)).path().c_str();
}

// The one-shot sounds played since the last take: returns their count; web_taken_sounds() points
// at their sound-table indices until the next take.
WEB_EXPORT int web_take_sounds() {
  running->audio.take();
  return static_cast<int>(running->audio.taken().size());
}
WEB_EXPORT const std::int32_t* web_taken_sounds() { return running->audio.taken().data(); }

// The looping clips that should sound now, as sound-table indices.
WEB_EXPORT const std::int32_t* web_loops() { return running->engine->loops().data(); }
WEB_EXPORT int web_loop_count() { return static_cast<int>(running->engine->loops().size()); }

// ---- Store ----

// Before web_init: loads the blob the page kept. Returns "" or what is wrong with it.
WEB_EXPORT const char* web_store_load(const char* blob) { return answerWith(store.load(blob)); }
WEB_EXPORT int web_store_changed() { return store.changed() ? 1 : 0; }
WEB_EXPORT const char* web_store_blob() { return answerWith(store.blob()); }
WEB_EXPORT void web_store_written() { store.markWritten(); }

// ---- Ads ----

WEB_EXPORT int web_ad_banner() { return running->ads->bannerShowing() ? 1 : 0; }
WEB_EXPORT int web_ad_interstitial() { return running->ads->interstitialOnScreen() ? 1 : 0; }
WEB_EXPORT void web_ad_close_interstitial() { running->ads->closeInterstitial(); }
// 0: no video, 1: playing, 2: played and waiting for the player's close.
WEB_EXPORT int web_ad_video() { return static_cast<int>(running->ads->videoState()); }
WEB_EXPORT float web_ad_video_left() { return static_cast<float>(running->ads->videoLeft()); }
WEB_EXPORT void web_ad_close_video() { running->ads->closeVideo(); }

// ---- What tests read ----

// "" when a tap at the middle of the named object would reach it, else what is in the way.
WEB_EXPORT const char* web_reach(const char* name) {
  float x = 0, y = 0;
  return answerWith(running->engine->reach(name, x, y));
}

// The name of the button that runs a handler which a tap at the reference point would reach, or
// "": the page grows small buttons' places to a least tap size around a tap that reaches none,
// and shows a ripple where a tap reached nothing at all.
WEB_EXPORT const char* web_tap_target(float x, float y) {
  const auto hit = running->engine->hit(x, y);
  const bool pressed = hit.receiver && !hit.receiver->bindings().empty();
  return answerWith(pressed ? std::string(hit.receiver->name()) : "");
}

// Game time in seconds since the start: what delayed calls and the runner's `advance` count.
WEB_EXPORT double web_time() { return running->engine->time(); }

WEB_EXPORT const char* web_scene_name() {
  return running->engine->scene() ? running->engine->scene()->name.c_str() : "";
}

// A runner path such as "Bell.shown", "Demo.rings" or "Board.position": its value, or
// "error: ..." naming what is wrong.
WEB_EXPORT const char* web_get(const char* path) {
  std::string value;
  std::string problem = engine::getPath(*running->engine, path, value);
  return answerWith(problem.empty() ? value : "error: " + problem);
}

WEB_EXPORT int web_store_read(const char* key) { return store.read(std::string_view(key)); }

// The buttons on screen as JSON, in painting order: name, visible rectangle in reference
// coordinates, the handlers the scene binds, the label's text id ("" for none) and whether a tap
// at the rectangle's centre reaches the button (what the runner's `buttons` lists). The page
// mirrors the reachable ones for the keyboard and screen readers.
WEB_EXPORT const char* web_buttons() {
  engine::Engine& engine = *running->engine;
  nlohmann::json list = nlohmann::json::array();
  for (engine::Object* button : engine.buttons()) {
    const engine::Rect r = engine.visibleRect(*button);
    if (!button->isShown() || r.empty()) continue;
    nlohmann::json handlers = nlohmann::json::array();
    for (const auto& binding : button->bindings()) handlers.push_back(binding.label);
    list.push_back({{"name", std::string(button->name())},
                    {"rect", {r.x, r.y, r.w, r.h}},
                    {"handlers", handlers},
                    {"label", button->label()},
                    {"reaches", engine.hit(r.x + r.w / 2, r.y + r.h / 2).receiver == button}});
  }
  return answerWith(list.dump());
}
