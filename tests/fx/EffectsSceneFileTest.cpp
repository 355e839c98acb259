// Scenes set the effects by the names the game gives their fields; a misspelt registration would
// only show when a scene refused to load.
#include <gtest/gtest.h>

#include "fx/MoveObjectMultiplePos.h"
#include "fx/ScaleObject.h"
#include "fx/UIShineMove.h"
#include "platform/scenefile/Action.h"
#include "platform/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class EffectsSceneFile : public ::testing::Test, public testing::EngineFixture {};

// Loads one scene text that names the fields of every effect under test, then samples a few of the
// loaded values and binds one action. The text mixes the value forms a scene may use: numbers,
// flags, vectors, ease names, a list of positions, and references given either as "." or as null.
TEST_F(EffectsSceneFile, EveryEffectReadsItsFieldsByName) {
  Scene s(engine, 0, "t");
  std::string error;
  // This has to be an assertion that ends the test: the lines below dereference the found button
  // and its components, which need not exist after a refused load. The loader's message is printed
  // on failure.
  ASSERT_TRUE(SceneFile::buildFromText(s, R"({"objects": [
    { "name": "Label", "components": [
      { "type": "Text" },
      { "type": "UITextTypeWriter", "txt": ".", "originalTxt": "Hello", "story": "" },
      { "type": "FPSDisplay", "avgFrameRate": 0, "display_Text": "." },
      { "type": "TakeScreenshot", "screenshotCount": 0 } ] },
    { "name": "Button", "components": [
      { "type": "RectTransform" },
      { "type": "ScaleObject", "originalScale": [1,1,1], "currentScale": [1,1,1], "finalScale": [1.2,1.2,1],
        "ease": "OutBack", "animationDuration": 0.5, "isMenuPlay": true },
      { "type": "RotateObject", "finalRot": [0,0,10], "ease": "InOutSine", "originalRot": [0,0,0], "currentRot": [0,0,0] },
      { "type": "MoveObject", "ease": "OutCubic", "thisTransform": ".", "finalPos": [0,120], "startPos": [0,0] },
      { "type": "MoveObjectBnF", "ease": "Linear", "thisTransform": null, "finalPos": [0,10], "startPos": [0,0],
        "currentPos": [0,0], "duration": 0.4 },
      { "type": "MoveObjectMultiplePos", "ease": "InQuad", "thisTransform": null, "positions": [[0,0],[5,5]],
        "currentTargetPos": 1, "currentPos": [0,0], "duration": 0.3 },
      { "type": "UIShineMove", "offset": 150, "duration": 0.6, "minDelay": 1, "maxDelay": 3, "ease": "InOutQuad" } ] } ]})",
                                       "t.json", error))
      << error;
  // One sample for each kind of conversion: an ease name to its enum value, a nested list to two
  // positions, and a whole number to a float.
  GameObject* button = s.find("Button");
  EXPECT_EQ(button->get<ScaleObject>()->ease, Ease::OutBack);
  EXPECT_EQ(button->get<MoveObjectMultiplePos>()->positions.size(), 2u);
  EXPECT_EQ(button->get<UIShineMove>()->maxDelay, 3.0f);

  // The showroom binds Scale with the scale to reach.
  LoadContext ctx{s, nullptr, nullptr, {}};
  // The outer array is the argument list and the inner one the single vector argument, so
  // [[2,2,2]] passes one scale. The bound action is only checked for being non-empty; it is never
  // invoked here.
  EXPECT_FALSE(bindAction(*button, "ScaleObject", "Scale", JsonValue(Json::array({Json::array({2, 2, 2})})).value(), ctx).empty())
      << ctx.error;
}

}  // namespace
}  // namespace railhead
