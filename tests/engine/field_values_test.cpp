// A component's fields as data: each kind takes exactly the values a scene may hold and refuses
// the rest with what it expected, a refused value (a whole list included) changes nothing, and
// what the runner prints of a field reads back as the same value.
#include "engine/field_values.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/object.h"
#include "tests/engine/probe.h"

namespace {

using nlohmann::json;

// Each test or case builds its own Fixture, so the probe starts from its default values and print
// shows just what assign left there. The resolver holds a pointer to this Fixture, so a copied or
// moved one would still look names up in the old object.
struct Fixture {
  engine_test::Probe probe;
  engine::Object wall{"Wall"};
  // Knows the single name "Wall". A null answer for another name is what makes the "Nowhere" case
  // an error.
  engine::NameResolver names{[this](std::string_view name) -> engine::Object* {
    return name == "Wall" ? &wall : nullptr;
  }};
  const platform::FieldInfo& field(const char* name) {
    const platform::FieldInfo* found = engine_test::Probe::registry().field(name);
    // A mistyped field name stops the test here instead of passing a null reference on.
    if (!found) throw std::runtime_error(name);
    return *found;
  }
  std::string assign(const char* name, const json& value) {
    return engine::assignField(probe, field(name), value, names);
  }
  std::string print(const char* name) { return engine::formatField(probe, field(name)); }
};

TEST(FieldValues, EachKindTakesWhatASceneMayHoldAndPrintsItBack) {
  const struct {
    const char* field;
    json value;
    std::string printed;  // "" when the value is refused
    std::string error;
  } cases[] = {
      {"count", 7, "7", ""},
      {"count", -2147483648LL, "-2147483648", ""},
      {"count", 2147483648LL, "", "expects an integer"},
      {"count", 1.5, "", "expects an integer"},
      {"count", "7", "", "expects an integer"},
      {"speed", 0.25, "0.25", ""},
      {"speed", 3, "3", ""},
      {"speed", "fast", "", "expects a number"},
      {"label", "a b", "a b", ""},
      {"label", 1, "", "expects a string"},
      {"other", "Wall", "Wall", ""},
      {"other", "Nowhere", "", "Nowhere"},
      {"numbers", json::array({1, 2}), "[1, 2, 0]", ""},
      {"numbers", json::array({1, 2, 3, 4}), "", "has 3 entries"},
      {"numbers", json::array({1, "x"}), "", "entry 1"},
      {"others", json::array({"Wall", nullptr}), "[Wall, -]", ""},
  };
  // A fresh fixture for each case keeps values apart: {1, 2} goes into three zero slots and prints
  // as "[1, 2, 0]".
  for (const auto& c : cases) {
    Fixture f;
    const std::string before = f.print(c.field);
    const std::string error = f.assign(c.field, c.value);
    // An empty error column marks a value that must be taken. Otherwise the column is a part of
    // the message to look for, not the whole text.
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.field << " = " << c.value;
      EXPECT_EQ(f.print(c.field), c.printed) << c.field << " = " << c.value;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos)
          << c.field << " = " << c.value << ": " << error;
      EXPECT_EQ(f.print(c.field), before) << "a refused value changes nothing: " << c.field;
    }
  }
}

TEST(FieldValues, ARefusedListEntryLeavesTheOthers) {
  Fixture f;
  ASSERT_EQ(f.assign("numbers", json::array({4, 5, 6})), "");
  // The bad entry comes last, so a list stored entry by entry would already have replaced 4 and 5
  // with 7 and 8.
  EXPECT_NE(f.assign("numbers", json::array({7, 8, "nine"})), "");
  EXPECT_EQ(f.print("numbers"), "[4, 5, 6]");
  EXPECT_EQ(engine::assignEntry(f.probe, f.field("numbers"), 1, 9, f.names), "");
  // The list has entries 0 to 2, so index 3 is the first one past its end.
  EXPECT_NE(engine::assignEntry(f.probe, f.field("numbers"), 3, 9, f.names), "");
  EXPECT_EQ(f.print("numbers"), "[4, 9, 6]");
}

}  // namespace
