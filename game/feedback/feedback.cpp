// The feedback caption: a digest of the managers' state taken before and after a tap, and the
// caption's timer. Sections: registry · watching taps · the digest · the caption.
#include "game/feedback/feedback.h"

#include <algorithm>
#include <cstring>

namespace game {

// Answers a button tap that changes nothing with a caption picture and an optional sound.
// buttonTapping() hashes the watched managers' state into before_, buttonTapped() hashes it again,
// and equal results send the line chosen by lineFor() to say(), which logs its name and shows it.
// The two calls must run in that order, around the button's own handlers, or the comparison means
// nothing. update() counts timeLeft down to hide the caption, and can put up a teaching line once
// through the same caption and timer.
const platform::ClassInfo& Feedback::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<Feedback>("Feedback")
                                              .field("places", &Feedback::places)
                                              .field("lines", &Feedback::lines)
                                              .field("otherwise", &Feedback::otherwise)
                                              .field("whenPlaces", &Feedback::whenPlaces)
                                              .field("whenObjects", &Feedback::whenObjects)
                                              .field("whenShown", &Feedback::whenShown)
                                              .field("whenPictures", &Feedback::whenPictures)
                                              .field("whenLines", &Feedback::whenLines)
                                              .field("watched", &Feedback::watched)
                                              .field("caption", &Feedback::caption)
                                              .field("showFor", &Feedback::showFor)
                                              .field("nudge", &Feedback::nudge)
                                              .field("teachWhen", &Feedback::teachWhen)
                                              .field("barIcons", &Feedback::barIcons)
                                              .field("emptyIcons", &Feedback::emptyIcons)
                                              .field("teachLine", &Feedback::teachLine)
                                              .field("taught", &Feedback::taught)
                                              .field("timeLeft", &Feedback::timeLeft)
                                              .field("said", &Feedback::said)
                                              .build();
  return info;
}

// ---- Watching taps ----

void Feedback::start() {
  speaker_ = object().soundPlayer();
  // update() hides the caption only when a running timer ends, so one left active in the scene
  // would stay up.
  if (caption) caption->setActive(false);
}

void Feedback::buttonTapping(platform::SceneObject&) { before_ = stateDigest(); }

void Feedback::buttonTapped(platform::SceneObject& button) {
  // Only the end states are compared: a handler that changes a field and puts it back still counts
  // as having changed nothing.
  if (stateDigest() == before_) say(lineFor(button));
}

platform::PictureRef Feedback::lineFor(const platform::SceneObject& button) const {
  // Conditional rows go before the plain list, and the first row that holds wins, so their order
  // matters. The five lists are read with one index and must stay aligned.
  for (std::size_t i = 0; i < whenPlaces.size(); ++i) {
    platform::SceneObject* shower = whenObjects[i];
    if (whenPlaces[i] != &button || !shower || shower->activeSelf() != (whenShown[i] != 0))
      continue;
    // A null entry in whenPictures sets no picture condition; a named picture needs an object with
    // an image that shows it now.
    const bool pictureHolds =
        !whenPictures[i] || (shower->image() && shower->image()->picture() == whenPictures[i]);
    if (pictureHolds) return whenLines[i];
  }
  for (std::size_t i = 0; i < places.size(); ++i)
    if (places[i] == &button) return lines[i];
  return otherwise;
}

// ---- The digest ----

namespace {

// FNV-1a over the words of the state, in a fixed order.
struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  void add(std::uint64_t word) {
    // Eight bytes go in per word, lowest first: 0x0102 feeds 0x02, 0x01 and then six zeros.
    for (int byte = 0; byte < 8; ++byte) {
      value ^= (word >> (8 * byte)) & 0xff;
      value *= 1099511628211ull;
    }
  }
  void add(const void* pointer) {
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
  void add(float number) {
    std::uint32_t bits = 0;
    // Copying the bits makes the test exact: even 0.0 turning into -0.0 counts as a change.
    std::memcpy(&bits, &number, sizeof bits);
    add(std::uint64_t{bits});
  }
  void add(platform::SceneObject* object) {
    // The cast selects the pointer overload; without it this call would pick this same function
    // and recurse endlessly.
    add(static_cast<const void*>(object));
    if (!object) return;
    add(std::uint64_t{object->activeSelf()});
    const platform::Vec3 at = object->localPosition();
    add(at.x);
    add(at.y);
    if (platform::ImageElement* image = object->image()) {
      add(static_cast<const void*>(image->picture()));
      add(image->color().a);
    }
  }
};

void addField(Digest& digest, const platform::FieldInfo& field, platform::Component& owner) {
  void* at = field.address(owner);
  switch (field.kind) {
    case platform::FieldKind::Int:
      // The cast for each kind must match the field's real type, because address() gives an
      // untyped pointer.
      digest.add(static_cast<std::uint64_t>(*static_cast<int*>(at)));
      break;
    case platform::FieldKind::Float:
      digest.add(*static_cast<float*>(at));
      break;
    case platform::FieldKind::String:
      for (char c : *static_cast<std::string*>(at)) digest.add(static_cast<std::uint64_t>(c));
      break;
    case platform::FieldKind::IntList: {
      const auto& list = *static_cast<platform::IntList*>(at);
      for (std::size_t i = 0; i < list.size(); ++i) digest.add(static_cast<std::uint64_t>(list[i]));
      break;
    }
    case platform::FieldKind::Object:
      digest.add(*static_cast<platform::SceneObject**>(at));
      break;
    case platform::FieldKind::ObjectList: {
      const auto& list = *static_cast<platform::ObjectList*>(at);
      for (std::size_t i = 0; i < list.size(); ++i) digest.add(list[i]);
      break;
    }
    case platform::FieldKind::Image:
      if (auto* image = *static_cast<platform::ImageElement**>(at))
        digest.add(static_cast<const void*>(image->picture()));
      break;
    default:  // pictures, sounds and handles are the scene's, never changed by a tap
      break;
  }
}

}  // namespace

std::uint64_t Feedback::stateDigest() const {
  Digest digest;
  for (std::size_t w = 0; w < watched.size(); ++w) {
    platform::SceneObject* holder = watched[w];
    // The component is looked up by the object's own name, so renaming the object drops its
    // manager from the digest.
    platform::Component* manager = holder ? holder->component(holder->name()) : nullptr;
    if (!manager) continue;
    for (const platform::FieldInfo& field : manager->classInfo().fields())
      addField(digest, field, *manager);
  }
  return digest.value;
}

// ---- The caption ----

void Feedback::say(platform::PictureRef line) {
  if (!line) return;
  constexpr std::size_t kKeptLines = 16;
  // Fifteen commas mean sixteen names: the oldest goes with its comma, and the new one brings the
  // count back to sixteen.
  if (std::count(said.begin(), said.end(), ',') + 1 >= static_cast<long>(kKeptLines))
    said.erase(0, said.find(',') + 1);
  if (!said.empty()) said += ',';
  said += line->name();
  showCaption(line);
  if (speaker_ && nudge) speaker_->playOneShot(nudge);
}

void Feedback::showCaption(platform::PictureRef line) {
  if (caption) {
    if (platform::ImageElement* image = caption->image()) image->setPicture(line);
    caption->setActive(true);
  }
  // A new line restarts the full time, even when another was about to expire.
  timeLeft = showFor;
}

bool Feedback::readyToTeach() const {
  if (taught || !teachLine || !teachWhen || !teachWhen->activeSelf()) return false;
  int held = 0;
  for (std::size_t k = 0; k < barIcons.size(); ++k) {
    platform::SceneObject* icon = barIcons[k];
    // The comparison adds 0 or 1; barIcons and emptyIcons must stay aligned by slot.
    held += icon && icon->image() && icon->image()->picture() != emptyIcons[k];
  }
  return held >= 2;
}

void Feedback::update() {
  if (readyToTeach()) {
    // Set first so that the next frame does not restart the timer. Going past say() also leaves
    // out the nudge sound.
    taught = 1;
    showCaption(teachLine);
  }
  if (timeLeft <= 0) return;
  timeLeft -= deltaTime();
  if (timeLeft > 0) return;
  // A last step can overshoot, say 0.01 left minus 0.02, so the timer is put back to exactly 0.
  timeLeft = 0;
  if (caption) caption->setActive(false);
}

}  // namespace game
