/*
 * Recycles fixed-size blocks through a mutex-guarded stack, going to the heap only when it is
 * empty.
 */
#include "platform/base/BlockPool.h"

namespace railhead {

std::unique_ptr<std::byte[]> BlockPool::take() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!spare_.empty()) {
      auto block = std::move(spare_.back());
      spare_.pop_back();
      return block;
    }
  }
  return std::unique_ptr<std::byte[]>(new std::byte[kBlockSize]);
}

void BlockPool::give(std::unique_ptr<std::byte[]> block) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Past the limit the block stays in the parameter, which frees it on return.
  if (spare_.size() < keepBlocks_) spare_.push_back(std::move(block));
}

}  // namespace railhead
