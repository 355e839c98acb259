#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rail/RailConsist.h"
#include "platform/base/Log.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

// One straight track from z -300 to 2000 and a train of three wagons at z 50.
class Coupling : public ::testing::Test, public testing::RailScene {
 protected:
  void build(float couplingDistance = kGap) {
    load([=](Scene& s) {
      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      auto& loco = addTrain(s, {0, 0, 50}, 3);
      for (RailWagon* w : loco.wagons) w->couplingDistance = couplingDistance;
    });
  }
  float z(int wagonNumber) { return positionOf("Train/Wagon" + std::to_string(wagonNumber)).z; }
  float locoZ() { return positionOf("Train/Loco").z; }
};

TEST_F(Coupling, DecouplingReleasesThatWagonAndAllBehindItStillCoupledToEachOther) {
  for (int index : {0, 1}) {
    build();
    driveUntilZ(150);
    float speed = loco().currentSpeed();
    ASSERT_GT(speed, 20.0f);
    loco().decouple(index);
    EXPECT_EQ(loco().wagons.size(), static_cast<size_t>(index));

    RailConsist* released = wagon(3).consist();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(&released->lead(), &wagon(index + 1));
    EXPECT_EQ(wagon(1).consist(), index == 0 ? released : loco().consist());

    run(30);  // the locomotive drives on; the released wagons roll to a stop
    EXPECT_EQ(released->speed(), 0.0f);
    float stoppedAt = z(3);
    run(1);
    EXPECT_EQ(z(3), stoppedAt);
    EXPECT_GT(locoZ() - z(index + 1), 200.0f);
    for (int n = index + 2; n <= 3; ++n) EXPECT_NEAR(z(n - 1) - z(n), kGap, 1e-3f) << "index " << index;
    if (index == 1) {
      EXPECT_NEAR(locoZ() - z(1), kGap, 1e-3f);
    }
  }
}

TEST_F(Coupling, DecouplingAnIndexOutsideTheListIsLoggedAndReleasesNothing) {
  build();
  std::vector<std::string> warnings;
  int sink = Log::addSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  for (int index : {-1, 3, 7}) loco().decouple(index);
  Log::removeSink(sink);
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[1].find("decouple(3)"), std::string::npos);
  EXPECT_EQ(loco().wagons.size(), 3u);
  EXPECT_EQ(wagon(3).consist(), loco().consist());
}

TEST_F(Coupling, WagonsStandingApartAreAppendedAndConnectedBehindTheLocomotive) {
  // The coupling task of a level: the wagons are released at the start and moved 30 m further
  // back; the player reverses to them and they are coupled at the distances measured when the
  // scene first coupled them.
  build(0.0f);
  EXPECT_NEAR(wagon(1).couplingDistance, kGap, 1e-3f);
  loco().decouple(0);
  for (int n = 1; n <= 3; ++n) scene().find("Train/Wagon" + std::to_string(n))->transform().localPosition.z -= 30;
  float waitingAt = z(1);
  run(1);
  EXPECT_EQ(z(1), waitingAt);

  driveUntilZ(20, -1);
  loco().appendWagons({&wagon(1), &wagon(2), &wagon(3)});
  EXPECT_NE(wagon(1).consist(), loco().consist());  // listed, not yet coupled
  loco().connectWagons();
  EXPECT_EQ(wagon(3).consist(), loco().consist());
  EXPECT_NEAR(locoZ() - z(1), kGap, 1e-3f);

  driveUntilZ(300);
  EXPECT_FALSE(wagon(3).derailed());
  EXPECT_NEAR(locoZ() - z(1), kGap, 1e-3f);
  EXPECT_NEAR(z(1) - z(2), kGap, 1e-3f);
  EXPECT_NEAR(z(2) - z(3), kGap, 1e-3f);
}

}  // namespace
}  // namespace railhead
