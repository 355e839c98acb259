/*
 * Checks the layout checker by building small canvases with known faults and reading the messages
 * it returns. The cases cover broken widgets beside sound ones, widgets hidden under a full-screen
 * panel, and sizes on a dense screen. Faults are matched by widget path and a piece of the
 * wording, so a change to the checker's messages must be matched here.
 */
#include "app/sim/LayoutCheck.h"

#include <algorithm>

#include "platform/ui/Text.h"
#include "render/FontAtlas.h"
#include "support/UiFixture.h"

namespace railhead::testing {
namespace {

class LayoutCheckTest : public UiFixture {
 protected:
  // Whether one of the faults names `path` and says `what`.
  static bool says(const std::vector<std::string>& faults, const std::string& path, const std::string& what) {
    // The colon after the path keeps "Canvas/Card" from matching a fault of "Canvas/Card/Spill".
    // An empty `what` is found in any message, so it asks whether the path has a fault at all.
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.rfind(path + ":", 0) == 0 && f.find(what) != std::string::npos;
    });
  }
  // Builds on the image helper, then makes the image transparent and takes it and the words out of
  // raycasts, so the label cannot count as a picture covering a button.
  static Text& text(Scene& s, GameObject& parent, std::string name, Vec2 center, Vec2 size, std::string words, float font) {
    GameObject& o = image(s, parent, std::move(name), center, size);
    o.get<Image>()->color = Vec4(0.0f);  // a bare label
    o.get<Image>()->raycastTarget = false;
    auto& t = o.add<Text>();
    t.text = std::move(words);
    t.fontSize = font;
    t.raycastTarget = false;
    return t;
  }
  // Passed to the button helper; no test here reads it.
  Counts counts;
};

TEST_F(LayoutCheckTest, NamesEveryBrokenWidgetAndPassesSoundOnes) {
  FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.build(FontSources::findInstalled(), error)) << error;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    button(s, root, "Fine", Vec2(200, 200), counts);
    button(s, root, "Small", Vec2(600, 200), counts).gameObject().get<RectTransform>()->sizeDelta = Vec2(40, 100);
    // Centred 60 pixels from "Fine", while the buttons are 100 wide, so the two share a strip of
    // 40.
    button(s, root, "Overlapping", Vec2(260, 200), counts);
    button(s, root, "Covered", Vec2(1000, 200), counts);
    image(s, root, "Sticker", Vec2(1000, 200), Vec2(60, 60));  // a raycast picture over the button's centre
    // Reaches from 1850 to 1950, past the right edge at 1920.
    button(s, root, "OffScreen", Vec2(1900, 200), counts);
    text(s, root, "Tiny", Vec2(600, 600), Vec2(300, 60), "Fine print", 10);
    text(s, root, "Readable", Vec2(600, 800), Vec2(400, 80), "Level 1", 40);
    GameObject& card = image(s, root, "Card", Vec2(1200, 800), Vec2(200, 100));
    // At 300 wide it cannot fit the 200-wide card, wherever it is placed.
    text(s, card, "Spill", Vec2(100, -40), Vec2(300, 60), "Under the card", 30);
    button(s, root, "Horn", Vec2(1500, 200), counts);
    // Spans 200 to 260 in height, and the button 150 to 250, so they meet.
    text(s, root, "Speed", Vec2(1500, 230), Vec2(300, 60), "0 km/h", 30);  // a read-out run into a button
  });
  std::vector<std::string> faults = checkLayout(scene(), &atlas);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  SCOPED_TRACE(all);
  EXPECT_TRUE(says(faults, "Canvas/Small", "under 48"));
  EXPECT_TRUE(says(faults, "Canvas/Fine", "overlaps the target Canvas/Overlapping"));
  EXPECT_TRUE(says(faults, "Canvas/Covered", "lands on Canvas/Sticker"));
  EXPECT_TRUE(says(faults, "Canvas/OffScreen", "leaves the screen"));
  EXPECT_TRUE(says(faults, "Canvas/Tiny", "under 12"));
  EXPECT_TRUE(says(faults, "Canvas/Card/Spill", "spills out of Canvas/Card"));
  EXPECT_TRUE(says(faults, "Canvas/Speed", "meets the target Canvas/Horn"));
  // The empty text makes this fail on a fault of any kind.
  EXPECT_FALSE(says(faults, "Canvas/Readable", ""));
  // The exact count also catches extra reports, such as the overlapping pair being named once from
  // each side.
  EXPECT_EQ(faults.size(), 7u);
}

// The caption sits at the same centre as "Resume", so it would be reported as meeting that button
// if the panel did not take it out of play.
TEST_F(LayoutCheckTest, AFullScreenPanelTakesWhatIsUnderItOutOfPlay) {
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    button(s, root, "Pause", Vec2(200, 200), counts);
    text(s, root, "Caption", Vec2(960, 540), Vec2(300, 60), "Top speed +", 30);  // out of sight, not in the way
    GameObject& dim = image(s, root, "PausePanel", Vec2(960, 540), Vec2(1920, 1080));
    button(s, dim, "Resume", Vec2(960, 540), counts);
  });
  EXPECT_TRUE(checkLayout(scene(), nullptr).empty());
}

TEST_F(LayoutCheckTest, SizesAreDensityIndependent) {
  // The size check must divide by this scale: 100 / 3 is about 33, under 48, though "Fine" above
  // draws no size fault.
  feed.screenScale = 3.0f;
  setScreen(Vec2(1920, 1080));  // 640 x 360 dp: a 100-pixel button is 33 dp
  load([&](Scene& s) { button(s, canvas(s), "Button", Vec2(200, 200), counts); });
  std::vector<std::string> faults = checkLayout(scene(), nullptr);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(says(faults, "Canvas/Button", "under 48"));
}

}  // namespace
}  // namespace railhead::testing
