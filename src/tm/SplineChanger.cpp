/*
 * Keeps a junction's target spline and its four route lights in step. The green lights double as
 * the lever's memory: a toggle reads which one is lit and opens the opposite route.
 */
#include "tm/SplineChanger.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/Spline.h"
#include "tm/ChangeSplineTrack.h"

namespace railhead {

// Route 1 lights green1 and red2; any other value is treated as route 2, lighting green2 and red1.
void SplineChanger::open(int route) {
  setShown(route == 1 ? green1 : red1, true);
  setShown(route == 1 ? red2 : green2, true);
  setShown(route == 1 ? green2 : green1, false);
  setShown(route == 1 ? red1 : red2, false);
  if (changer) changer->splineToSet = route == 1 ? spline1 : spline2;
}

// Sets lights and target together, whatever the scene had them show.
void SplineChanger::onStart() { open(2); }

void SplineChanger::ToggleSpline() {
  if (green2 && green2->activeSelf())
    open(1);
  else if (green1 && green1->activeSelf())
    open(2);
}

RAILHEAD_COMPONENT(SplineChanger) {
  c.field("spline1", &SplineChanger::spline1)
      .field("spline2", &SplineChanger::spline2)
      .field("red1", &SplineChanger::red1)
      .field("red2", &SplineChanger::red2)
      .field("green1", &SplineChanger::green1)
      .field("green2", &SplineChanger::green2)
      .field("changer", &SplineChanger::changer)
      .op("ToggleSpline", &SplineChanger::ToggleSpline);
}

}  // namespace railhead
