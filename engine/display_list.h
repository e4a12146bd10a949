// What a front end draws each frame: one command per visible image, in painting order (later
// commands on top). Every member is 4 bytes wide so that a web page can read the list straight out
// of memory as a typed array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // screen units of the scene's resolution, origin top left

  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  // Whether the two share any point: !intersect(o).empty(), without building the rectangle.
  bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h && !empty() && !o.empty();
  }
  Rect intersect(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect unite(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const float left = std::min(x, o.x), top = std::min(y, o.y);
    const float right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
    return {left, top, right - left, bottom - top};
  }
};

struct DrawCommand {
  std::int32_t picture;              // index in the engine's picture table; -1: a plain rectangle
  float x, y, w, h;                  // where the picture goes
  float r, g, b, a;                  // colour, alpha clamped to 0..1
  float clipX, clipY, clipW, clipH;  // only this part of the screen may be painted
};
static_assert(sizeof(DrawCommand) == 13 * 4);

using DisplayList = std::vector<DrawCommand>;

}  // namespace engine
