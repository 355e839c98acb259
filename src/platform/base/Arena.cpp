#include "platform/base/Arena.h"

#include <cassert>

namespace railhead {

Arena::~Arena() {
  for (auto& block : blocks_) pool_.give(std::move(block));
}

void* Arena::allocate(size_t bytes, size_t align) {
  assert(align <= alignof(std::max_align_t) && (align & (align - 1)) == 0);
  if (bytes > BlockPool::kBlockSize) {
    // new[] of bytes aligns for any type, as operator new does.
    large_.emplace_back(new std::byte[bytes]);
    return large_.back().get();
  }
  size_t at = (used_ + align - 1) & ~(align - 1);
  if (at + bytes > BlockPool::kBlockSize) {
    blocks_.push_back(pool_.take());
    at = 0;
  }
  used_ = at + bytes;
  return blocks_.back().get() + at;
}

}  // namespace railhead
