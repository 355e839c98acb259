#pragma once
// References and lists come from the scene and are often indexed by stored values: these
// helpers show and hide what is there and look entries up without trusting the index.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/base/Log.h"

namespace railhead {

inline void setShown(GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

inline void setAllShown(const std::vector<GameObject*>& objects, bool shown) {
  for (GameObject* o : objects) setShown(o, shown);
}

// The entry at `index`, or null (and a warning naming the list) when the list has none there.
template <class T>
const T* entryAt(const std::vector<T>& list, int index, std::string_view listName) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
  logWarning(std::string(listName) + " has no entry " + std::to_string(index) + " (it has " +
             std::to_string(list.size()) + ")");
  return nullptr;
}

// setShown on the entry at `index`, if the list has one.
inline void setEntryShown(const std::vector<GameObject*>& list, int index, bool shown, std::string_view listName) {
  if (auto* entry = entryAt(list, index, listName)) setShown(*entry, shown);
}

}  // namespace railhead
