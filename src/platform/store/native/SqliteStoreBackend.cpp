#include "platform/store/native/SqliteStoreBackend.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>

namespace railhead {

namespace {

// The value column has no declared type, so SQLite keeps each value's own kind (an integer stays
// an integer, the text "12" stays text): the kind a key holds is the kind of its stored value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Runs one statement and steps it to the end; false when it fails.
bool runOnce(sqlite3_stmt* stmt) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

}  // namespace

std::string SqliteStoreBackend::failure(const std::string& what) const {
  return path_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::open(const std::string& path, std::string& error) {
  std::unique_ptr<SqliteStoreBackend> backend(new SqliteStoreBackend());
  backend->path_ = path;
  if (sqlite3_open_v2(path.c_str(), &backend->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = backend->failure("cannot open the saved data");
    return nullptr;
  }
  // A second copy of the game on the same file waits a little instead of failing at once.
  sqlite3_busy_timeout(backend->db_, 2000);
  sqlite3* db = backend->db_;
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = backend->failure("not a usable database");
    return nullptr;
  }
  // FULL syncs the log at every commit: a frame that returned from apply() survives a power cut.
  if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = backend->failure("cannot set up the saved data");
    return nullptr;
  }
  if (!backend->prepare(error) || !backend->readAll(error)) return nullptr;
  return backend;
}

SqliteStoreBackend::~SqliteStoreBackend() {
  for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_, erase_}) sqlite3_finalize(s);
  // The last connection to close folds the log back into the database file.
  sqlite3_close_v2(db_);
}

bool SqliteStoreBackend::prepare(std::string& error) {
  struct Statement {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Statement statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT INTO store_values (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&erase_, "DELETE FROM store_values WHERE key = ?1"},
  };
  for (const Statement& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr) != SQLITE_OK) {
      error = failure("cannot prepare the saved data");
      return false;
    }
  }
  return true;
}

bool SqliteStoreBackend::readAll(std::string& error) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM store_values", -1, &select, nullptr) != SQLITE_OK) {
    error = failure("cannot read the saved data");
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    int type = sqlite3_column_type(select, 1);
    if (type == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(select, 1);
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        error = path_ + ": key \"" + key + "\" holds " + std::to_string(v) + ", beyond a 32-bit integer";
        sqlite3_finalize(select);
        return false;
      }
      loaded_.emplace(std::move(key), static_cast<int32_t>(v));
    } else if (type == SQLITE_TEXT) {
      loaded_.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                                  static_cast<size_t>(sqlite3_column_bytes(select, 1))));
    } else {
      error = path_ + ": key \"" + key + "\" holds neither an integer nor a text";
      sqlite3_finalize(select);
      return false;
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    error = failure("cannot read the saved data");
    return false;
  }
  return true;
}

std::map<std::string, StoreValue, std::less<>> SqliteStoreBackend::load() { return std::move(loaded_); }

bool SqliteStoreBackend::apply(const std::vector<Change>& changes, std::string& error) {
  if (!runOnce(begin_)) {
    error = failure("cannot start a transaction");
    return false;
  }
  for (const Change& change : changes) {
    sqlite3_stmt* stmt = change.value ? upsert_ : erase_;
    sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (change.value) {
      if (auto* i = std::get_if<int32_t>(&*change.value))
        sqlite3_bind_int(stmt, 2, *i);
      else {
        const std::string& text = std::get<std::string>(*change.value);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    bool ok = runOnce(stmt);
    sqlite3_clear_bindings(stmt);
    if (!ok) {
      error = failure("cannot write key \"" + change.key + "\"");
      runOnce(rollback_);
      return false;
    }
  }
  if (!runOnce(commit_)) {
    error = failure("cannot commit");
    // A failed COMMIT can leave the transaction open; nothing of it may stay half-kept.
    if (!sqlite3_get_autocommit(db_)) runOnce(rollback_);
    return false;
  }
  return true;
}

}  // namespace railhead
