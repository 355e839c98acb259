#pragma once
// Arena blocks given back, kept for the next arena. A level switch frees one scene's memory and
// fills as much again straight after; memory kept in the process is not handed back to the
// system and faulted in again page by page. Shared by arenas on two threads (a scene built in
// the background while the running one places objects), so it takes a lock per block.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace railhead {

class BlockPool {
 public:
  static constexpr size_t kBlockSize = size_t{1} << 16;

  // Keeps at most `keepBytes` of spare blocks; the rest go back to the heap.
  explicit BlockPool(size_t keepBytes) : keepBlocks_(keepBytes / kBlockSize) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // A block of kBlockSize bytes, not zeroed.
  std::unique_ptr<std::byte[]> take();
  void give(std::unique_ptr<std::byte[]> block);

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<std::byte[]>> spare_;
  size_t keepBlocks_;
};

}  // namespace railhead
