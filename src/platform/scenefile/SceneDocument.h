#pragma once
// The parsed text of a scene file lives in an arena for the length of one load. A scene of ten
// thousand objects is a quarter of a million JSON nodes; allocating and freeing them one by one
// costs more than reading the text, so the loader's document takes its memory from one arena
// and gives it back in a few blocks. Values handed on to field codecs are plain Json copies.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace railhead {

// Memory for the documents parsed on this thread while it lives (loads nest: the previous
// arena is current again after it). A SceneJson made while an arena is current must be gone
// before the arena goes: declare the arena first.
class DocumentArena {
 public:
  DocumentArena();
  ~DocumentArena();
  DocumentArena(const DocumentArena&) = delete;
  DocumentArena& operator=(const DocumentArena&) = delete;

  void* allocate(std::size_t bytes, std::size_t align);
  bool owns(const void* p) const;
  static DocumentArena* current();

 private:
  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::size_t used_ = 0;  // in the last block
  DocumentArena* previous_;
};

// Takes from the current arena, or from the heap when there is none.
template <class T>
struct DocumentAllocator {
  using value_type = T;
  DocumentAllocator() noexcept = default;
  template <class U>
  DocumentAllocator(const DocumentAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (DocumentArena* arena = DocumentArena::current())
      return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T)));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    DocumentArena* arena = DocumentArena::current();
    if (arena && arena->owns(p)) return;  // goes with the arena
    std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const DocumentAllocator<U>&) const noexcept {
    return true;
  }
};

// A scene file as the loader reads it.
using SceneJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                       DocumentAllocator>;

}  // namespace railhead
