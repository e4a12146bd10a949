// The fixed-size lists the scene fills: reading past the end gives an empty value and writing
// there does nothing, since a scene with too few entries is a content fault; assigning a list of
// the same size keeps its entries in place, which the progress values rely on (they point at
// the panel lists' entries).
#include "platform/types.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedList, ReadsPastTheEndAsEmptyAndIgnoresWritesThere) {
  platform::IntList list(3);
  list.set(1, 5);
  list.set(3, 9);
  EXPECT_EQ(list[1], 5);
  EXPECT_EQ(list[3], 0);
  EXPECT_EQ(list[1000], 0);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.indexOf(5), 1);
  EXPECT_EQ(list.indexOf(9), -1);
}

TEST(FixedList, AssigningAListOfTheSameSizeKeepsItsEntriesInPlace) {
  platform::IntList list(3);
  int* entries = list.data();
  platform::IntList other(3);
  other.set(2, 7);
  list = other;
  EXPECT_EQ(list.data(), entries);
  EXPECT_EQ(entries[2], 7);
  list = platform::IntList(5);
  EXPECT_EQ(list.size(), 5u) << "another size takes the other list's size";
}

}  // namespace
