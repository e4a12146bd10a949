// The progress store's text form: writing it, and a parser that refuses anything the writer would
// not have produced, naming the line that is wrong.
#include "engine/progress_text.h"

#include <charconv>
#include <optional>
#include <unordered_set>

#include "engine/report_text.h"

namespace engine {

namespace {

// Turns key and value pairs into lines of text and back. The writer puts a header first, then one
// NAME=N line for each savable key, then an end line with the number of keys written. The parser
// takes the lines in that order and gives up at the first fault, dropping the entries read so far.
// Both share the header, the end word and the key name rule, so a change to one side must suit the
// other.
constexpr std::string_view kHeader = "escape-progress 1";
constexpr std::string_view kEndWord = "end ";

// A number only as the writer writes it: "01" and "-0" read as numbers but were never written.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // Writing the number back catches spellings that from_chars takes: "007" reads as 7, which
  // prints as "7" and differs.
  if (std::to_string(number) != text) return std::nullopt;
  return number;
}

ParsedProgress refuse(std::string problem) { return {{}, std::move(problem)}; }

ParsedProgress refuseLine(std::size_t lineNo, const std::string& problem) {
  return refuse("line " + std::to_string(lineNo) + ": " + problem);
}

}  // namespace

bool isSavableKeyName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

std::string formatProgress(const ProgressEntries& entries) {
  std::string text(kHeader);
  text += '\n';
  std::size_t count = 0;
  for (const auto& [name, value] : entries) {
    // Skipped names stay out of the count too, or the parser would refuse the end line: keys a=1
    // and "b c"=2 give "a=1" and "end 1".
    if (!isSavableKeyName(name)) continue;
    text += name + '=' + std::to_string(value) + '\n';
    ++count;
  }
  text += std::string(kEndWord) + std::to_string(count) + '\n';
  return text;
}

ParsedProgress parseProgress(std::string_view text) {
  if (text.empty()) return refuse("empty file");
  ParsedProgress parsed;
  // These views point into the caller's text, which remove_prefix leaves in place, so they hold
  // for the whole loop.
  std::unordered_set<std::string_view> names;
  bool ended = false;
  std::size_t lineNo = 1;
  for (; !text.empty(); ++lineNo) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return refuseLine(lineNo, "cut short in mid-line");
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);

    if (lineNo == 1) {
      if (line != kHeader)
        return refuseLine(
            1, "expected '" + std::string(kHeader) + "', found " + quotedForReport(line));
    } else if (ended) {
      // Tested before the end word, so a second end line is refused as well.
      return refuseLine(lineNo, "text after the end line");
    } else if (line.starts_with(kEndWord)) {
      const auto count = parseNumber<std::size_t>(line.substr(kEndWord.size()));
      if (!count) return refuseLine(lineNo, "bad key count in " + quotedForReport(line));
      if (*count != parsed.entries.size())
        return refuseLine(lineNo, "end line counts " + std::to_string(*count) +
                                      " keys but the file has " +
                                      std::to_string(parsed.entries.size()));
      ended = true;
    } else {
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos)
        return refuseLine(lineNo, "expected KEY=N, found " + quotedForReport(line));
      const std::string_view name = line.substr(0, equals);
      if (!isSavableKeyName(name))
        return refuseLine(lineNo,
                          "bad key name " + quotedForReport(name) + " (only A-Z a-z 0-9 _)");
      const auto value = parseNumber<int>(line.substr(equals + 1));
      if (!value) return refuseLine(lineNo, "bad number in " + quotedForReport(line));
      if (!names.insert(name).second)
        return refuseLine(lineNo, "key " + quotedForReport(name) + " again");
      parsed.entries.emplace_back(name, *value);
    }
  }
  if (!ended) return refuse("cut short after line " + std::to_string(lineNo - 1) + ", no end line");
  return parsed;
}

}  // namespace engine
