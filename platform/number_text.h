// The shortest decimal form of a number: the fewest significant digits that read back as the same
// value, found through the C library (the web build's C++ library has no floating-point
// std::to_chars). The engine writes the runner's answers with it and the game its debug lines;
// each then picks its own notation.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace platform {

struct ShortestDigits {
  int digits;    // significant digits, 1 up
  int exponent;  // the power of ten of the first digit
};

// For a float at most 9 digits, for a double at most 17, are ever needed.
template <class T>
ShortestDigits shortestDigits(T value) {
  static_assert(std::is_floating_point_v<T>);
  constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
  char text[40];
  int digits = 1;
  for (;; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    const T back = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text, nullptr))
                                            : static_cast<T>(std::strtod(text, nullptr));
    if (digits == kMostDigits || back == value) break;
  }
  const char* mark = std::strchr(text, 'e');
  return {digits, mark ? std::atoi(mark + 1) : 0};
}

}  // namespace platform
