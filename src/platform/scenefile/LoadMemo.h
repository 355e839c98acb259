#pragma once
// What a field reader worked out once in a load and may reuse: the material that thousands of
// meshes name, read from its entry once instead of once per mesh. Kept by the file value it was
// read from (values of a parsed file stay put for the whole load) and by its type.
#include <memory>
#include <utility>

#include "platform/base/PointerTable.h"

namespace railhead {

struct SceneValue;

class LoadMemo {
 public:
  template <class T>
  const T* find(const SceneValue& from) {
    const Kept* kept = entries_.find(&from);
    return kept && kept->type == typeKey<T>() ? &static_cast<const Held<T>&>(*kept->entry).value : nullptr;
  }
  // One value per file value: keeping another type's for the same value replaces it.
  template <class T>
  void keep(const SceneValue& from, T value) {
    Kept& kept = entries_[&from];
    kept.type = typeKey<T>();
    kept.entry = std::make_unique<Held<T>>(std::move(value));
  }

 private:
  struct Entry {
    virtual ~Entry() = default;
  };
  template <class T>
  struct Held : Entry {
    explicit Held(T v) : value(std::move(v)) {}
    T value;
  };
  struct Kept {
    const void* type = nullptr;
    std::unique_ptr<Entry> entry;
  };
  // One address per type, without run-time type information.
  template <class T>
  static const void* typeKey() {
    static const char key = 0;
    return &key;
  }
  PointerTable<Kept> entries_;
};

}  // namespace railhead
