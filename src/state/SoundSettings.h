#pragma once
// The player's sound settings: the switches (Music, Sound; 0 is off) and the volumes beside them
// (MusicVolume, SoundVolume; 0 to 100). A volume at 0 turns its switch off and one above 0 turns
// it on, so whatever reads only the switches hears the same as before there were volumes.

namespace railhead {

class Engine;
struct SavedKey;

// Hands the stored volumes to the engine's audio system (none: nothing to do).
void applyVolumes(Engine& engine);
// Stores `value` (clamped to 0..100) as `volume` with its switch, and applies it. Returns what
// was stored.
int setVolume(Engine& engine, const SavedKey& volume, int value);
// The switch that goes with a volume key.
const SavedKey& switchOf(const SavedKey& volume);

}  // namespace railhead
