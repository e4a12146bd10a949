// The registry tables: a name a class lists twice stops the program at once, before any scene can
// rely on either entry; methods are found by name whatever order the table lists them in; a row
// bound to a callable runs it with what it captured; a field kept outside a member is reached
// where its row points.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Sample : public platform::ComponentOf<Sample> {
 public:
  static const platform::ClassInfo& registry();
  int count = 0;
  int kept[3] = {0, 0, 0};
  std::vector<std::string> ran;
  void Ping() { ran.push_back("Ping"); }
};

const platform::ClassInfo& Sample::registry() {
  static const platform::ClassInfo info = [] {
    platform::ClassBuilder<Sample> builder("Sample");
    builder.field("count", &Sample::count);
    for (int i = 0; i < 3; ++i)
      builder.fieldAt<int>("kept" + std::to_string(i),
                           [i](Sample& s) -> int& { return s.kept[i]; });
    builder.handler("Zeta", &Sample::Ping);
    for (const char* row : {"Beta", "Alpha", "Gamma"})
      builder.handler(row, [row](Sample& s) { s.ran.push_back(row); });
    builder.step("Delta", [](Sample& s) { s.ran.push_back("Delta"); });
    return builder.build();
  }();
  return info;
}

TEST(Registry, FindsEveryMethodByNameAndRunsWhatItsRowBound) {
  const platform::ClassInfo& info = Sample::registry();
  Sample sample;
  for (const char* name : {"Zeta", "Beta", "Alpha", "Gamma", "Delta"}) {
    const int index = info.methodIndex(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(info.methods()[index].name, name);
    info.methods()[index].call(sample);
  }
  EXPECT_EQ(sample.ran, (std::vector<std::string>{"Ping", "Beta", "Alpha", "Gamma", "Delta"}));
  EXPECT_EQ(info.methods()[info.methodIndex("Delta")].kind, platform::MethodKind::Step);
  EXPECT_EQ(info.methods()[info.methodIndex("Alpha")].kind, platform::MethodKind::Handler);
  for (const char* unknown : {"", "alpha", "Alph", "Alphas", "Zz"})
    EXPECT_EQ(info.methodIndex(unknown), -1) << unknown;
}

TEST(Registry, AFieldKeptOutsideAMemberIsReachedWhereItsRowPoints) {
  const platform::ClassInfo& info = Sample::registry();
  Sample sample;
  for (int i = 0; i < 3; ++i) {
    const platform::FieldInfo* field = info.field("kept" + std::to_string(i));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, platform::FieldKind::Int);
    *static_cast<int*>(field->address(sample)) = 10 + i;
  }
  EXPECT_EQ(sample.kept[0] + sample.kept[1] + sample.kept[2], 33);
  EXPECT_EQ(info.fields().front().name, "count") << "fields keep the table's order";
}

class Twice : public platform::ComponentOf<Twice> {
 public:
  static const platform::ClassInfo& registry() {
    static const platform::ClassInfo info = platform::ClassBuilder<Twice>("Twice").build();
    return info;
  }
  int a = 0;
  void Run() {}
};

TEST(RegistryDeathTest, ANameListedTwiceStopsTheProgram) {
  EXPECT_DEATH(
      platform::ClassBuilder<Twice>("Twice").field("a", &Twice::a).field("a", &Twice::a).build(),
      "class Twice names 'a' twice");
  EXPECT_DEATH(platform::ClassBuilder<Twice>("Twice")
                   .handler("Run", &Twice::Run)
                   .step("Run", &Twice::Run)
                   .build(),
               "class Twice names 'Run' twice");
}

}  // namespace
