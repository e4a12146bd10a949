// Decimal numbers through <charconv> where the library has its floating-point half, else through
// strtod and snprintf, which give the same results for the numbers settings and scenes hold.
#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/number_text.h"

namespace engine {

namespace c_library {

std::optional<double> parseDecimal(std::string_view text) {
  // strtod also takes leading blanks, a plus sign and hexadecimal, which from_chars refuses.
  if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\r\f\vxXpP") != text.npos)
    return std::nullopt;
  const std::string copy(text);
  char* stop = nullptr;
  const double number = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size()) return std::nullopt;
  return number;
}

// Like std::to_chars: the fewest significant digits that read back, written in fixed or
// scientific form, whichever is shorter (fixed when both are as long).
std::string formatShortest(float value) {
  const auto [digits, exponent] = platform::shortestDigits(value);
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
  char fixed[64];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent),
                static_cast<double>(value));
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

}  // namespace c_library

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::optional<double> parseDecimal(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (failure != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::string formatShortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

#else

std::optional<double> parseDecimal(std::string_view text) { return c_library::parseDecimal(text); }
std::string formatShortest(float value) { return c_library::formatShortest(value); }

#endif

}  // namespace engine
