/*
 * Runs the banner that puts the store's notices on screen, first in a bare engine over a disk that
 * can refuse commits, then in the UI fixture with a level-like screen and real taps. Notices enter
 * through the store, from a refused commit or from addNotice, and the banner, added to the engine
 * as a system, shows them in the current scene as StoreNotice/Strip while frames run. Checks that
 * expect a new notice therefore follow at least one frame. The banner is taken out of the engine
 * before it is destroyed.
 */
#include "platform/ui/StoreNoticeBanner.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"
#include "support/UiFixture.h"

namespace railhead {
namespace {

const char* const kTexts = RAILHEAD_SOURCE_DIR "/assets/texts";

// A disk that refuses every commit while `full`.
class Disk final : public StoreBackend {
 public:
  // Held by reference: the store owns the disk once it is built, so the test can fill or free the
  // disk only through its own variable.
  explicit Disk(bool& full) : full_(full) {}
  std::map<std::string, StoreValue, std::less<>> load() override { return {}; }
  bool apply(const std::vector<Change>&, std::string& error) override {
    // The text is set on success too; the returned bool is what says whether the commit landed.
    error = "database or disk is full";
    return !full_;
  }

 private:
  bool& full_;
};

TEST(StoreNoticeBanner, ShowsWhileProgressIsNotSavedAndLeavesAQuietSceneAsItsFileMadeIt) {
  Log::setConsoleEcho(false);
  bool full = false;
  KeyValueStore store(std::make_unique<Disk>(full));
  TextTable texts(kTexts);
  StoreNoticeBanner banner(store, texts);
  Engine engine(store);
  engine.addSystem(banner);
  engine.setSceneBuilder(0, [](Scene& s, std::string&) {
    s.createObject("Menu");
    return true;
  });
  engine.loadScene(0);
  auto strip = [&] { return engine.scene()->find("StoreNotice/Strip"); };

  store.setInt("CurrentCash", 1000);
  engine.frame(1.0 / 60);
  // The one object is the builder's "Menu".
  EXPECT_EQ(engine.scene()->objects().size(), 1u);  // nothing to say: nothing added

  full = true;
  store.setInt("CurrentCash", 1500);
  engine.frame(1.0 / 60);  // this frame's commit is refused...
  engine.frame(1.0 / 60);  // ...and the next frame shows it
  ASSERT_NE(strip(), nullptr);
  EXPECT_TRUE(strip()->activeInHierarchy());
  // The pointer is kept across the language change, so the banner has to rewrite this same Text
  // and not build a new line.
  auto* line = engine.scene()->find("StoreNotice/Strip/Line")->get<Text>();
  EXPECT_NE(line->text.find("Progress is not being saved"), std::string::npos) << line->text;
  ASSERT_TRUE(texts.setLanguage("es"));  // the player's language, at once
  engine.frame(1.0 / 60);
  EXPECT_NE(line->text.find("no se guarda tu progreso"), std::string::npos) << line->text;
  ASSERT_TRUE(texts.setLanguage("en"));

  full = false;
  engine.frame(1.0 / 60);  // the pending writes land
  engine.frame(1.0 / 60);
  // The strip is switched off but stays in the scene, so strip() can still be dereferenced here.
  EXPECT_FALSE(strip()->activeInHierarchy());

  full = true;  // refused again: said again
  store.setInt("CurrentCash", 2000);
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(strip()->activeInHierarchy());
  engine.removeSystem(banner);
}

class NoticeStrip : public testing::UiFixture {
 protected:
  NoticeStrip() { engine.addSystem(banner); }
  // Members die after this body runs, so the banner is still alive when the engine lets go of it.
  ~NoticeStrip() override { engine.removeSystem(banner); }

  // A level's screen in small: a read-out along the top edge over a backdrop that takes
  // presses on the whole screen (no row, however high it reaches).
  void loadLevel() {
    load([&](Scene& s) {
      GameObject& root = canvas(s);
      auto& whole = *button(s, root, "Backdrop", Vec2(0.0f), counts).gameObject().get<RectTransform>();
      whole.anchorMin = whole.sizeDelta = Vec2(0.0f);
      whole.anchorMax = Vec2(1.0f);
      GameObject& readout = image(s, root, "Readout", Vec2(20.0f, -20.0f), Vec2(500.0f, 110.0f));
      auto& top = *readout.get<RectTransform>();
      // Anchored and pivoted at the top-left corner, the read-out lies 20 to 130 canvas units
      // below the top edge.
      top.anchorMin = top.anchorMax = top.pivot = Vec2(0.0f, 1.0f);
    });
  }
  GameObject* strip() { return scene().find("StoreNotice/Strip"); }
  Rect rectOf(const std::string& path) { return scene().find(path)->get<RectTransform>()->screenRect(); }

  TextTable texts{kTexts};
  StoreNoticeBanner banner{store, texts};
  Counts counts;
};

TEST_F(NoticeStrip, SitsUnderTheTopRowOnAPhoneHeldEitherWay) {
  store.addNotice({"store.may_clear", {}});
  for (Vec2 screen : {Vec2(390.0f, 844.0f), Vec2(844.0f, 390.0f)}) {
    setScreen(screen);
    loadLevel();
    frames(1);
    ASSERT_NE(strip(), nullptr);
    ASSERT_TRUE(strip()->activeInHierarchy());
    Rect shown = rectOf("StoreNotice/Strip"), readout = rectOf("Canvas/Readout");
    // Screen y grows upwards, so the strip's top edge must not pass the read-out's bottom edge;
    // the next check keeps the gap under 2 pixels.
    EXPECT_LE(shown.max.y, readout.min.y + 0.5f) << screen.x << "x" << screen.y << ": the strip covers the top row";
    EXPECT_GT(shown.max.y, readout.min.y - 2.0f) << "right under it";
  }
}

TEST_F(NoticeStrip, StepsAsideAfterAWhileOrATapAndComesBackOnlyForANewNotice) {
  setScreen(Vec2(844.0f, 390.0f));
  loadLevel();
  store.addNotice({"store.read_only", {}});
  frames(1);
  ASSERT_TRUE(strip()->activeInHierarchy());
  run(StoreNoticeBanner::kShownSeconds - 1.0);
  loadLevel();  // the next scene goes on with the time the notice was on screen
  ASSERT_NE(strip(), nullptr);
  EXPECT_TRUE(strip()->activeInHierarchy());
  EXPECT_FALSE(scene().find("StoreNotice/Strip/Line")->get<Text>()->text.empty());
  // About one second past the limit in total; a count that began again with the new scene would
  // stand at only two.
  run(2.0);
  EXPECT_FALSE(strip()->activeInHierarchy());
  loadLevel();  // and once said, it is not said again
  frames(1);
  // Null and not just inactive: a scene loaded with nothing left to say gets no strip at all.
  EXPECT_EQ(strip(), nullptr);

  store.addNotice({"store.damaged", {{"count", "3"}}});
  frames(1);
  ASSERT_TRUE(strip()->activeInHierarchy());
  EXPECT_EQ(scene().find("StoreNotice/Strip/Line")->get<Text>()->text,
            "Your saved data was damaged: 3 saved values were recovered (the old file is kept beside it).");
  tap(rectOf("StoreNotice/Strip").center());
  EXPECT_FALSE(strip()->activeInHierarchy());
  // The backdrop lies under the whole strip, so a tap passed on would have counted as its click.
  EXPECT_EQ(counts.clicks, 0) << "the tap that put the strip away reached the scene";
}

}  // namespace
}  // namespace railhead
