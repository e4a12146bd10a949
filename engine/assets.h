// The engine's picture and sound tables. A scene names its pictures and sounds with file paths;
// the engine keeps one entry per name for its whole life, so a picture reference held by a kept
// object or compared across scenes stays valid and identity means "the same picture". The file
// a front end loads for an entry may be a variant of its path in the player's language (file()).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/types.h"

namespace engine {

template <class Interface>
class NamedAsset final : public Interface {
 public:
  NamedAsset(std::string name, std::string path, int index)
      : name_(std::move(name)), path_(std::move(path)), index_(index) {}
  const std::string& name() const override { return name_; }
  const std::string& path() const { return path_; }
  // The file shown for it now: the path, or the variant the language chose (Engine::setLanguage).
  const std::string& file() const { return file_.empty() ? path_ : file_; }
  void showFile(std::string file) { file_ = file == path_ ? std::string() : std::move(file); }
  // Position in its table: how front ends refer to it (the display list carries it).
  int index() const { return index_; }

 private:
  std::string name_;
  std::string path_;
  std::string file_;  // empty: the path itself
  int index_;
};

using PictureAsset = NamedAsset<platform::Picture>;
using SoundAsset = NamedAsset<platform::SoundClip>;

template <class Interface>
class AssetTable {
 public:
  using Asset = NamedAsset<Interface>;

  const Asset* find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
  }
  // Adds name → path, or returns the entry already there. A name already bound to another path
  // is a content conflict: returns nullptr.
  const Asset* add(const std::string& name, const std::string& path) {
    if (const Asset* existing = find(name)) return existing->path() == path ? existing : nullptr;
    const Asset& asset = assets_.emplace_back(name, path, static_cast<int>(assets_.size()));
    byName_.emplace(name, &asset);
    return &asset;
  }
  std::size_t size() const { return assets_.size(); }
  const Asset& at(std::size_t index) const { return assets_[index]; }
  // The entry whose shown file the engine may change; its name, path and identity stay.
  Asset& entry(std::size_t index) { return assets_[index]; }

 private:
  std::deque<Asset> assets_;  // deque: entries never move
  std::unordered_map<std::string, const Asset*> byName_;
};

using PictureTable = AssetTable<platform::Picture>;
using SoundTable = AssetTable<platform::SoundClip>;

}  // namespace engine
