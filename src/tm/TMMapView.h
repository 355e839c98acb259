#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Camera;

// The opening view of a TM level, on the level's root: when the level is shown it places the
// map camera so that every junction, lever, signal and station of the level is on screen, in
// whatever shape the screen has (a phone held either way up), and fits the perspective pan's
// reach to the map. The view the map was laid out for is kept when it shows every control;
// otherwise, and under a wider field of view than the map was laid out for, the controls are
// centred between the read-outs and the camera stands back just far enough to show them all.
class TMMapView final : public Component {
 public:
  // The field of view the map was laid out for (the scene camera's own).
  float designFieldOfView = 60.0f;
  // Metres the camera may be panned beyond the outermost control.
  float panMargin = 30.0f;

  void onStart() override;

  // Where the camera goes so that every point is inside the view, the strips of the screen
  // that the level's buttons and read-outs cover left clear. `scenePosition` is where the
  // scene put it; the camera's rotation and field of view are kept.
  static Vec3 framedPosition(const Camera& cam, Vec3 scenePosition, float designFieldOfView,
                             const std::vector<Vec3>& points);

 private:
  std::vector<Vec3> controlPoints() const;
};

}  // namespace railhead
