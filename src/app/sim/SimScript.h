#pragma once
// A simulator script (JSON):
//   { "scene": 1, "seed": 7, "fps": 60, "ads": "watch",
//     "store": { "CurrentTrackLevel": 3, "DriverName": "Ann" },
//     "steps": [ { "wait": 1.5 }, { "call": { "component": "UIManager", "method": "PauseGame" } } ] }
// "scene" is a build index or the name of a file in the scenes folder ("menu"); a step is an
// object whose first key names its kind (SimStep.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scenefile/FieldCodec.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

struct SimScript {
  struct Step {
    std::string kind;
    Json body;  // the whole step object
  };

  std::string file;
  Json scene;  // a build index or a scene name
  uint64_t seed = 1;
  int fps = 60;
  std::string ads = "watch";
  std::vector<std::pair<std::string, StoreValue>> store;
  std::vector<Step> steps;
  Json settings = Json::object();  // every top-level value, for Simulator::setting

  // Scripts are small; one past these is not a script (a device file, a mistyped path, a
  // generated monster) and is refused before it is read whole or parsed.
  static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
  static constexpr int kMaxNesting = 64;

  // Reads and checks a script; false with a message naming the file and what is wrong.
  static bool load(const std::string& path, SimScript& out, std::string& error);
  static bool parse(std::string_view text, const std::string& file, SimScript& out, std::string& error);
};

// Whether `scene` names a scene a script may start in or wait for: a build index of the game
// (0, 1, 2) or the name of a file of the scenes folder; false with the reason.
bool checkSceneValue(const Json& scene, std::string& error);

}  // namespace railhead
