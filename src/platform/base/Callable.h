#pragma once
// A stored call, as std::function<R(A...)> but with no run-time type information: every
// std::function target carries its type's mangled name and a table of seven functions, and the
// component registry alone made hundreds of them (a tenth of the browser build). Small
// callables that copy as plain bytes (lambdas holding a pointer or a member pointer) are kept
// inside; any other is kept on the heap and copied through two functions of its own.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace railhead {

template <class Signature>
class Callable;

template <class R, class... A>
class Callable<R(A...)> {
 public:
  Callable() = default;
  Callable(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callable> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, A...>>>
  Callable(F&& f) {
    using T = std::decay_t<F>;
    if constexpr (std::is_pointer_v<std::remove_reference_t<F>>) {
      if (f == nullptr) return;  // a null function pointer is an empty call, as in std::function
    }
    if constexpr (kKeptInside<T>) {
      ::new (static_cast<void*>(buffer_)) T(std::forward<F>(f));
      invoke_ = [](void* at, A... args) -> R { return (*static_cast<T*>(at))(std::forward<A>(args)...); };
    } else {
      T* held = new T(std::forward<F>(f));
      std::memcpy(buffer_, &held, sizeof held);
      invoke_ = [](void* at, A... args) -> R { return (*heldAt<T>(at))(std::forward<A>(args)...); };
      static constexpr Manage manage = {
          [](void* to, const void* from) {
            T* copy = new T(*heldAt<T>(const_cast<void*>(from)));
            std::memcpy(to, &copy, sizeof copy);
          },
          [](void* at) { delete heldAt<T>(at); }};
      manage_ = &manage;
    }
  }

  Callable(const Callable& other) { copyFrom(other); }
  Callable(Callable&& other) noexcept { takeFrom(other); }
  Callable& operator=(const Callable& other) {
    if (this != &other) {
      Callable copy(other);
      reset();
      takeFrom(copy);
    }
    return *this;
  }
  Callable& operator=(Callable&& other) noexcept {
    if (this != &other) {
      reset();
      takeFrom(other);
    }
    return *this;
  }
  ~Callable() { reset(); }

  explicit operator bool() const { return invoke_ != nullptr; }
  R operator()(A... args) const { return invoke_(const_cast<unsigned char*>(buffer_), std::forward<A>(args)...); }

 private:
  struct Manage {
    void (*copy)(void* to, const void* from);
    void (*destroy)(void* at);
  };
  static constexpr size_t kInside = 2 * sizeof(void*);
  template <class T>
  static constexpr bool kKeptInside = sizeof(T) <= kInside && alignof(T) <= alignof(void*) &&
                                      std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
  template <class T>
  static T* heldAt(void* at) {
    T* held;
    std::memcpy(&held, at, sizeof held);
    return held;
  }

  void copyFrom(const Callable& other) {
    if (other.manage_)
      other.manage_->copy(buffer_, other.buffer_);
    else
      std::memcpy(buffer_, other.buffer_, kInside);
    invoke_ = other.invoke_;
    manage_ = other.manage_;
  }
  // Inside or on the heap, the bytes are the callable or its pointer: moving is copying them.
  void takeFrom(Callable& other) {
    std::memcpy(buffer_, other.buffer_, kInside);
    invoke_ = other.invoke_;
    manage_ = other.manage_;
    other.invoke_ = nullptr;
    other.manage_ = nullptr;
  }
  void reset() {
    if (manage_) manage_->destroy(buffer_);
    invoke_ = nullptr;
    manage_ = nullptr;
  }

  alignas(void*) unsigned char buffer_[kInside] = {};
  R (*invoke_)(void*, A...) = nullptr;
  const Manage* manage_ = nullptr;
};

}  // namespace railhead
