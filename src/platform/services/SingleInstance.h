#pragma once

namespace railhead {

// A service of which the game reaches one instance through T::instance() (the reward
// calendars). The instance registers itself for its lifetime; a newer one takes over, and the
// older one leaves the place empty only if it still holds it.
template <class T>
class SingleInstance {
 public:
  // Null when no instance exists.
  static T* instance() { return current_; }

 protected:
  SingleInstance() { current_ = static_cast<T*>(this); }
  ~SingleInstance() {
    if (current_ == static_cast<T*>(this)) current_ = nullptr;
  }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 private:
  static inline T* current_ = nullptr;
};

}  // namespace railhead
