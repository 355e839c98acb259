#include "fx/UITextTypeWriter.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class TypeWriters : public ::testing::Test, public testing::EngineFixture {
 protected:
  // The label is hidden at load; tests show it and count frames from then.
  void build(std::string text) {
    load([&](Scene& s) {
      auto& o = s.createObject("Caption");
      o.setActive(false);
      label = &o.add<Text>();
      label->text = "from the scene";
      o.add<UITextTypeWriter>().originalTxt = text;
    });
    caption = scene().find("Caption");
  }
  Text* label = nullptr;
  GameObject* caption = nullptr;
};

TEST_F(TypeWriters, TypesOneCharacterEveryEighthOfASecond) {
  build("abc");
  caption->setActive(true);
  EXPECT_EQ(label->text, "a");  // at once
  frames(7);                    // 0.117 s
  EXPECT_EQ(label->text, "a");
  frames(1);  // 0.133 s
  EXPECT_EQ(label->text, "ab");
  frames(8);  // each wait counts from the frame that ended the last one: 0.133 + 0.125 s
  EXPECT_EQ(label->text, "abc");
  frames(60);
  EXPECT_EQ(label->text, "abc");
}

TEST_F(TypeWriters, ShownAgainItStartsOverFromAnEmptyLabel) {
  build("abc");
  caption->setActive(true);
  frames(8);
  EXPECT_EQ(label->text, "ab");
  caption->setActive(false);
  frames(30);
  EXPECT_EQ(label->text, "ab");  // the pass ended with the object
  caption->setActive(true);
  EXPECT_EQ(label->text, "a");
  frames(16);
  EXPECT_EQ(label->text, "abc");
}

TEST_F(TypeWriters, HaltsWhilePausedAndTypesWholeLetters) {
  build("é€!");
  engine.time().timeScale = 0.0f;
  caption->setActive(true);
  EXPECT_EQ(label->text, "é");
  frames(60);
  EXPECT_EQ(label->text, "é");
  engine.time().timeScale = 1.0f;
  frames(8);
  EXPECT_EQ(label->text, "é€");
}

TEST_F(TypeWriters, AnEmptyTextClearsTheLabel) {
  build("");
  caption->setActive(true);
  EXPECT_EQ(label->text, "");
  frames(2);
  EXPECT_EQ(scene().routines().count(), 0u);
}

}  // namespace
}  // namespace railhead
