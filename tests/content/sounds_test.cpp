// The game's sounds as they ship: every clip a scene names is there, is a whole Ogg Vorbis stream
// (or PCM WAVE) that the page can decode, is short unless it is a jingle or the music loop, and
// all clips together stay small enough for the page to load quickly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = ESCAPE_SOURCE_DIR "/content";

constexpr double kShortSeconds = 3.0;   // a one-shot sound of a tap, a use, a door
constexpr double kJingleSeconds = 6.0;  // the start and clear jingles
constexpr double kLoopSeconds = 60.0;   // the background music loop
constexpr std::uintmax_t kAllBytes = 1 << 20;

// The fields that play a jingle rather than a short sound: {component class, field}.
const std::set<std::pair<std::string, std::string>> kJingleFields = {
    {"TitleManager", "GAME"}, {"TitleManager", "song1"}, {"MoveManager", "clearsong"}};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// ---- Ogg Vorbis: every page whole and checksummed, one stream from its first to its last page
// ----

std::uint32_t oggChecksum(const std::string& page) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? r << 1 ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(i >= 22 && i < 26 ? 0 : page[i]);
    crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xff];
  }
  return crc;
}

struct OggPage {
  int flags = 0;  // 2: first page of the stream, 4: last page
  std::uint64_t granule = 0;
  std::uint32_t serial = 0;
  std::string body;
};

// The page at `at`, which then points past it; nullopt when it is cut short or damaged.
std::optional<OggPage> readOggPage(const std::string& bytes, std::size_t& at) {
  if (bytes.compare(at, 4, "OggS") != 0 || at + 27 > bytes.size()) return std::nullopt;
  const std::size_t segments = static_cast<std::uint8_t>(bytes[at + 26]);
  std::size_t size = 27 + segments;
  if (at + size > bytes.size()) return std::nullopt;
  for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(bytes[at + 27 + i]);
  if (at + size > bytes.size()) return std::nullopt;
  const std::string page = bytes.substr(at, size);
  if (oggChecksum(page) != littleEndian(page, 22, 4)) return std::nullopt;
  at += size;
  return OggPage{static_cast<std::uint8_t>(page[5]), littleEndian(page, 6, 8),
                 static_cast<std::uint32_t>(littleEndian(page, 14, 4)), page.substr(27 + segments)};
}

// Seconds of sound in a whole Ogg Vorbis stream, or nullopt.
std::optional<double> oggVorbisSeconds(const std::string& bytes) {
  std::size_t at = 0;
  const auto first = readOggPage(bytes, at);
  if (!first || first->flags != 2 || first->body.compare(0, 7, "\x01vorbis") != 0 ||
      first->body.size() < 16) {
    return std::nullopt;
  }
  const auto rate = littleEndian(first->body, 12, 4);
  OggPage last = *first;
  while (at < bytes.size()) {
    const auto page = readOggPage(bytes, at);
    if (!page || page->serial != first->serial || last.flags & 4) return std::nullopt;
    last = *page;
  }
  if (!(last.flags & 4) || rate == 0) return std::nullopt;
  return static_cast<double>(last.granule) / static_cast<double>(rate);
}

// ---- PCM WAVE: a fmt chunk, then a data chunk that the file holds whole ----

std::optional<double> waveSeconds(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  std::uint64_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const auto size = littleEndian(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) bytesPerSecond = littleEndian(bytes, at + 16, 4);
    if (id == "data") {
      if (bytesPerSecond == 0) return std::nullopt;
      return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// The formats the page decodes, told apart by their first four bytes.
const std::map<std::string, std::function<std::optional<double>(const std::string&)>> kFormats = {
    {"OggS", oggVorbisSeconds}, {"RIFF", waveSeconds}};

std::optional<double> clipSeconds(const std::string& bytes) {
  const auto format = kFormats.find(bytes.substr(0, 4));
  return format == kFormats.end() ? std::nullopt : format->second(bytes);
}

// ---- What the scenes name ----

struct SceneSounds {
  std::map<std::string, std::string> files;  // sound name -> path under content/
  std::set<std::string> loops;               // sounds that objects loop (music)
  std::set<std::string> jingles;             // sounds of the jingle fields
};

// A member of a scene node, or null (which iterates as empty) when the node has none.
const json& member(const json& node, const char* key) {
  static const json kNone;
  const auto found = node.find(key);
  return found == node.end() ? kNone : *found;
}

void collectRoles(const json& node, SceneSounds& sounds) {
  if (node.contains("loop") && node["loop"].is_string()) sounds.loops.insert(node["loop"]);
  for (const auto& component : member(node, "components")) {
    for (const auto& [field, value] : member(component, "fields").items()) {
      if (kJingleFields.count({component.value("class", ""), field}) && value.is_string()) {
        sounds.jingles.insert(value.get<std::string>());
      }
    }
  }
  for (const auto& child : member(node, "children")) collectRoles(child, sounds);
}

std::map<std::string, SceneSounds> scenesSounds() {
  std::map<std::string, SceneSounds> scenes;
  const auto index = json::parse(readFile(kContent / "scenes/index.json"))
                         .at("scenes")
                         .get<std::map<std::string, std::string>>();
  for (const auto& [scene, file] : index) {
    const json doc = json::parse(readFile(kContent / "scenes" / file));
    SceneSounds& sounds = scenes[scene];
    sounds.files = doc.at("sounds").get<std::map<std::string, std::string>>();
    for (const auto& root : doc["objects"]) collectRoles(root, sounds);
  }
  return scenes;
}

double allowedSeconds(const SceneSounds& sounds, const std::string& name) {
  if (sounds.loops.count(name)) return kLoopSeconds;
  return sounds.jingles.count(name) ? kJingleSeconds : kShortSeconds;
}

TEST(GameSounds, EveryClipTheScenesNameIsWholeAndShortForItsUse) {
  for (const auto& [scene, sounds] : scenesSounds()) {
    EXPECT_FALSE(sounds.files.empty()) << scene;
    for (const auto& [name, file] : sounds.files) {
      SCOPED_TRACE(scene + " sound " + name + " (" + file + ")");
      ASSERT_TRUE(fs::is_regular_file(kContent / file));
      const auto seconds = clipSeconds(readFile(kContent / file));
      ASSERT_TRUE(seconds.has_value()) << "not a whole Ogg Vorbis or PCM WAVE file";
      EXPECT_GT(*seconds, 0.02);
      EXPECT_LT(*seconds, allowedSeconds(sounds, name));
    }
  }
}

TEST(GameSounds, TheGameSceneLoopsOneMusicClipOfItsTable) {
  const SceneSounds game = scenesSounds().at("GameScene");
  ASSERT_EQ(game.loops.size(), 1u);
  EXPECT_EQ(game.files.count(*game.loops.begin()), 1u);
}

TEST(GameSounds, AllClipsTogetherStayUnderOneMegabyte) {
  std::set<std::string> files;
  for (const auto& [scene, sounds] : scenesSounds()) {
    for (const auto& [name, file] : sounds.files) files.insert(file);
  }
  std::uintmax_t total = 0;
  for (const auto& file : files) total += fs::file_size(kContent / file);
  EXPECT_LT(total, kAllBytes);
}

TEST(GameSounds, ADamagedOrCutClipIsNoClip) {
  const std::string clip = readFile(kContent / "sounds/click.ogg");
  ASSERT_TRUE(clipSeconds(clip).has_value());
  std::string flipped = clip;
  flipped[clip.size() / 2] ^= 0x10;
  const std::pair<const char*, std::string> cases[] = {
      {"cut in the middle", clip.substr(0, clip.size() / 2)},
      {"last page missing", clip.substr(0, clip.rfind("OggS"))},
      {"one byte changed", flipped},
      {"a WAVE header only", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
      {"not a sound", "<svg/>"},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(clipSeconds(bytes).has_value()) << what;
}

}  // namespace
