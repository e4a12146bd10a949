// The lock manager's registry table: every field by the name the scene gives it, in declaration
// order; the lists at the sizes the locks count on; and every handler the scene binds, public,
// beside the restore steps that run only as delayed calls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/locks/button_pass_manager.h"

namespace {

using B = game::ButtonPassManager;
using platform::MethodKind;

// Numbering starts at 1, as in the handler names: numbered("Push_Candle_", 6) gives Push_Candle_1
// to Push_Candle_6.
std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
  return names;
}

TEST(LockRegistry, ListsEveryFieldInDeclarationOrder) {
  // Written out by hand because the order is part of what is checked and follows no numeric rule
  // throughout: Tentou2_Go, for one, comes after Tentou4_Go. A field added to the manager needs
  // its name at the matching place here.
  std::vector<std::string> expected = {
      "buttonNo", "Tentou1_In", "Tentou2_In", "Tentou3_In", "Tentou4_In", "conect",    "conect2",
      "conect3",  "Candle_Go",  "Candle_In",  "Button1_Go", "Button2_Go", "Button3_Go"};
  for (const char* name : {"Change1_Go", "Change2_Go", "Change3_Go", "Change4_Go", "Change5_Go",
                           "Iroiro1_Go", "Iroiro2_Go", "Iroiro3_Go", "Iroiro4_Go", "Tentou1_Go",
                           "Tentou3_Go", "Tentou4_Go", "Tentou2_Go", "Tika1_Go",   "Tika2_Go",
                           "Tika3_Go",   "Tika4_Go",   "Button1_Sp", "Button2_Sp", "Button3_Sp",
                           "Change1_Sp", "Change2_Sp", "Change3_Sp", "Change4_Sp", "Change5_Sp"})
    expected.push_back(name);
  // The first three locks have four wheel lists and the fourth has two, so this adds 3 × 4 + 2 =
  // 14 names, from Iroiro1_1_Sp to Iroiro4_2_Sp, with the wheel number running fastest.
  for (int lock = 1; lock <= 4; ++lock)
    for (int wheel = 1; wheel <= (lock == 4 ? 2 : 4); ++wheel)
      expected.push_back("Iroiro" + std::to_string(lock) + "_" + std::to_string(wheel) + "_Sp");
  for (const char* name :
       {"push1", "unlock", "open", "get", "push2", "fire", "Sake_Oto", "Ki_Oto", "audioSource"})
    expected.push_back(name);
  // Comparing the names as a vector makes a missing, additional, renamed or moved field fail
  // alike.
  std::vector<std::string> names;
  for (const auto& field : B::registry().fields()) names.push_back(field.name);
  EXPECT_EQ(names, expected);
}

TEST(LockRegistry, ListsStartAtTheSizesTheLocksCountOn) {
  // Built without a scene, so the sizes and zeros below come from the class itself and not from
  // scene data.
  const B locks;
  // These are the lengths of the lists, which can exceed what a lock works with: Tentou1_Go holds
  // 6 slots, though that lock has 4 button handlers.
  const std::pair<std::size_t, std::size_t> sizes[] = {
      {locks.Tentou1_In.size(), 6},   {locks.Tentou2_In.size(), 8},
      {locks.Tentou3_In.size(), 6},   {locks.Tentou4_In.size(), 6},
      {locks.Candle_Go.size(), 6},    {locks.Candle_In.size(), 6},
      {locks.Change1_Go.size(), 4},   {locks.Change5_Go.size(), 4},
      {locks.Iroiro1_Go.size(), 4},   {locks.Iroiro2_Go.size(), 4},
      {locks.Iroiro3_Go.size(), 4},   {locks.Iroiro4_Go.size(), 2},
      {locks.Tentou1_Go.size(), 6},   {locks.Tentou2_Go.size(), 8},
      {locks.Tentou3_Go.size(), 6},   {locks.Tentou4_Go.size(), 6},
      {locks.Tika1_Go.size(), 6},     {locks.Tika4_Go.size(), 6},
      {locks.Button1_Sp.size(), 5},   {locks.Button3_Sp.size(), 5},
      {locks.Change1_Sp.size(), 6},   {locks.Change5_Sp.size(), 6},
      {locks.Iroiro1_4_Sp.size(), 6}, {locks.Iroiro3_1_Sp.size(), 6},
      {locks.Iroiro4_2_Sp.size(), 6},
  };
  // The pairs carry no names, so a failure reports the position in the table, counted from 0: list
  // 1 is Tentou2_In.
  for (std::size_t i = 0; i < std::size(sizes); ++i)
    EXPECT_EQ(sizes[i].first, sizes[i].second) << "list " << i;
  for (int entry = 0; entry < 8; ++entry) EXPECT_EQ(locks.Tentou2_In[entry], 0);
  EXPECT_EQ(locks.buttonNo, 0);
}

TEST(LockRegistry, EveryButtonHasAPublicHandlerAndTheRestoresAreSteps) {
  // Kind is stored with the name, so a restore registered as a handler fails just as a missing one
  // does. Order is not compared here, unlike for the fields.
  std::set<std::pair<std::string, MethodKind>> expected;
  auto add = [&](const std::vector<std::string>& names, MethodKind kind) {
    for (const std::string& name : names) expected.insert({name, kind});
  };
  for (int lock = 1; lock <= 5; ++lock)
    add(numbered("Push_Change" + std::to_string(lock) + "_", 4), MethodKind::Handler);
  // The counts are those of the handlers, not of the object slots: Iroiro1_Go and Iroiro3_Go have
  // 4 slots each, but these locks have 2 handlers.
  add(numbered("APush_Iroiro1_", 2), MethodKind::Handler);
  add(numbered("APush_Iroiro2_", 4), MethodKind::Handler);
  add(numbered("APush_Iroiro3_", 2), MethodKind::Handler);
  add(numbered("APush_Iroiro4_", 2), MethodKind::Handler);
  add(numbered("Push_Candle_", 6), MethodKind::Handler);
  add(numbered("APush_Tentou1_", 4), MethodKind::Handler);
  add(numbered("APush_Tentou2_", 8), MethodKind::Handler);
  add(numbered("APush_Tentou3_", 5), MethodKind::Handler);
  add(numbered("APush_Tentou4_", 4), MethodKind::Handler);
  // Each group brings six handlers and one restore step, 4 × 7 = 28 entries in all.
  for (int group = 1; group <= 4; ++group) {
    add(numbered("Push_Tika" + std::to_string(group) + "_", 6), MethodKind::Handler);
    add({"TIKA" + std::to_string(group) + "_MODORU"}, MethodKind::Step);
  }
  // The miss resets are public: the locks schedule them by name, and the close-ups of the
  // plaques and cups run them on entry.
  add({"Candle_Miss", "ATentou1_Miss", "ATentou4_Miss", "Button1_1", "ButtonPass1_2",
       "ButtonPass2_1", "ButtonPass2_2", "AButtonPass3_1", "AButtonPass3_2"},
      MethodKind::Handler);
  // Spelled out because the third name departs from the pattern of the first two.
  add({"Button1_MODORU", "Button2_MODORU", "ButtonPass3_MODORU"}, MethodKind::Step);

  std::set<std::pair<std::string, MethodKind>> registered;
  for (const auto& method : B::registry().methods()) registered.insert({method.name, method.kind});
  EXPECT_EQ(registered, expected);
  // A set drops repeats, so the comparison above would still pass if a name were registered twice
  // with the same kind. The raw count of methods shows it.
  EXPECT_EQ(B::registry().methods().size(), expected.size()) << "a name registered twice";
}

}  // namespace
