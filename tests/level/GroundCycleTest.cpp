/*
 * Runs the same ground checks against the driving and the TM component through their shared base,
 * GroundCycle. A table supplies each mode's name, level key and way of adding its component, and a
 * helper builds a ground with a chosen number of looks. The tests store a level, load, and then
 * step through the looks by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/OfftrackCheck.h"
#include "platform/media/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "tm/TMFloor.h"

namespace railhead {
namespace {

struct Mode {
  const char* name;
  const char* levelKey;
  // Returns the base type, so the tests need no knowledge of which component was added.
  GroundCycle& (*add)(GameObject&);
};

const Mode kModes[] = {
    {"driving", "CurrentTrackLevel", [](GameObject& o) -> GroundCycle& { return o.add<OfftrackCheck>(); }},
    {"TM", "CurrentTMLevel", [](GameObject& o) -> GroundCycle& { return o.add<TMFloor>(); }},
};

// A ground with `materials` looks named Ground0, Ground1, ... over a renderer wearing "Own".
GroundCycle& loadGround(testing::EngineFixture& fx, const Mode& mode, int materials, int currentMat = 0) {
  fx.load([&](Scene& s) {
    auto& o = s.createObject("Ground");
    o.add<MeshRenderer>().material.name = "Own";
    GroundCycle& g = mode.add(o);
    for (int i = 0; i < materials; ++i) g.groundMaterials.push_back(Material{.name = "Ground" + std::to_string(i)});
    g.currentMat = currentMat;
  });
  return *fx.scene().find("Ground")->get<GroundCycle>();
}

TEST(GroundCycle, TheStoredLevelPicksTheLookAndChangeMaterialCyclesThem) {
  struct Case {
    int level, materials, expected;
  };
  for (const Mode& m : kModes) {
    // The look is the level modulo the number of looks: 5 with 3 gives 2, and 12 with 4 gives 0. A
    // negative level wraps upwards, so -2 with 3 gives 1, where C++'s own remainder would be -2.
    for (Case c : {Case{5, 3, 2}, Case{4, 3, 1}, Case{0, 3, 0}, Case{5, 4, 1}, Case{12, 4, 0}, Case{-2, 3, 1}}) {
      SCOPED_TRACE(std::string(m.name) + ": level " + std::to_string(c.level) + " with " + std::to_string(c.materials));
      testing::EngineFixture fx;
      fx.store.setInt(m.levelKey, c.level);
      GroundCycle& ground = loadGround(fx, m, c.materials);
      auto look = [&] { return ground.get<MeshRenderer>()->material.name; };
      EXPECT_EQ(ground.currentLevel, c.level);
      EXPECT_EQ(ground.currentMat, c.expected);
      EXPECT_EQ(look(), "Ground" + std::to_string(c.expected));
      // Takes as many steps as there are looks, so the cycle ends where it began: 2, 0, 1, 2 for
      // level 5 with 3.
      for (int step = 1; step <= c.materials; ++step) {
        ground.ChangeMaterial();
        EXPECT_EQ(look(), "Ground" + std::to_string((c.expected + step) % c.materials));
      }
    }
  }
}

TEST(GroundCycle, NoLooksKeepsTheGroundsOwnAndABadIndexFromTheSceneStartsOver) {
  for (const Mode& m : kModes) {
    testing::EngineFixture fx;
    int warnings = 0;
    // Added before loading so that warnings from the load count too. The sink refers to a local
    // counter and has to be removed before that goes out of scope.
    int token = Log::addSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    GroundCycle& bare = loadGround(fx, m, 0);
    bare.ChangeMaterial();
    Log::removeSink(token);
    EXPECT_EQ(bare.get<MeshRenderer>()->material.name, "Own") << m.name;
    EXPECT_EQ(warnings, 1) << m.name;  // the scene's missing looks are told once

    // A scene may set currentMat; stepping on from a value outside the list lands on the first.
    for (int bad : {-4, 7}) {
      testing::EngineFixture again;
      GroundCycle& ground = loadGround(again, m, 3);
      // Set after loading, so the bad index is what ChangeMaterial steps from. For 7 a plain step
      // and wrap would give 8 % 3 = 2, so landing on 0 shows the range is checked.
      ground.currentMat = bad;
      ground.ChangeMaterial();
      EXPECT_EQ(ground.currentMat, 0) << m.name << " " << bad;
      EXPECT_EQ(ground.get<MeshRenderer>()->material.name, "Ground0") << m.name << " " << bad;
    }
  }
}

}  // namespace
}  // namespace railhead
