#pragma once
#include "platform/scene/EngineSystem.h"

namespace railhead {

class KeyValueStore;

// Browsers may throw a page's storage away (when space runs short, or after days without a
// visit); one that grants persistent storage keeps it. The page asks once the player has
// something to lose, after the first completed level, and the player is told when the browser
// says no, with what to do instead.
class StoragePersistence final : public EngineSystem {
 public:
  explicit StoragePersistence(KeyValueStore& store) : store_(store) {}
  void endFrame(Scene& scene) override;

 private:
  KeyValueStore& store_;
  bool asked_ = false;
  bool answered_ = false;
};

}  // namespace railhead
