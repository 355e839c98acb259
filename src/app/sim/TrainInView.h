#pragma once
// The driving screen's first duty: the player's locomotive and the track ahead of it stay in
// sight. A target in play or a shown text (a hint, a card over the world) that meets the
// locomotive's rectangle on the screen (its body box seen through the main camera), or any point
// of the rail's centre line over the stretch ahead of it (the route as the junctions are set),
// is a fault. A scene without a player's locomotive or a
// main camera, or one under a panel that dims the whole screen, has nothing to check.
#include <string>
#include <vector>

#include "app/sim/LayoutCheck.h"

namespace railhead {

class Scene;

// Every shown, non-empty text and the box it is written in.
std::vector<PlacedTarget> textsShown(const Scene& scene);

std::vector<std::string> checkTrainInView(Scene& scene, const std::vector<PlacedTarget>& targets,
                                          float metresAhead = 150.0f);

}  // namespace railhead
