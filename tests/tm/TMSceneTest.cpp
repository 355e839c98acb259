// The shipped TM scene (assets/scenes/tm.json) on the game's own services, level by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "app/common/GameHost.h"
#include "camera/CameraPan.h"
#include "camera/PerspectivePan.h"
#include "platform/base/Callable.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/GameNumbers.h"
#include "tm/TMLevelsManager.h"
#include "tm/TMStation.h"
#include "tm/TrackChangerTM.h"
#include "tm/TrainRandomiser.h"
#include "tm/TrainSignal.h"

namespace railhead {
namespace {

// The smallest thing a finger can hit for sure, on a 1280 x 720 screen.
constexpr float kFingerPixels = 48.0f;

// Runs one game host at a time over a store that the fixture keeps. Tests call open first, since
// the other helpers use the host and the scene it creates.
class TMScene : public ::testing::Test {
 protected:
  TMScene() { Log::setConsoleEcho(false); }

  // `orthographic`: the scene's camera switched to orthographic before the scene goes live.
  void open(int level, bool orthographic = false) {
    // The old host is destroyed before the store changes and the new one is built. Assigning over
    // it would build the new host while the old one was still alive.
    host.reset();
    store.setInt("CurrentTMLevel", level);
    HostSettings settings;
    settings.assets = RAILHEAD_SOURCE_DIR "/assets";
    host = std::make_unique<GameHost>(store, settings);
    // Replaces the builder of scene 2 with one that reads the same file and then changes the
    // camera. The manager thus finds an orthographic camera in its first frame, when it picks the
    // pan controller.
    if (orthographic)
      host->engine.setSceneBuilder(2, [](Scene& s, std::string& error) {
        if (!SceneFile::build(s, RAILHEAD_SOURCE_DIR "/assets/scenes/tm.json", error)) return false;
        s.find("MainCamera")->get<Camera>()->orthographic = true;
        return true;
      });
    host->engine.loadScene(2);
    // One frame without fingers brings the requested scene in and lets its components start.
    frame({});
    ASSERT_NE(host->engine.scene(), nullptr) << "the TM scene did not load";
  }
  // The feed is built afresh each time, so a finger missing from the list counts as lifted.
  void frame(std::vector<FeedTouch> touches) {
    InputFeed feed;
    feed.touchSupported = true;
    feed.touches = std::move(touches);
    host->setInputFeed(feed);
    host->engine.frame(1.0 / 60.0);
  }
  // One frame with the finger down and one with it up, so the caller sees the state after the
  // release.
  void tap(Vec2 at) {
    frame({FeedTouch{1, at}});
    frame({});
  }
  Scene& scene() { return *host->engine.scene(); }

  // The screen rectangle that a control's tap box covers: min and max corner in pixels.
  std::pair<Vec2, Vec2> onScreen(const BoxCollider& box) {
    Camera& cam = *Camera::main(scene());
    Bounds b = box.bounds();
    // The limits start inside out, so the first corner replaces both of them.
    Vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the corner number choose min or max on each axis: corner 5 is max x, min
      // y and max z. All eight are projected because the view decides which of them end up
      // outermost on the screen.
      Vec3 p((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y, (corner & 4) ? b.max.z : b.min.z);
      Vec3 s = cam.worldToScreenPoint(p);
      lo = glm::min(lo, Vec2(s));
      hi = glm::max(hi, Vec2(s));
    }
    return {lo, hi};
  }

  KeyValueStore store;
  // Declared after the store, so it is destroyed before it.
  std::unique_ptr<GameHost> host;
};

TEST_F(TMScene, EveryLevelShowsItsLayoutAndAFingerOnAnyJunctionOrSignalSwitchesIt) {
  for (int level = 0; level < kTMLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    open(level);
    auto& manager = *scene().findOne<TMLevelsManager>();
    ASSERT_EQ(manager.levels.size(), static_cast<size_t>(kTMLevels));
    ASSERT_EQ(manager.levelStopers.size(), 14u);
    ASSERT_EQ(manager.levelTrains.size(), 14u);
    GameObject* shown = manager.levels[static_cast<size_t>(level)];
    for (GameObject* root : manager.levels) EXPECT_EQ(root->activeSelf(), root == shown) << root->path();
    EXPECT_EQ(manager.trainText->text, "Remaining Trains: " + std::to_string(manager.levelTrains[static_cast<size_t>(level)]));

    // Each control is measured and tapped where it shows at the level's opening view.
    struct Control {
      // Junctions and signals share no state flag, so each control brings a function that reads
      // its own. The loop below then treats both kinds alike.
      GameObject* object;
      Callable<bool()> state;
    };
    std::vector<Control> controls;
    for (auto* junction : scene().findAll<TrackChangerTM>())
      controls.push_back({&junction->gameObject(), [junction] { return junction->track1GuideCollider->activeSelf(); }});
    for (auto* signal : scene().findAll<TrainSignal>())
      controls.push_back({&signal->gameObject(), [signal] { return signal->isOn; }});
    // Levels 2, 6 and so on may have nothing to tap; in the others an empty list would let the
    // loop below pass without testing anything.
    if (level % 4 != 2) {
      EXPECT_FALSE(controls.empty()) << "a level with nothing to tap";
    }
    for (const Control& c : controls) {
      SCOPED_TRACE(c.object->path());
      auto* box = c.object->get<BoxCollider>();
      ASSERT_NE(box, nullptr) << "no tap box";
      // Measured just before its own tap, after the controls earlier in the list have been
      // switched. A box from (600, 300) to (660, 352) is 60 by 52 pixels, passes the 48 pixel
      // minimum and is tapped at (630, 326).
      auto [lo, hi] = onScreen(*box);
      EXPECT_GE(hi.x - lo.x, kFingerPixels);
      EXPECT_GE(hi.y - lo.y, kFingerPixels);
      Vec2 centre = (lo + hi) * 0.5f;
      EXPECT_TRUE(centre.x > 0 && centre.x < 1280 && centre.y > 0 && centre.y < 720) << "off the screen";
      // Comparing with the state before the tap avoids assuming which way a control starts out.
      bool before = c.state();
      tap(centre);
      EXPECT_NE(c.state(), before) << "a finger at " << centre.x << ", " << centre.y << " does not reach it";
    }
  }
}

// Every colour drawn under `object` (shown parts only).
void colours(const GameObject& object, std::set<std::array<float, 4>>& out) {
  // A hidden object ends the search for its whole branch, so shown children below it add nothing.
  if (!object.activeSelf()) return;
  if (auto* mesh = object.get<MeshRenderer>()) {
    const Vec4& c = mesh->material.color;
    // The set merges repeated colours and compares the four numbers exactly, so a sign and a train
    // match only if their materials hold the same values.
    out.insert({c.r, c.g, c.b, c.a});
  }
  for (const GameObject* child : object.children()) colours(*child, out);
}

TEST_F(TMScene, TheTutorialsWayHomeBringsEachTrainToTheStationWhoseSignWearsItsColour) {
  open(0);
  auto& west = *scene().find("Levels/Level0/Junctions/West/Lever")->get<TrackChangerTM>();
  auto [lo, hi] = onScreen(*west.get<BoxCollider>());
  tap((lo + hi) * 0.5f);
  // Stops here if the tap failed, as the trains would otherwise run on the wrong route and the
  // later failures would mislead.
  ASSERT_FALSE(west.track1GuideCollider->activeSelf()) << "the finger missed the west junction";

  auto inTutorial = [](auto all) {
    // Searching for the prefix at position 0 alone keeps the objects below the first level and
    // drops those of the other levels. The list comes in by value, so erasing from it is harmless
    // to the caller.
    std::erase_if(all, [](auto* c) { return c->gameObject().path().rfind("Levels/Level0/", 0) != 0; });
    return all;
  };
  std::vector<TrainRandomiser*> trains = inTutorial(scene().findAll<TrainRandomiser>(true));
  ASSERT_EQ(trains.size(), 2u);
  std::vector<TMStation*> stations = inTutorial(scene().findAll<TMStation>(true));
  std::map<TrainRandomiser*, std::set<std::array<float, 4>>> worn;
  std::map<TrainRandomiser*, TMStation*> reached;
  // At 60 frames a second this allows one minute of game time, and the loop ends early once both
  // trains are in.
  for (int f = 0; f < 60 * 60 && reached.size() < trains.size(); ++f) {
    for (TrainRandomiser* train : trains) {
      if (reached.count(train)) continue;
      // A hidden train with no recorded colours has not been seen on the track yet, so it is not
      // taken for an arrival.
      if (train->gameObject().activeSelf()) {
        // Read again in each frame while the train is shown, because a hidden train yields no
        // colours. What remains after it disappears is what it wore last.
        worn[train].clear();
        colours(train->gameObject(), worn[train]);
      } else if (!worn[train].empty()) {
        // Taken off the track: by the station nearest its engine.
        Vec3 at = train->splineFollowers[0]->transform().position();
        reached[train] = *std::min_element(stations.begin(), stations.end(), [&](TMStation* a, TMStation* b) {
          return glm::distance(a->transform().position(), at) < glm::distance(b->transform().position(), at);
        });
      }
    }
    frame({});
  }
  ASSERT_EQ(reached.size(), trains.size()) << "not every train arrived";
  // Two trains at one station would mean that the junction did not separate them.
  EXPECT_NE(reached[trains[0]], reached[trains[1]]);
  for (auto [train, station] : reached) {
    SCOPED_TRACE(train->gameObject().path() + " at " + station->gameObject().path());
    GameObject* face = scene().find(station->gameObject().path() + "/Sign/Board/Colour");
    ASSERT_NE(face, nullptr) << "the station carries no sign";
    std::set<std::array<float, 4>> sign;
    colours(*face, sign);
    // The sign must show a single colour, which makes the first element below the whole answer.
    // The train may wear several, so it is enough that the sign's colour is among them.
    ASSERT_EQ(sign.size(), 1u);
    EXPECT_TRUE(worn[train].count(*sign.begin())) << "the sign's colour is not one the train wears";
  }
}

TEST_F(TMScene, WithTheCameraSwitchedToOrthographicTheTopDownPanTakesOverTheSameMap) {
  open(0, true);
  EXPECT_TRUE(scene().find("CameraControls/Ortho")->get<CameraPan>()->enabled());
  EXPECT_FALSE(scene().find("CameraControls/Perspective")->get<PerspectivePan>()->enabled());
  auto& junction = *scene().find("Levels/Level0/Junctions/West/Lever")->get<TrackChangerTM>();
  auto [lo, hi] = onScreen(*junction.get<BoxCollider>());
  // The smaller side has to reach the finger size too, here under the orthographic projection.
  EXPECT_GE(std::min(hi.x - lo.x, hi.y - lo.y), kFingerPixels);
  tap((lo + hi) * 0.5f);
  EXPECT_FALSE(junction.track1GuideCollider->activeSelf()) << "the finger missed the junction";

  // A drag moves the map at the top-down pan's height.
  frame({FeedTouch{1, Vec2(640, 360)}});
  // The same finger number as in the frame before makes this one drag, 60 pixels to the right, and
  // not a second touch.
  frame({FeedTouch{1, Vec2(700, 360)}});
  frame({});
  EXPECT_FLOAT_EQ(Camera::main(scene())->transform().position().y, 110.0f);
}

}  // namespace
}  // namespace railhead
