#pragma once
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

// The player asked for less motion (settings: "ReducedMotion"): effects that move, shake or
// grow show their end at once, and decorations that travel stand still. Read afresh at each
// use, so the switch applies at once.
inline bool motionReduced(const KeyValueStore& store) { return keys::ReducedMotion.read(store) == 1; }

}  // namespace railhead
