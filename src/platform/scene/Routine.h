#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Coroutine.h"

namespace railhead {

class Component;
struct Time;
struct RoutineState;

// A timed routine: a coroutine that a component starts with start(...) and that waits with
// co_await seconds(x), realSeconds(x) or nextFrame(). It runs at once up to its first wait,
// resumes in the frame's routine phase, and ends when it returns, when its object is deactivated
// or when its scene goes. A routine ended mid-wait never resumes.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitClock { Scaled, Real, Frame };

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  WaitClock clock = WaitClock::Frame;
  double wakeAt = 0.0;
  uint64_t waitFrame = 0;
  bool running = false;
  bool cancelled = false;
};

// The awaitable behind seconds(), realSeconds() and nextFrame().
struct Wait {
  WaitClock clock;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline Wait seconds(double s) { return {WaitClock::Scaled, s}; }
inline Wait realSeconds(double s) { return {WaitClock::Real, s}; }
inline Wait nextFrame() { return {WaitClock::Frame, 0.0}; }

// Owns the routines of one scene and resumes them against the clock.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler() { clear(); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  void start(Component& owner, Routine routine);
  // Resumes every routine whose wait ended before or in this frame (never one that began
  // waiting in this same frame).
  void resumeDue();
  void stopOwnedBy(const Component& owner);
  void clear();
  size_t count() const;
  const Time& time() const { return time_; }

 private:
  void run(RoutineState& s);
  void destroy(RoutineState& s);
  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  bool resuming_ = false;
};

}  // namespace railhead
