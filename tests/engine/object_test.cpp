// Scene objects: an object is shown only while it and every ancestor are; its path names it from
// the root; detaching takes it out of its parent's children; and an ancestor's extent follows a
// descendant that moves, however deep, whichever extent is asked for first.
#include "engine/object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SceneObject, IsShownOnlyWhileItAndEveryAncestorAre) {
  const struct {
    bool root, parent, self, shown;
  } cases[] = {{true, true, true, true},
               {false, true, true, false},
               {true, false, true, false},
               {true, true, false, false}};
  for (const auto& c : cases) {
    engine::Object root("Canvas"), parent("View"), self("Lamp");
    root.addChild(parent);
    parent.addChild(self);
    root.setActive(c.root);
    parent.setActive(c.parent);
    self.setActive(c.self);
    EXPECT_EQ(self.isShown(), c.shown) << c.root << c.parent << c.self;
    EXPECT_EQ(self.activeSelf(), c.self);
  }
}

TEST(SceneObject, ThePathNamesItFromTheRootAndDetachingLeavesTheSiblings) {
  engine::Object root("Canvas"), a("A"), b("B"), c("C");
  root.addChild(a);
  root.addChild(b);
  b.addChild(c);
  EXPECT_EQ(c.path(), "/Canvas/B/C");
  a.detachFromParent();
  EXPECT_EQ(root.children(), std::vector<engine::Object*>{&b});
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(a.path(), "/A");
  a.detachFromParent();  // already alone: nothing happens
  EXPECT_EQ(root.children().size(), 1u);
}

TEST(SceneObject, AnAncestorsExtentFollowsADescendantThatMoves) {
  for (bool askChildFirst : {false, true}) {
    engine::Object root("Board"), child("Cell"), grandchild("Lamp");
    for (engine::Object* o : {&root, &child, &grandchild}) o->setSize(10, 10);
    root.addChild(child);
    child.addChild(grandchild);
    EXPECT_EQ(root.extent().x + root.extent().w, 5) << "before the move";
    grandchild.setLocalPosition({100, 0, 0});
    if (askChildFirst) {
      EXPECT_EQ(child.extent().x + child.extent().w, 105);
    }
    EXPECT_EQ(root.extent().x + root.extent().w, 105) << "asked the child first: " << askChildFirst;
  }
}

}  // namespace
