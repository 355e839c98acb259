#pragma once
#include <string_view>

#include "render/FontAtlas.h"
#include "render/UiBatch.h"

namespace railhead {

// Draws the picture an Image names, fitted to `r` and tinted by `colour`:
//   an icon name of the icon table ("lock", "star", "horn", ...): that symbol;
//   "circle": a disc;
//   "switched_on" / "switched_off": a setting's switch, a pill with its knob at the right on a
//   green track / at the left on a grey one (`colour` gives only its opacity);
//   "avatar<N>": the N-th driver's portrait (Portraits.h);
//   "logo<N>": a company badge (the N-th emblem on a rounded square);
//   "loco<N>": a locomotive card (a train on the N-th colour);
//   "level<N>": level N's preview (driving levels from 0, TM levels from 12: LevelPictures.h).
// False for a name that is none of these (the caller draws the plain rectangle); such a name
// is logged once.
bool drawPicture(UiBatch& out, const FontAtlas* atlas, std::string_view name, const ScreenRect& r, Vec4 colour,
                 float cornerRadius, const ScreenTurn& turn);

}  // namespace railhead
