/*
 * Feeds key states to the engine and looks in a temporary data folder for the numbered pictures
 * that result.
 */
#include "fx/TakeScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

// Held in a base class listed before the engine fixture, so the input is constructed before the
// engine that refers to it and destroyed after it.
struct InputHolder {
  Input input;
};

class Screenshots : public ::testing::Test, public InputHolder, public testing::EngineFixture {
 protected:
  void SetUp() override {
    // The variable is process-wide, so TearDown removes it again to keep later tests from using
    // this folder.
    setenv("RAILHEAD_DATA_DIR", data.path().c_str(), 1);
    engine.addSystem(input);
    load([this](Scene& s) { shooter = &s.createObject("Shooter").add<TakeScreenshot>(); });
  }
  void TearDown() override { unsetenv("RAILHEAD_DATA_DIR"); }
  void pressF9() {
    InputFeed down;
    down.keysDown = {"f9"};
    input.setFeed(down);
    frames(1);
    // The empty feed releases the key for a frame; without it a second call would look like the
    // key still being held.
    input.setFeed({});
    frames(1);
  }
  bool taken(const std::string& name) const { return std::filesystem::exists(data.path() / "screenshots" / name); }

  testing::TempDir data;
  TakeScreenshot* shooter = nullptr;
};

TEST_F(Screenshots, F9SavesUnderTheNextFreeNumber) {
  std::filesystem::create_directories(data.path() / "screenshots");
  for (const char* name : {"screenshot1.png", "screenshot2.png"})
    std::ofstream(data.path() / "screenshots" / name) << "taken earlier";

  pressF9();
  EXPECT_TRUE(taken("screenshot3.png"));
  EXPECT_EQ(shooter->screenshotCount, 3);
  pressF9();
  EXPECT_TRUE(taken("screenshot4.png"));
  // "taken earlier" is 13 bytes long, so an unchanged size shows the old file was not overwritten.
  EXPECT_EQ(std::filesystem::file_size(data.path() / "screenshots" / "screenshot1.png"), 13u);  // left alone
}

TEST_F(Screenshots, HoldingTheKeyTakesOnePicture) {
  InputFeed down;
  down.keysDown = {"f9"};
  input.setFeed(down);
  frames(10);
  EXPECT_TRUE(taken("screenshot1.png"));
  EXPECT_FALSE(taken("screenshot2.png"));
}

}  // namespace
}  // namespace railhead
