// The web build reads and writes decimal numbers with the C library; these cases hold it to what
// <charconv> gives the native build, for the numbers ad settings, scenes and runner answers hold.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberTextTest, TheCLibraryReadsWhatCharconvReads) {
  const char* const kTexts[] = {"0",   "3",     "0.5", ".5",  "-2.25", "1e3", "1.5E-2", "700",
                                "",    " 1",    "1 ",  "+1",  "1x",    "x",   "0x10",   "1e",
                                "--1", "1.2.3", "inf", "nan", "1p3",   "-",   ".",      "12abc"};
  for (const char* text : kTexts) {
    SCOPED_TRACE(std::string("'") + text + "'");
    const auto expected = engine::parseDecimal(text);
    const auto got = engine::c_library::parseDecimal(text);
    ASSERT_EQ(got.has_value(), expected.has_value());
    if (expected && *expected == *expected) {  // NaN equals nothing, itself included
      EXPECT_EQ(*got, *expected);
    }
  }
}

TEST(NumberTextTest, TheCLibraryWritesTheShortestTextCharconvWrites) {
  const float kValues[] = {0.0f,   1.0f,    -1.0f,       0.1f,         0.18f,     2.5f,
                           700.0f, -350.0f, 1.0f / 3.0f, 0.016666668f, 123456.0f, 3.4e-5f};
  for (float value : kValues) {
    SCOPED_TRACE(value);
    EXPECT_EQ(engine::c_library::formatShortest(value), engine::formatShortest(value));
  }
}

}  // namespace
