#include "platform/scenefile/SceneDocument.h"

#include <algorithm>

namespace railhead {

namespace {
thread_local DocumentArena* gCurrent = nullptr;
constexpr std::size_t kFirstBlock = std::size_t{1} << 18;
constexpr std::size_t kLargestBlock = std::size_t{1} << 23;
}  // namespace

DocumentArena::DocumentArena() : previous_(gCurrent) { gCurrent = this; }

DocumentArena::~DocumentArena() { gCurrent = previous_; }

DocumentArena* DocumentArena::current() { return gCurrent; }

void* DocumentArena::allocate(std::size_t bytes, std::size_t align) {
  std::size_t at = (used_ + align - 1) & ~(align - 1);
  if (blocks_.empty() || at + bytes > blocks_.back().size) {
    std::size_t size = blocks_.empty() ? kFirstBlock : std::min(blocks_.back().size * 2, kLargestBlock);
    size = std::max(size, bytes + align);
    // Not zeroed: every node is constructed in place. new[] aligns for every node type.
    blocks_.push_back({std::unique_ptr<char[]>(new char[size]), size});
    at = 0;
  }
  used_ = at + bytes;
  return blocks_.back().data.get() + at;
}

bool DocumentArena::owns(const void* p) const {
  auto* c = static_cast<const char*>(p);
  // Newest first: what is freed while a document is built was mostly just taken.
  for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it)
    if (c >= it->data.get() && c < it->data.get() + it->size) return true;
  return false;
}

}  // namespace railhead
