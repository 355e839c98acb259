/*
 * Pins down the order in which the engine calls component callbacks as scenes load, objects are
 * switched on and off, and frames run. Probe components append a line to one shared log at each
 * callback, and the tests compare that log with the exact sequence expected. A load normally runs
 * one frame as well, so its log already holds start and update calls unless the test asks for no
 * frame or clears the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Shared by all probes and tests; it is emptied before each test, and again within a test to look
// at one phase alone.
std::vector<std::string> gCalls;

struct Probe final : Component {
  std::string label;
  void onCreate() override { gCalls.push_back(label + ".create"); }
  void onEnable() override { gCalls.push_back(label + ".enable"); }
  void onDisable() override { gCalls.push_back(label + ".disable"); }
  void onStart() override { gCalls.push_back(label + ".start"); }
  void update() override { gCalls.push_back(label + ".update"); }
  void lateUpdate() override { gCalls.push_back(label + ".late"); }
};

// The label is set after the component is added, which works because creation callbacks during a
// load wait until the scene is built.
Probe& probe(GameObject& o, std::string label) {
  auto& p = o.add<Probe>();
  p.label = std::move(label);
  return p;
}

class Lifecycle : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override { gCalls.clear(); }
};

TEST_F(Lifecycle, SceneLoadCreatesAndEnablesInFileOrderBeforeAnyStart) {
  load([](Scene& s) {
    auto& a = s.createObject("A");
    probe(a, "a");
    auto& child = s.createObject("B", &a);
    probe(child, "b");
    auto& hidden = s.createObject("Hidden");
    hidden.setActive(false);
    probe(hidden, "h");
    probe(s.createObject("C"), "c");
  });
  // Create and enable come as a pair for each object, parent before child, and all pairs precede
  // the first start. The hidden object leaves no entry at all.
  std::vector<std::string> expected = {"a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable",
                                       "a.start",  "b.start",  "c.start",  "a.update", "b.update", "c.update",
                                       "a.late",   "b.late",   "c.late"};
  EXPECT_EQ(gCalls, expected);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivationAndStartsBeforeItsNextFrame) {
  load([](Scene& s) {
    auto& h = s.createObject("Hidden");
    h.setActive(false);
    probe(h, "h");
  });
  EXPECT_TRUE(gCalls.empty());
  // Activation runs create and enable at once, within the call, but start waits for the next
  // frame.
  scene().find("Hidden")->setActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.create", "h.enable"}));
  frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.create", "h.enable", "h.start", "h.update", "h.late"}));
  gCalls.clear();
  scene().find("Hidden")->setActive(false);
  scene().find("Hidden")->setActive(true);
  // on create and on start run once only
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.disable", "h.enable"}));
}

struct PhysicsProbe final : Component {
  void onStart() override { gCalls.push_back("start"); }
  void fixedUpdate() override { gCalls.push_back("fixed"); }
};

// A slow first frame holds physics steps; a level that places its train on start must do so
// before the train meets physics.
TEST_F(Lifecycle, WhatBecameLiveStartsBeforeTheFramesPhysicsSteps) {
  // The false keeps the load from running a frame, so the slow frame below is the scene's first.
  load([](Scene& s) { s.createObject("Body").add<PhysicsProbe>(); }, false);
  // At 0.02 s a step, 0.05 s holds two physics steps and leaves 0.01 s over for the next frame.
  engine.frame(0.05);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"start", "fixed", "fixed"}));
  gCalls.clear();
  scene().createObject("Late").add<PhysicsProbe>();
  engine.frame(0.02);
  // The 0.02 s plus the 0.01 s left over make a single step. The two fixed entries are one from
  // each body, and the start belongs to the new one.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"start", "fixed", "fixed"}));
}

// A frame that comes very late (a stall, a debugger) runs at most ten physics steps and drops
// the rest of its backlog, instead of spiralling into ever longer frames.
TEST_F(Lifecycle, ALateFrameCatchesUpAtMostTenPhysicsStepsAndForgetsTheRest) {
  load([](Scene& s) { s.createObject("Body").add<PhysicsProbe>(); });
  gCalls.clear();
  // A whole second would hold about 50 steps. The short frame afterwards must run exactly one,
  // which shows that the other 40 were dropped and not saved up.
  engine.frame(1.0);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "fixed"), 10);
  gCalls.clear();
  engine.frame(0.02);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed"}));
}

TEST_F(Lifecycle, SubtreeActivationFollowsAncestors) {
  load([](Scene& s) {
    auto& root = s.createObject("Root");
    auto& mid = s.createObject("Mid", &root);
    auto& leaf = s.createObject("Leaf", &mid);
    leaf.setActive(false);
    probe(mid, "mid");
    probe(leaf, "leaf");
  });
  gCalls.clear();
  GameObject* root = scene().find("Root");
  GameObject* leaf = scene().find("Root/Mid/Leaf");
  ASSERT_TRUE(root && leaf);
  root->setActive(false);
  // The leaf was inactive itself and so never enabled, which is why it gets no disable here.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"mid.disable"}));
  leaf->setActive(true);  // its ancestor is still off: nothing runs yet
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_EQ(gCalls.size(), 1u);
  root->setActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // The leaf's first creation happens only now, once its whole chain of ancestors is active, and
  // after its parent is enabled again.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"mid.disable", "mid.enable", "leaf.create", "leaf.enable"}));
}

TEST_F(Lifecycle, FindOneSeesOnlyObjectsActiveInTheScene) {
  load([](Scene& s) {
    auto& a = s.createObject("A");
    a.setActive(false);
    probe(a, "a");
    s.createObject("B", &a);
  });
  EXPECT_EQ(scene().findOne<Probe>(), nullptr);
  // Passing true widens the search to objects that are inactive in the scene.
  EXPECT_NE(scene().findOne<Probe>(true), nullptr);
  scene().find("A")->setActive(true);
  EXPECT_NE(scene().findOne<Probe>(), nullptr);
  EXPECT_EQ(scene().find("A/B")->path(), "A/B");
}

// Looks up the one Probe of the scene when it is created.
struct Seeker final : Component {
  Probe* found = nullptr;
  void onCreate() override { found = scene().findOne<Probe>(); }
};

TEST_F(Lifecycle, OnCreateFindsObjectsOfLaterRootsButNotHiddenOnes) {
  load([](Scene& s) {
    s.createObject("Early").add<Seeker>();
    probe(s.createObject("Later"), "later");
  });
  // The earlier root is created first, so it finds a probe whose own create has not run yet: what
  // counts is that the object is active.
  EXPECT_EQ(scene().find("Early")->get<Seeker>()->found, scene().find("Later")->get<Probe>());
  load([](Scene& s) {
    s.createObject("Early").add<Seeker>();
    auto& hidden = s.createObject("Hidden");
    hidden.setActive(false);
    probe(hidden, "hidden");
  });
  EXPECT_EQ(scene().find("Early")->get<Seeker>()->found, nullptr);
}

TEST_F(Lifecycle, DisabledComponentGetsCreateButNoEnableUntilSwitchedOn) {
  load([](Scene& s) { probe(s.createObject("A"), "a").setEnabled(false); });
  // The load's frame has already run, so a disabled component gets neither start nor update,
  // though its object is active.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.create"}));
  scene().findOne<Probe>(true)->setEnabled(true);
  frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
}

}  // namespace
}  // namespace railhead
