// Which object a path names when siblings share a name: each step takes the first child of that
// name (child order, a scene file's order) and never looks at a later one; only at the root is
// every root of the name tried in turn. A later same-named sibling is reached by its "#id".
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class ScenePaths : public ::testing::Test, public testing::EngineFixture {};

TEST_F(ScenePaths, AStepTakesTheFirstSiblingOfItsNameAndTheRootTriesEveryRootOfIt) {
  GameObject *first = nullptr, *second = nullptr, *firstClose = nullptr, *only = nullptr, *extra = nullptr;
  load([&](Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    first = &s.createObject("Panel", &canvas);
    firstClose = &s.createObject("Close", first);
    second = &s.createObject("Panel", &canvas);
    s.createObject("Close", second);
    only = &s.createObject("Only", second);
    only->setId("only");
    GameObject& again = s.createObject("Canvas");
    extra = &s.createObject("Extra", &again);
  });
  Scene& s = scene();
  EXPECT_EQ(s.find("Canvas/Panel"), first);
  EXPECT_EQ(s.find("Canvas/Panel/Close"), firstClose);
  EXPECT_EQ(s.find("Canvas/Panel/Only"), nullptr);  // the first Panel has none; the second is not searched
  EXPECT_EQ(s.find("Canvas/Extra"), extra);          // the second root of the name
  EXPECT_EQ(second->findChild("../Panel"), first);
  EXPECT_EQ(second->findChild("../Panel/Close"), firstClose);
  EXPECT_EQ(second->findChild("./Only"), only);
  EXPECT_EQ(s.findById("only"), only);
}

}  // namespace
}  // namespace railhead
