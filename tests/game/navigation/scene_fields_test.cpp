// The navigation managers' registry tables list every field in declaration order, and the real
// scenes assign each of them: every object, sound and sound player, and every entry of every
// picture list at its constructed size.
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

// Keeps the registry's own order and any duplicates, so one vector comparison against an expected
// list checks names, order and count together.
std::vector<std::string> fieldNames(const platform::ClassInfo& info) {
  std::vector<std::string> names;
  for (const auto& field : info.fields()) names.push_back(field.name);
  return names;
}

// The expected list is built in three parts that must stay in this order: the leading names, the
// generated t1open to t25open, then the rest. A field added to the manager needs its name inserted
// here at the same position.
TEST(NavigationRegistry, MoveManagerListsItsFieldsInDeclarationOrder) {
  std::vector<std::string> expected = {"Menu_Go",
                                       "KouryakuCheck_Go",
                                       "Kouryaku_Go",
                                       "BGMON_Go",
                                       "BGMOFF_Go",
                                       "KouryakuPageButton1_Go",
                                       "KouryakuPageButton2_Go",
                                       "Kouryaku_Sp",
                                       "BGMOFF_In",
                                       "Kouryaku_In",
                                       "KouryakuPage_In",
                                       "Short_In1",
                                       "Short_In2"};
  // Produces "t1open" first and "t25open" last. These 25 names belong between Short_In2 and
  // kakure_In, so the loop has to run before the remaining names are appended.
  for (int n = 1; n <= 25; ++n) expected.push_back("t" + std::to_string(n) + "open");
  for (const char* name : {"kakure_In",
                           "BGM_In",
                           "NoBack_In",
                           "NoBack2_In",
                           "Back2_In",
                           "Hikiage_In",
                           "audioSource",
                           "door",
                           "wallNo",
                           "move",
                           "LeftRightBack",
                           "conect",
                           "conect2",
                           "conect3",
                           "conect4",
                           "Clear_fadeout",
                           "Clear_fadein",
                           "BGM",
                           "BGM2",
                           "Title_Clear",
                           "OPENURL_Gamen",
                           "Congratulation",
                           "DoorMove_Go",
                           "No_Back",
                           "Fade_Go",
                           "Fade2_Go",
                           "Book1_Go",
                           "PMove_Go",
                           "TourouHikiari_Go",
                           "TourouHikiari_Hiki_Go",
                           "Omikuzi_Go",
                           "Hikiage1_Go",
                           "Hikiage2_Go",
                           "DoorMove_Sp",
                           "Fade_Sp",
                           "Fade2_Sp",
                           "Book1_Sp",
                           "TourouHikiari_Sp",
                           "TourouHikiari_Hiki_Sp",
                           "Omikuzi_Sp",
                           "unlock",
                           "open",
                           "get",
                           "push1",
                           "push2",
                           "lastunlock",
                           "tetugousi_Oto",
                           "clearsong",
                           "book_Oto",
                           "Gi_Oto",
                           "Kusa_Oto",
                           "Kan_Oto",
                           "Kami_Oto",
                           "Ki_Oto",
                           "Zabuton_Oto",
                           "Husuma_Oto",
                           "storePageUrl",
                           "doorShortcut1",
                           "doorShortcut2"})
    expected.push_back(name);
  // Vector equality fails on a missing, extra or swapped name alike, and the failure message
  // prints both lists.
  EXPECT_EQ(fieldNames(game::MoveManager::registry()), expected);
}

TEST(NavigationRegistry, TitleManagerListsItsFieldsInDeclarationOrder) {
  const std::vector<std::string> expected = {
      "audioSource", "GAME",         "push2",      "song1",      "Scene",     "Date2",
      "Fadewall",    "NewGameCheck", "Load_Gamen", "Fadeinwall", "privacyUrl"};
  EXPECT_EQ(fieldNames(game::TitleManager::registry()), expected);
}

// The scene tests below look only at entries a list already has, so a list that is too short would
// pass there unnoticed. Pinning the sizes here closes that gap.
TEST(NavigationRegistry, PictureListsHaveTheirConstructedSizes) {
  // A plainly constructed manager with no scene loaded, so the sizes measured are those the
  // constructor gives and not what scene data may have done to them.
  const game::MoveManager m;
  // Pairs the address of each list with its expected size. The pointers refer into m, which must
  // outlive the loop.
  const std::pair<const platform::PictureList*, std::size_t> lists[] = {
      {&m.Kouryaku_Sp, 40}, {&m.DoorMove_Sp, 6},
      {&m.Fade_Sp, 14},     {&m.Fade2_Sp, 14},
      {&m.Book1_Sp, 10},    {&m.TourouHikiari_Sp, 5},
      {&m.Omikuzi_Sp, 3},   {&m.TourouHikiari_Hiki_Sp, 5},
  };
  for (const auto& [list, size] : lists) EXPECT_EQ(list->size(), size);
}

class SceneFieldsTest : public SceneTest {
 protected:
  // Every scene-assigned field of the component: what it is missing, one name per gap.
  static std::vector<std::string> unassigned(platform::Component& c) {
    using platform::FieldKind;
    // Collects every gap instead of stopping at the first, so one failing run names all the fields
    // a scene leaves out.
    std::vector<std::string> missing;
    for (const auto& field : c.classInfo().fields()) {
      // The address is that of the field inside this very component, untyped. The kind decides
      // what it may be cast to, so a wrong kind in the registry would make the casts below read
      // the wrong type.
      void* at = field.address(c);
      switch (field.kind) {
        // These five kinds share one branch because each is read as a single pointer-sized slot in
        // which null means unassigned. A kind stored in another way needs a case of its own.
        case FieldKind::Object:
        case FieldKind::Picture:
        case FieldKind::Sound:
        case FieldKind::Image:
        case FieldKind::SoundPlayer:
          if (!*static_cast<void**>(at)) missing.push_back(field.name);
          break;
        // A picture list is a container, not a pointer, so its entries are tested one by one. For
        // a 14-entry list whose last picture is absent, the name reported ends in "[13]". An empty
        // list reports nothing.
        case FieldKind::PictureList: {
          const auto& list = *static_cast<platform::PictureList*>(at);
          for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]) missing.push_back(field.name + "[" + std::to_string(i) + "]");
          break;
        }
        // Other kinds, such as numbers and text, have no null state to detect and are passed over.
        // A text field that matters needs its own check, as privacyUrl gets below.
        default:
          break;
      }
    }
    return missing;
  }
};

TEST_F(SceneFieldsTest, TheGameSceneAssignsEveryFieldOfMoveManager) {
  t.load("GameScene");
  // Comparing with an empty vector, rather than asking whether the result is empty, makes a
  // failure print the names of the unassigned fields.
  EXPECT_EQ(unassigned(mm()), std::vector<std::string>{});
}

TEST_F(SceneFieldsTest, TheTitleSceneAssignsEveryFieldOfTitleManager) {
  t.load("TitleScene");
  EXPECT_EQ(unassigned(title()), std::vector<std::string>{});
  // The walk over the fields skips text, so the address is compared on its own. It has to match
  // the title scene's content exactly.
  EXPECT_EQ(title().privacyUrl, "https://example.com/privacy");
}

}  // namespace
