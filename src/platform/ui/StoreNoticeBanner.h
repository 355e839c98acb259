#pragma once
#include <string>

#include "platform/scene/EngineSystem.h"

namespace railhead {

class GameObject;
class KeyValueStore;
class Text;

// A thin strip along the top of every scene that tells the player what the store's notices say
// (saved data recovered or read-only, progress not being saved, a second copy of the game). It
// is its own canvas above every other one and takes no presses, so no scene has to make room for
// it, and it is hidden while there is nothing to say (and not built until there is).
class StoreNoticeBanner final : public EngineSystem {
 public:
  explicit StoreNoticeBanner(const KeyValueStore& store) : store_(store) {}

  // The object path of the strip and the label it shows, for tools that look at the screen.
  static constexpr const char* kObjectName = "StoreNotice";

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;
  void endFrame(Scene& scene) override;

 private:
  void build(Scene& scene);
  const KeyValueStore& store_;
  GameObject* strip_ = nullptr;
  Text* label_ = nullptr;
  std::string shown_;
};

}  // namespace railhead
