#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class ChangeSplineTrack;
class Spline;

// A two-way lever over one junction trigger, bound to a button: it chooses which of two
// splines the junction sends trains onto, and shows it with the routes' lights.
class SplineChanger final : public Component {
 public:
  Spline* spline1 = nullptr;
  Spline* spline2 = nullptr;
  GameObject* red1 = nullptr;
  GameObject* red2 = nullptr;
  GameObject* green1 = nullptr;
  GameObject* green2 = nullptr;
  ChangeSplineTrack* changer = nullptr;

  void ToggleSpline();

  void onStart() override;

 private:
  void open(int route);
};

}  // namespace railhead
