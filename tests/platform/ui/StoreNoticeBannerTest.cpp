/*
 * Runs a store whose disk can be told to refuse writes and checks that the notice strip follows it
 * from frame to frame. A single flag in the test decides whether each commit succeeds. The
 * engine's frame both commits the store and updates the banner, so a change on the disk shows up
 * one frame after the commit that met it.
 */
#include "platform/ui/StoreNoticeBanner.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

// A disk that refuses every commit while `full`.
class Disk final : public StoreBackend {
 public:
  explicit Disk(bool& full) : full_(full) {}
  std::map<std::string, StoreValue, std::less<>> load() override { return {}; }
  bool apply(const std::vector<Change>&, std::string& error) override {
    error = "database or disk is full";
    return !full_;
  }

 private:
  // A reference, so the test can still change the outcome after the store has taken ownership of
  // the disk. The flag must outlive the store.
  bool& full_;
};

TEST(StoreNoticeBanner, ShowsWhileProgressIsNotSavedAndLeavesAQuietSceneAsItsFileMadeIt) {
  Log::setConsoleEcho(false);
  bool full = false;
  KeyValueStore store(std::make_unique<Disk>(full));
  StoreNoticeBanner banner(store);
  Engine engine(store);
  engine.addSystem(banner);
  engine.setSceneBuilder(0, [](Scene& s, std::string&) {
    s.createObject("Menu");
    return true;
  });
  engine.loadScene(0);
  // Looked up afresh on each call, because the strip is not in the scene until a commit has been
  // refused.
  auto strip = [&] { return engine.scene()->find("StoreNotice/Strip"); };

  store.setInt("CurrentCash", 1000);
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.scene()->objects().size(), 1u);  // nothing to say: nothing added

  full = true;
  store.setInt("CurrentCash", 1500);
  engine.frame(1.0 / 60);  // this frame's commit is refused...
  engine.frame(1.0 / 60);  // ...and the next frame shows it
  ASSERT_NE(strip(), nullptr);
  EXPECT_TRUE(strip()->activeInHierarchy());
  auto* line = engine.scene()->find("StoreNotice/Strip/Line")->get<Text>();
  EXPECT_NE(line->text.find("Progress is not being saved"), std::string::npos) << line->text;

  full = false;
  engine.frame(1.0 / 60);  // the pending writes land
  engine.frame(1.0 / 60);
  EXPECT_FALSE(strip()->activeInHierarchy());
  engine.removeSystem(banner);
}

}  // namespace
}  // namespace railhead
