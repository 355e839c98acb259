#include "platform/store/KeyValueStore.h"

#include "platform/base/Log.h"

namespace railhead {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (backend_) values_ = backend_->load();
}

KeyValueStore::~KeyValueStore() { save(); }

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t KeyValueStore::getInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int32_t value) { write(key, value); }

void KeyValueStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void KeyValueStore::write(std::string_view key, StoreValue value) {
  // A key holds one kind: writing the other kind replaces it.
  auto it = values_.find(key);
  if (it == values_.end())
    it = values_.emplace(std::string(key), value).first;
  else
    it->second = value;
  pending_[it->first] = value;
  if (observer_) observer_(it->first, it->second);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  pending_[it->first] = std::nullopt;
  values_.erase(it);
}

bool KeyValueStore::save() { return commitFrame(); }

bool KeyValueStore::commitFrame() {
  if (pending_.empty()) return true;
  if (backend_) {
    std::vector<StoreBackend::Change> changes;
    changes.reserve(pending_.size());
    for (auto& [key, value] : pending_) changes.push_back({key, value});
    std::string error;
    if (!backend_->apply(changes, error)) {
      if (!failing_) logError("saved data not written (will retry): " + error);
      failing_ = true;
      return false;
    }
    if (failing_) log("saved data written again");
    failing_ = false;
  }
  pending_.clear();
  return true;
}

}  // namespace railhead
