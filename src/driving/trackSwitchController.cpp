/*
 * Applies the choice of a junction side to the whole level at once. Creation hides the switches
 * and keeps the stored level number in cl; each tap then goes through select, which settles the
 * tutorial hint, swaps the indicator images and updates the track pieces, in that order. The piece
 * arrays count levels from 0, while the scene fields that fill them count from 1.
 */
#include "driving/trackSwitchController.h"

#include <string>

#include "driving/Instructions.h"
#include "driving/TrackChecker.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void trackSwitchController::onCreate() {
  cl = engine().store().getInt(keys::CurrentTrackLevel);
  setAllShown(switches, false);
}

void trackSwitchController::LeftTracksSelected() { select(true); }

void trackSwitchController::RightTracksSelected() { select(false); }

void trackSwitchController::select(bool left) {
  // 1. In the first level a junction tap answers the tutorial's hint and ends its slow motion.
  if (engine().store().getInt(keys::CurrentTrackLevel) == 0) {
    // Only a tap on the hinted side answers the hint; a tap on the other side leaves the hint and
    // the time scale as they are, though the branch still changes.
    if (auto* hints = scene().findOne<Instructions>()) {
      if (left && hints->left) {
        hints->HideLeft();
        engine().time().timeScale = 1.0f;
      } else if (!left && hints->right) {
        hints->HideRight();
        engine().time().timeScale = 1.0f;
      }
    }
  }
  // 2
  setShown(leftImage, left);
  setShown(rightImage, !left);
  // 3. A level without piece sets only moves the indicators.
  if (cl < 0 || cl >= kLevels) return;
  // With cl 0, a left tap chooses leftPieces[0], the scene's l1Left, and retires rightPieces[0],
  // its l1Right.
  const auto& chosen = left ? leftPieces[static_cast<size_t>(cl)] : rightPieces[static_cast<size_t>(cl)];
  const auto& retired = left ? rightPieces[static_cast<size_t>(cl)] : leftPieces[static_cast<size_t>(cl)];
  for (GameObject* piece : chosen) {
    if (!piece) continue;
    piece->setActive(true);  // runs its activation rule now, with the flag as it was
    if (auto* checker = piece->get<TrackChecker>()) checker->enabledByReverse = false;
  }
  // Retired pieces are not deactivated here: only their TrackChecker is called, and a piece
  // without one is left as it is.
  for (GameObject* piece : retired)
    if (piece)
      if (auto* checker = piece->get<TrackChecker>()) checker->SetForDisable();
}

RAILHEAD_COMPONENT(trackSwitchController) {
  c.field("switches", &trackSwitchController::switches)
      .field("leftImage", &trackSwitchController::leftImage)
      .field("rightImage", &trackSwitchController::rightImage)
      .field("cl", &trackSwitchController::cl)
      .op("LeftTracksSelected", &trackSwitchController::LeftTracksSelected)
      .op("RightTracksSelected", &trackSwitchController::RightTracksSelected);
  using Pieces = std::vector<GameObject*>;
  for (size_t i = 0; i < trackSwitchController::kLevels; ++i) {
    std::string n = std::to_string(i + 1);
    // The index is captured by value because the accessors outlive the loop variable.
    c.property<Pieces>(
        "l" + n + "Left", [i](const trackSwitchController& t) { return t.leftPieces[i]; },
        [i](trackSwitchController& t, Pieces v) { t.leftPieces[i] = std::move(v); });
    c.property<Pieces>(
        "l" + n + "Right", [i](const trackSwitchController& t) { return t.rightPieces[i]; },
        [i](trackSwitchController& t, Pieces v) { t.rightPieces[i] = std::move(v); });
  }
}

}  // namespace railhead
