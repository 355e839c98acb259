#pragma once
#include <functional>
#include <map>
#include <utility>

namespace railhead {

// Callbacks that listen to one kind of event for as long as their token is held. Raising
// calls a copy of the list, so a listener may subscribe or unsubscribe while it runs.
template <class... Args>
class Subscribers {
 public:
  using Callback = std::function<void(Args...)>;

  int subscribe(Callback callback) {
    int token = next_++;
    callbacks_.emplace(token, std::move(callback));
    return token;
  }
  void unsubscribe(int token) { callbacks_.erase(token); }
  bool empty() const { return callbacks_.empty(); }

  void raise(Args... args) const {
    auto copy = callbacks_;
    for (auto& [token, callback] : copy) callback(args...);
  }

 private:
  std::map<int, Callback> callbacks_;
  int next_ = 1;
};

}  // namespace railhead
