#include "platform/ui/RowLayout.h"

#include "platform/ui/RectTransform.h"
#include "support/UiFixture.h"

namespace railhead::testing {
namespace {

class RowLayoutTest : public UiFixture {};

// Three 130-wide buttons 110 apart; hiding one closes the gap and keeps the row centred.
TEST_F(RowLayoutTest, AHiddenChildLeavesNoGap) {
  load([&](Scene& s) {
    GameObject& row = image(s, canvas(s), "Row", Vec2(960, 540), Vec2(620, 180));
    row.add<RowLayout>().spacing = 110;
    for (const char* name : {"Settings", "Rate", "Quit"})
    {
      auto& r = *image(s, row, name, Vec2(0, 0), Vec2(130, 130)).get<RectTransform>();
      r.anchorMin = r.anchorMax = Vec2(0.5f);
    }
  });
  auto x = [&](const char* name) { return scene().find(std::string("Canvas/Row/") + name)->get<RectTransform>()->anchoredPosition.x; };
  frames(1);
  EXPECT_FLOAT_EQ(x("Settings"), -240.0f);
  EXPECT_FLOAT_EQ(x("Rate"), 0.0f);
  EXPECT_FLOAT_EQ(x("Quit"), 240.0f);
  scene().find("Canvas/Row/Rate")->setActive(false);
  scene().find("Canvas/Row/Quit")->setActive(false);
  frames(1);
  EXPECT_FLOAT_EQ(x("Settings"), 0.0f);  // alone, in the middle
}

}  // namespace
}  // namespace railhead::testing
