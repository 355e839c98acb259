#include "platform/base/Arena.h"

#include <cassert>

namespace railhead {

Arena::~Arena() {
  for (auto& block : blocks_) pool_.give(std::move(block));
}

void* Arena::allocateAfresh(size_t bytes, [[maybe_unused]] size_t align) {
  assert(align <= alignof(std::max_align_t) && (align & (align - 1)) == 0);
  if (bytes > BlockPool::kBlockSize) {
    // new[] of bytes aligns for any type, as operator new does.
    large_.emplace_back(new std::byte[bytes]);
    return large_.back().get();
  }
  blocks_.push_back(pool_.take());
  current_ = blocks_.back().get();
  used_ = bytes;
  return current_;
}

}  // namespace railhead
