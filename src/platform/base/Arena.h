#pragma once
// Memory handed out in order from blocks of a pool and given back all at once when the arena
// goes. For the many small records that live exactly as long as one owner: the values of a
// parsed scene file, the objects and components of a scene. A scene of twenty thousand objects
// would otherwise be forty thousand trips to the heap to build and as many to tear down.
// Nothing is destroyed by the arena: an owner that places objects with destructors runs them.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/base/BlockPool.h"

namespace railhead {

class Arena {
 public:
  // The pool must outlive the arena.
  explicit Arena(BlockPool& pool) : pool_(pool) {}
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // Not zeroed. `align` is at most what operator new gives any type. A record larger than the
  // pool's blocks gets a block of its own.
  void* allocate(size_t bytes, size_t align) {
    size_t at = (used_ + align - 1) & ~(align - 1);
    if (!current_ || at + bytes > BlockPool::kBlockSize) return allocateAfresh(bytes, align);
    used_ = at + bytes;
    return current_ + at;
  }

  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the arena's blocks align no further");
    return new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
  }

 private:
  void* allocateAfresh(size_t bytes, size_t align);

  BlockPool& pool_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;  // the pool's; the last one is being filled
  std::vector<std::unique_ptr<std::byte[]>> large_;   // a record each
  std::byte* current_ = nullptr;                      // the last block
  size_t used_ = 0;                                   // of the last block
};

// Owns an object placed in an arena: destroys it and leaves the memory to the arena.
struct DestroyInPlace {
  template <class T>
  void operator()(T* object) const {
    object->~T();
  }
};
template <class T>
using ArenaPtr = std::unique_ptr<T, DestroyInPlace>;

// A container's storage in an arena. What it gives back stays with the arena, so it suits
// containers that are sized once and rarely grow after (an object's list of components).
template <class T>
class ArenaAllocator {
 public:
  using value_type = T;
  explicit ArenaAllocator(Arena& arena) : arena_(&arena) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena_) {}

  T* allocate(size_t count) { return static_cast<T*>(arena_->allocate(count * sizeof(T), alignof(T))); }
  void deallocate(T*, size_t) {}
  bool operator==(const ArenaAllocator& other) const { return arena_ == other.arena_; }

 private:
  template <class U>
  friend class ArenaAllocator;
  Arena* arena_;
};

}  // namespace railhead
