/*
 * Checks which folder dataFolder picks from the environment and that it creates it. Each case sets
 * three variables for one pass of the loop, and their old values return at its end, so neither the
 * cases nor later tests affect each other.
 */
#include "platform/store/native/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/TempDir.h"

namespace railhead {
namespace {

// Sets or clears an environment variable for one scope, then puts back what was there.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // The pointer is kept without a copy, so the name must outlive the object, as a string literal
  // does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsTheEnvironmentAndCreatesTheFolder) {
  testing::TempDir dir;
  std::string root = dir.path().string();
  struct Case {
    std::optional<std::string> own, xdg, home;
    std::string expected;
  };
  // The game's own variable wins and is used as it stands; the others get a railhead folder below
  // them. A relative XDG path is passed over in favour of the home folder.
  const Case cases[] = {
      {root + "/own", root + "/xdg", root + "/home", root + "/own"},
      {std::nullopt, root + "/xdg", root + "/home", root + "/xdg/railhead"},
      {"", root + "/xdg", root + "/home", root + "/xdg/railhead"},  // empty means unset
      {std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/railhead"},
      {std::nullopt, "relative/xdg", root + "/home", root + "/home/.local/share/railhead"},
  };
  for (const Case& c : cases) {
    EnvOverride own("RAILHEAD_DATA_DIR", c.own), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(dataFolder(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
  }
}

}  // namespace
}  // namespace railhead
