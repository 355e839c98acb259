#include "platform/base/Arena.h"

#include <algorithm>
#include <cassert>

namespace railhead {

void* Arena::allocate(size_t bytes, size_t align) {
  assert(align <= alignof(std::max_align_t) && (align & (align - 1)) == 0);
  size_t at = (used_ + align - 1) & ~(align - 1);
  if (blocks_.empty() || at + bytes > blocks_.back().size) {
    size_t size = std::max(nextBlock_, bytes);
    nextBlock_ = std::min(nextBlock_ * 2, largestBlock_);
    // new[] of bytes aligns for any type, as operator new does.
    blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[size]), size});
    at = 0;
  }
  used_ = at + bytes;
  return blocks_.back().data.get() + at;
}

}  // namespace railhead
