// Decimal numbers in settings and in the runner's answers, read and written the same way on every
// build: the C++ library of the web build has no floating-point std::from_chars or std::to_chars,
// so there the C library does the work.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole text as a decimal number, as std::from_chars reads it; nothing for anything else
// ("", " 1", "+1", "1x").
std::optional<double> parseDecimal(std::string_view text);

// The shortest text that reads back as the same float.
std::string formatShortest(float value);

// The web build's way of doing both, built everywhere so that tests hold it to <charconv>.
namespace c_library {
std::optional<double> parseDecimal(std::string_view text);
std::string formatShortest(float value);
}  // namespace c_library

}  // namespace engine
