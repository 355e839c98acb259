#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace railhead {

// Saved data in an SQLite file (the desktop and the simulator). The file runs in WAL mode and
// every apply() is one transaction synced before it returns, so a crash or a power cut loses at
// most the frame in progress and never leaves a half-written frame or a damaged file.
class SqliteStoreBackend final : public StoreBackend {
 public:
  // Opens (or creates) the database at path and reads every stored value; null with the reason
  // when the file cannot be used (not a database, unreadable folder, a value of a foreign kind).
  static std::unique_ptr<SqliteStoreBackend> open(const std::string& path, std::string& error);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  std::map<std::string, StoreValue, std::less<>> load() override;
  bool apply(const std::vector<Change>& changes, std::string& error) override;

 private:
  SqliteStoreBackend() = default;
  bool prepare(std::string& error);
  bool readAll(std::string& error);
  std::string failure(const std::string& what) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string path_;
  std::map<std::string, StoreValue, std::less<>> loaded_;
};

}  // namespace railhead
