#pragma once
// The scene file that the loading benchmarks and the comparison with a bare parser share.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"

namespace railhead::bench {

struct Sleeper final : Component {
  int level = 0;
  float speed = 0.0f;
  std::string caption;
  GameObject* next = nullptr;
};

RAILHEAD_COMPONENT(Sleeper) {
  c.field("level", &Sleeper::level)
      .field("speed", &Sleeper::speed)
      .field("caption", &Sleeper::caption)
      .field("next", &Sleeper::next);
}

// count objects in groups of ten, a root with an id and nine pieces: names, transforms, a tag,
// one component with a number, a float, a text and a reference to a sibling or the next group.
inline std::string sceneOf(int count) {
  std::string text = "{\"objects\": [";
  for (int g = 0; g < count / 10; ++g) {
    text += (g ? ",\n" : "\n") + std::string("{\"name\": \"Group") + std::to_string(g) + "\", \"id\": \"g" +
            std::to_string(g) + "\", \"position\": [1, 2, 3], \"children\": [";
    for (int i = 0; i < 9; ++i) {
      // The last piece of a group leads on to the next group, by id.
      std::string next = i < 8 ? "\"../Piece" + std::to_string(i + 1) + "\"" : "\"#g" + std::to_string((g + 1) % (count / 10)) + "\"";
      text += (i ? ", " : "") + std::string("{\"name\": \"Piece") + std::to_string(i) +
              "\", \"tag\": \"Track\", \"position\": [" + std::to_string(i) +
              ", 0, 0.5], \"rotation\": [0, 90, 0], \"components\": [{\"type\": \"Sleeper\", \"level\": " +
              std::to_string(i) + ", \"speed\": 1.5, \"caption\": \"piece\", \"next\": " + next + "}]}";
    }
    text += "]}";
  }
  return text + "]}";
}

}  // namespace railhead::bench
