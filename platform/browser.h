// Opening a web page (the privacy policy, the store page) outside the game.
#pragma once

#include <string_view>

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;
  // Asks the system to show the page; an address the platform will not open is refused and logged.
  virtual void open(std::string_view address) = 0;
};

}  // namespace platform
