/*
 * Runs timed coroutines against the scheduler's clock. A started routine runs at once to its first
 * wait, which stores its clock and wake time in the routine's state; the frame pass then resumes
 * those due. Ending a routine empties its handle, and the list entry is erased separately.
 */
#include "platform/scene/Routine.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace railhead {

namespace {
// The scheduler that owns a routine is reached through its state; the state learns it here.
thread_local RoutineScheduler* gRunning = nullptr;
}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept {
  // With seconds(0.5) at scaled time 10.0, wakeAt becomes 10.5.
  RoutineState* s = h.promise().state;
  if (!s || !gRunning) return;
  const Time& t = gRunning->time();
  s->clock = clock;
  s->waitFrame = t.frameCount;
  s->wakeAt = clock == WaitClock::Scaled ? t.time + amount
            : clock == WaitClock::Real   ? t.unscaledTime + amount
                                         : 0.0;
}

void RoutineScheduler::start(Component& owner, Routine routine) {
  auto state = std::make_unique<RoutineState>();
  state->handle = routine.release();
  state->owner = &owner;
  state->handle.promise().state = state.get();
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  run(s);
}

void RoutineScheduler::run(RoutineState& s) {
  // A step may start another routine, so the outer scheduler is put back for the rest of that
  // step.
  RoutineScheduler* outer = gRunning;
  gRunning = this;
  s.running = true;
  s.handle.resume();
  s.running = false;
  gRunning = outer;
  if (s.cancelled || s.handle.done()) destroy(s);
}

void RoutineScheduler::destroy(RoutineState& s) {
  if (!s.handle) return;
  if (s.running) {
    // Ended from inside its own step (it deactivated its own object): finish the step, then go.
    s.cancelled = true;
    return;
  }
  s.handle.destroy();
  s.handle = {};
}

void RoutineScheduler::resumeDue() {
  resuming_ = true;
  // Routines started during the pass land beyond n; they have already run to their first wait.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& s = *routines_[i];
    // A wait begun in frame 7 can end in frame 8 at the earliest.
    if (!s.handle || s.running || s.waitFrame >= time_.frameCount) continue;
    constexpr double eps = 1e-6;
    bool due = s.clock == WaitClock::Frame    ? true
             : s.clock == WaitClock::Scaled   ? time_.time + eps >= s.wakeAt
                                              : time_.unscaledTime + eps >= s.wakeAt;
    if (due) run(s);
  }
  resuming_ = false;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->handle; }),
                  routines_.end());
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
  for (auto& s : routines_)
    if (s->owner == &owner) destroy(*s);
  // Erasing during a pass would shift entries under its index, so resumeDue erases them when it
  // ends.
  if (!resuming_)
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& s) { return !s->handle && !s->running; }),
                    routines_.end());
}

void RoutineScheduler::clear() {
  for (auto& s : routines_) {
    s->running = false;
    destroy(*s);
  }
  routines_.clear();
}

size_t RoutineScheduler::count() const {
  return std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return s->handle && !s->cancelled; });
}

}  // namespace railhead
