// Reading outside JSON with limits: a scan for what the parser would take badly, then the parser.
#include "engine/json_text.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

using nlohmann::json;

namespace {

bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// What the parser itself would crash on or fail without naming a place: nesting too deep and a
// number beyond a double. Strings are skipped whole, escapes included. Returns "" or the problem.
std::string scanForLimits(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        return lineAndColumn(text, i) + ": nests deeper than " + std::to_string(kMaxJsonDepth) +
               " levels";
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < text.size() && isNumberChar(text[end])) ++end;
      const std::string number(text.substr(i, end - i));
      if (std::isinf(std::strtod(number.c_str(), nullptr))) {
        const std::string shown = number.size() > 20 ? number.substr(0, 17) + "..." : number;
        return lineAndColumn(text, i) + ": the number " + shown + " is too large";
      }
      i = end - 1;
    }
  }
  return "";
}

}  // namespace

bool jsonFloat(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!(std::fabs(number) <= FLT_MAX)) return false;
  out = static_cast<float>(number);
  return true;
}

bool jsonInt(const json& value, int& out) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    if (number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<long long>();
  if (number < INT_MIN || number > INT_MAX) return false;
  out = static_cast<int>(number);
  return true;
}

std::string lineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string parseJson(std::string_view text, json& out) {
  if (std::string problem = scanForLimits(text); !problem.empty()) return problem;
  try {
    out = json::parse(text);
  } catch (const json::parse_error& e) {
    const std::string what = e.what();
    const auto colon = what.rfind(": ");
    return lineAndColumn(text, e.byte ? e.byte - 1 : 0) +
           ": bad JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2));
  } catch (const json::exception& e) {
    // Anything else the parser refuses, without a place to name.
    return std::string("bad JSON: ") + e.what();
  }
  return "";
}

}  // namespace engine
