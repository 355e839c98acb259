/*
 * Makes clips in slices, taking them from a queue of numbers that also index the recipes, jobs and
 * made flags. A job is created on first use and kept between slices, so makeNow can complete what
 * step began. Both end in finished, which takes the clip off the queue.
 */
#include "platform/media/sound/ClipBank.h"

#include <algorithm>
#include <utility>

namespace railhead {

ClipBank::ClipBank(std::vector<ClipRecipe> recipes)
    : recipes_(std::move(recipes)), jobs_(recipes_.size()), made_(recipes_.size(), false) {
  for (int i = 0; i < size(); ++i) queue_.push_back(i);
}

int ClipBank::find(std::string_view name) const {
  for (size_t i = 0; i < recipes_.size(); ++i)
    if (name == recipes_[i].name) return static_cast<int>(i);
  return -1;
}

void ClipBank::want(int id) {
  auto at = std::find(queue_.begin(), queue_.end(), id);
  // Only this clip jumps ahead: wanting 2 turns 0 1 2 3 into 2 0 1 3.
  if (at != queue_.end()) std::rotate(queue_.begin(), at, at + 1);
}

ClipJob& ClipBank::jobFor(int id) {
  std::optional<ClipJob>& job = jobs_[static_cast<size_t>(id)];
  if (!job) job.emplace(recipes_[static_cast<size_t>(id)].make());
  return *job;
}

void ClipBank::finished(int id) {
  made_[static_cast<size_t>(id)] = true;
  // Destroys the coroutine and the clip in its promise, so callers take() first.
  jobs_[static_cast<size_t>(id)].reset();
  auto queued = std::find(queue_.begin(), queue_.end(), id);
  if (queued != queue_.end()) queue_.erase(queued);
}

SoundClip ClipBank::makeNow(int id) {
  ClipJob& job = jobFor(id);
  while (!job.step()) {
  }
  SoundClip clip = job.take();
  finished(id);
  return clip;
}

bool ClipBank::step(int& id, SoundClip& clip) {
  if (queue_.empty()) return false;
  int next = queue_.front();
  ClipJob& job = jobFor(next);
  if (!job.step()) return false;
  id = next;
  clip = job.take();
  finished(next);
  return true;
}

}  // namespace railhead
