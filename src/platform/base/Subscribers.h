#pragma once
#include <map>
#include <utility>

#include "platform/base/Callable.h"

namespace railhead {

// Callbacks that listen to one kind of event for as long as their token is held: the log's and
// the analytics service's sinks, the reward calendars' claims, the advertising layer's events.
// Every call goes over a copy of the list, so a callback may subscribe or unsubscribe while it
// runs; callbacks are called in the order they subscribed.
template <class Signature>
class Subscribers;

template <class R, class... Args>
class Subscribers<R(Args...)> {
 public:
  using Callback = Callable<R(Args...)>;

  int subscribe(Callback callback) {
    int token = reserve();
    subscribeAs(token, std::move(callback));
    return token;
  }
  // A token for a callback that subscribes later (a sink that waits for its service to start).
  int reserve() { return next_++; }
  void subscribeAs(int token, Callback callback) { callbacks_.insert_or_assign(token, std::move(callback)); }
  void unsubscribe(int token) { callbacks_.erase(token); }
  bool empty() const { return callbacks_.empty(); }

  // Hands each callback to `visit`, which calls it and keeps what it needs of the answer.
  template <class Visit>
  void each(Visit&& visit) const {
    auto copy = callbacks_;
    for (auto& entry : copy) visit(entry.second);
  }
  void raise(Args... args) const {
    each([&](const Callback& callback) { callback(args...); });
  }

 private:
  std::map<int, Callback> callbacks_;
  int next_ = 1;
};

}  // namespace railhead
