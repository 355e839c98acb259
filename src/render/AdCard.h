#pragma once
#include "render/FontAtlas.h"
#include "render/UiBatch.h"

namespace railhead {

class Engine;

// Draws the advertising layer's house card, when one is on screen, over everything: the
// screen dimmed, the card with its title, message and countdown, and its buttons.
void drawAdCard(Engine& engine, const FontAtlas* atlas, Vec2 screen, UiBatch& out);

}  // namespace railhead
