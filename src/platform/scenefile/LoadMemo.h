#pragma once
// What a field reader worked out once in a load and may reuse: the material that thousands of
// meshes name, read from its entry once instead of once per mesh. Kept by the file value it was
// read from (values of a parsed file stay put for the whole load) and by its type.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace railhead {

struct SceneValue;

class LoadMemo {
 public:
  template <class T>
  const T* find(const SceneValue& from) const {
    auto at = entries_.find({&from, typeKey<T>()});
    return at == entries_.end() ? nullptr : &static_cast<const Held<T>&>(*at->second).value;
  }
  template <class T>
  void keep(const SceneValue& from, T value) {
    entries_[{&from, typeKey<T>()}] = std::make_unique<Held<T>>(std::move(value));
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
  // One address per type, without run-time type information.
  template <class T>
  static const void* typeKey() {
    static const char key = 0;
    return &key;
  }
  using Key = std::pair<const SceneValue*, const void*>;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>{}(k.first) * 31 + std::hash<const void*>{}(k.second);
    }
  };
  std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> entries_;
};

}  // namespace railhead
