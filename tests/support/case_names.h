// Readable names for the cases of a parametrized test. A test name may hold only letters, digits
// and underscores, and a case whose parameter the test framework cannot print shows up in test
// lists (and so in ctest's names) as the raw bytes of the struct.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// "load=ok,show=bad" as case 16 becomes "16_load_ok_show_bad": the number keeps two cases whose
// texts differ only in punctuation apart, the rest says which case it is.
inline std::string caseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool gap = true;
  for (const char c : text) {
    const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (word && gap) name += '_';
    if (word) name += c;
    gap = !word;
  }
  // A name of digits alone would read as a bare case number, which ctest replaces by the
  // parameter's printed text.
  if (name.find('_') == std::string::npos) name += text.empty() ? "_empty" : "_symbols";
  return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P from the member of the parameter that says what
// the case is: INSTANTIATE_TEST_SUITE_P(Cases, T, values, namedBy(&Case::text)).
template <class Case, class Text>
auto namedBy(Text Case::*text) {
  return [text](const testing::TestParamInfo<Case>& info) {
    return caseName(info.index, info.param.*text);
  };
}

}  // namespace testing_support
