#pragma once
#include <string>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/store/StoreNotice.h"

namespace railhead {

class GameObject;
class KeyValueStore;
class RectTransform;
class Text;
class TextTable;

// A thin strip near the top of every scene that tells the player what the store's notices say
// (saved data recovered or read-only, progress not being saved, a second copy of the game), in
// the player's language. It
// is its own canvas above every other one, so no scene has to make room for it, and it is
// hidden while there is nothing to say (and not built until there is).
//
// It says each notice for a while and then steps aside, and a tap on it puts it away at once:
// a notice that stays over a whole visit hides what the scenes show. A notice that goes away
// and comes back (commits refused again) is said again. While shown, the strip sits under the
// scene's top row (the widgets along the top edge: a level's read-outs, the pause button, the
// menu's cash) so that it covers none of them.
class StoreNoticeBanner final : public EngineSystem {
 public:
  StoreNoticeBanner(const KeyValueStore& store, const TextTable& texts) : store_(store), texts_(texts) {}

  // The object path of the strip and the label it shows, for tools that look at the screen.
  static constexpr const char* kObjectName = "StoreNotice";
  // How long a notice stays on screen unless tapped away, in real seconds.
  static constexpr float kShownSeconds = 15.0f;

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;
  void endFrame(Scene& scene) override;

 private:
  void build(Scene& scene);
  // Lets the notices shown now go: the strip hides until a new one comes.
  void putAway();
  // Moves the strip under the scene's top row.
  void placeUnderTopRow(Scene& scene);

  const KeyValueStore& store_;
  const TextTable& texts_;
  GameObject* root_ = nullptr;
  GameObject* strip_ = nullptr;
  RectTransform* stripRect_ = nullptr;
  Text* label_ = nullptr;
  std::vector<StoreNotice> showing_;  // the notices on screen
  std::vector<StoreNotice> said_;     // notices still standing that were shown long enough or tapped away
  std::string language_;              // the language the label is written in
  float shownFor_ = 0.0f;
};

}  // namespace railhead
