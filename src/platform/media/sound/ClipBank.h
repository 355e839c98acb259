#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/media/sound/ClipJob.h"

namespace railhead {

// The game's clips, made only as they are needed or when a frame has time to spare, so that
// making them (most of it the music) never delays the first picture. It knows every clip's
// name from the start; the clips asked for go to the front of the queue.
class ClipBank {
 public:
  explicit ClipBank(std::vector<ClipRecipe> recipes);

  int size() const { return static_cast<int>(recipes_.size()); }
  // The clip's number, or -1 when there is none of that name.
  int find(std::string_view name) const;
  const char* name(int id) const { return recipes_[static_cast<size_t>(id)].name; }
  bool made(int id) const { return made_[static_cast<size_t>(id)]; }
  bool allMade() const { return queue_.empty(); }

  // Puts a clip that is not made yet first in the queue.
  void want(int id);
  // Makes a clip at once, however long that takes (a sound that must be heard now), or
  // finishes it if it was begun. Only for a clip not made yet.
  SoundClip makeNow(int id);
  // One slice of work on the first clip in the queue; true, with the clip and its number, when
  // that slice finished it.
  bool step(int& id, SoundClip& clip);

 private:
  ClipJob& jobFor(int id);
  void finished(int id);

  std::vector<ClipRecipe> recipes_;
  std::vector<std::optional<ClipJob>> jobs_;  // begun, not yet finished
  std::vector<bool> made_;
  std::vector<int> queue_;  // the clips still to make, the next first
};

}  // namespace railhead
