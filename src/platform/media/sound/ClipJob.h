#pragma once
// A clip being made a slice at a time, so that making the game's sounds never holds up a frame:
// a recipe is a coroutine that suspends with `co_await ClipJob::Slice{}` wherever its work may
// be cut, and `co_return`s the finished clip.
#include <exception>
#include <utility>

#include "platform/media/sound/SoundClip.h"
#include "platform/scene/Coroutine.h"

namespace railhead {

class ClipJob {
 public:
  struct promise_type {
    SoundClip clip;
    ClipJob get_return_object() { return ClipJob(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_value(SoundClip made) { clip = std::move(made); }
    void unhandled_exception() { std::terminate(); }
  };
  using Slice = coro::suspend_always;

  ClipJob(ClipJob&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ClipJob& operator=(ClipJob&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~ClipJob() {
    if (handle_) handle_.destroy();
  }

  // Does the next slice of the work; true once the clip is made.
  bool step() {
    if (!handle_.done()) handle_.resume();
    return handle_.done();
  }
  bool done() const { return handle_.done(); }
  // The made clip (once, after step() said true).
  SoundClip take() { return std::move(handle_.promise().clip); }

 private:
  explicit ClipJob(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
  coro::coroutine_handle<promise_type> handle_;
};

// A clip quick enough to make in one slice.
template <SoundClip (*Make)()>
ClipJob inOneSlice() {
  co_return Make();
}

// How a clip is made, by the name that scene files give it.
struct ClipRecipe {
  const char* name;
  ClipJob (*make)();
};

}  // namespace railhead
