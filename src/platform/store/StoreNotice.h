#pragma once
#include <string>
#include <utility>
#include <vector>

namespace railhead {

// A line the player must read about the saved data: the key of its words in the game's text
// table ("store.read_only", written in every language the game speaks) and the values of their
// placeholders (a count, a file's path, the system's own words for a failure).
struct StoreNotice {
  std::string key;
  std::vector<std::pair<std::string, std::string>> args;
  bool operator==(const StoreNotice&) const = default;
};

}  // namespace railhead
