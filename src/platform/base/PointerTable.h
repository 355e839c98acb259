#pragma once
// A map from addresses to values, for lookups made tens of thousands of times over a few
// hundred entries (a scene load's template entries). The keys sit in one flat array, probed in
// line, so a lookup touches a cache line or two instead of a chain of nodes spread over the
// heap. Values stay where they were first put, however the table grows.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace railhead {

template <class V>
class PointerTable {
 public:
  V* find(const void* key) {
    if (slots_.empty()) return nullptr;
    for (size_t i = indexOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key == key) return slots_[i].value;
      if (!slots_[i].key) return nullptr;
    }
  }
  // The value kept for `key` (not null), made with its default the first time.
  V& operator[](const void* key) {
    if (V* known = find(key)) return *known;
    if ((values_.size() + 1) * 2 > slots_.size()) grow();
    values_.emplace_back();
    place(key, &values_.back());
    return values_.back();
  }

 private:
  struct Slot {
    const void* key = nullptr;
    V* value = nullptr;
  };
  size_t indexOf(const void* key) const {
    auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    return static_cast<size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> (64 - shift_));
  }
  void place(const void* key, V* value) {
    size_t i = indexOf(key);
    while (slots_[i].key) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, value};
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    shift_ = old.empty() ? 6 : shift_ + 1;
    slots_.assign(size_t{1} << shift_, Slot{});
    for (const Slot& s : old)
      if (s.key) place(s.key, s.value);
  }

  std::vector<Slot> slots_;  // a power of two, at most half full
  std::deque<V> values_;
  unsigned shift_ = 0;  // log2 of the slots
};

}  // namespace railhead
