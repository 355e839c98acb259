#pragma once
#include "render/UiBatch.h"

namespace railhead {

// A driver's portrait, drawn from rounded shapes: head and shoulders on a coloured disc, the
// N-th of a set of skin tones, hair (short, long, a bun, a driver's cap) and shirt colours, so
// that neighbouring numbers look like different people. Fitted to the square in the middle of
// `r`, every colour multiplied by `tint`.
void drawPortrait(UiBatch& out, const ScreenRect& r, int n, Vec4 tint, const ScreenTurn& turn);

}  // namespace railhead
