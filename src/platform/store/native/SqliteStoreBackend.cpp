#include "platform/store/native/SqliteStoreBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/base/Log.h"

namespace railhead {

namespace {

// The value column has no declared type, so SQLite keeps each value's own kind (an integer stays
// an integer, the text "12" stays text): the kind a key holds is the kind of its stored value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Set-up may wait a little for another copy of the game; a frame never does.
constexpr int kOpenBusyMilliseconds = 2000;

// Runs one statement and steps it to the end; the last result code.
int runOnce(sqlite3_stmt* stmt) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(stmt);
  return rc;
}

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string textOf(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

// A row's value as the store knows it. A value of a kind the game never writes (a number past 32
// bits, a real, a blob) comes in as its text: it then reads as unreadable, is logged with its key,
// and is kept aside before the game writes over it, instead of making the whole file unusable.
StoreValue valueOf(sqlite3_stmt* stmt, const std::string& key, const std::string& path) {
  if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(v);
    logError(path + ": key \"" + key + "\" holds " + std::to_string(v) + ", beyond a 32-bit integer");
  } else if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT) {
    logError(path + ": key \"" + key + "\" holds neither an integer nor a text");
  }
  return textOf(stmt, 1);
}

// SQLite's URI form of a path, for the read-only and immutable opens.
std::string uriOf(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (unsigned char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#' || ch < 0x20 || ch >= 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      uri += hex;
    } else {
      uri += static_cast<char>(ch);
    }
  }
  return uri + "?" + query;
}

// "20261224-205500" in UTC: when a damaged file was set aside.
std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool folderIsWritable(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string SqliteStoreBackend::failure(const std::string& what) const {
  return path_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::open(const std::string& path, std::string& error) {
  std::unique_ptr<SqliteStoreBackend> backend(new SqliteStoreBackend());
  backend->path_ = path;
  std::error_code ec;
  bool exists = std::filesystem::exists(path, ec);
  backend->existed_ = exists;
  // A file we may not write (or a folder where SQLite cannot keep its log beside it) is read
  // as it is: the player keeps what was saved and is told that nothing new will be.
  bool readOnly = exists && (access(path.c_str(), W_OK) != 0 || !folderIsWritable(path));
  backend->writable_ = !readOnly;
  if (!backend->openFile(readOnly, error)) return nullptr;
  Health health = backend->check(error);
  if (health == Health::Unreachable && !readOnly) {
    // A disk that fails now (full, or a fault) does not make what is saved on it worthless:
    // it is read as it is, and nothing is written over it this run.
    logError(error + "; reading it without saving");
    std::string why = error;
    backend->closeFile();
    backend->writable_ = false;
    readOnly = true;
    if (!backend->openFile(true, error)) return nullptr;
    health = backend->check(error);
    if (health == Health::Sound) {
      backend->notices_.push_back({"store.disk_refused", {{"why", why.substr(why.rfind(": ") + 2)}}});
    }
  }
  if (health == Health::Unreachable) return nullptr;
  if (health == Health::Damaged) {
    if (readOnly) {
      error = path + ": the saved data is damaged and read-only";
      return nullptr;
    }
    if (!backend->setAsideAndRecover(error)) return nullptr;
  } else if (!backend->setUp(error) || !backend->readAll(error)) {
    return nullptr;
  }
  if (readOnly) {
    if (backend->notices_.empty())
      backend->notices_.push_back({"store.read_only", {}});
    logWarning(path + ": read-only, progress will not be saved");
  } else {
    backend->holdInstanceLock();
  }
  return backend;
}

bool SqliteStoreBackend::openFile(bool readOnly, std::string& error) {
  int rc;
  if (readOnly) {
    rc = sqlite3_open_v2(uriOf(path_, "mode=ro").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Without a writable folder SQLite may not set up its shared log index; a file at rest
    // (the last copy closed cleanly) reads the same without one.
    if (rc == SQLITE_OK && sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db_);
      db_ = nullptr;
      rc = sqlite3_open_v2(uriOf(path_, "immutable=1").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
  } else {
    rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  if (rc != SQLITE_OK) {
    error = failure("cannot open the saved data");
    return false;
  }
  sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
  return true;
}

// The quick check reads every page of the file. Damage is what it reports, a file that is no
// database at all, one cut off inside a page (a short write, a copy cut short: the check reads
// the missing tail as zeros and finds nothing wrong), or an existing file without the store's
// table (nothing of ours in it, or a file cut to nothing); a file that is only busy or out of
// reach is not damaged and is left alone.
SqliteStoreBackend::Health SqliteStoreBackend::check(std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  std::string result = rc == SQLITE_ROW ? textOf(stmt, 0) : sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_ROW && result == "ok") {
    if (std::string why = shapeFault(); !why.empty()) {
      logError(path_ + ": the saved data is damaged: " + why);
      return Health::Damaged;
    }
    return Health::Sound;
  }
  if (rc == SQLITE_ROW || (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) {
    logError(path_ + ": the saved data fails its check: " + result);
    return Health::Damaged;
  }
  error = path_ + ": cannot check the saved data: " + result;
  return Health::Unreachable;
}

std::string SqliteStoreBackend::shapeFault() {
  if (!existed_) return "";
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(path_, ec);
  if (ec) return "";
  sqlite3_stmt* stmt = nullptr;
  int pageSize = 0;
  bool hasTable = false;
  if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    pageSize = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store_values'", -1, &stmt,
                         nullptr) == SQLITE_OK)
    hasTable = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  if (pageSize > 0 && size % static_cast<uintmax_t>(pageSize) != 0)
    return std::to_string(size) + " bytes is not a whole number of " + std::to_string(pageSize) + "-byte pages";
  if (!hasTable) return size == 0 ? "the file is empty" : "the file holds no saved values table";
  return "";
}

bool SqliteStoreBackend::setUp(std::string& error) {
  if (!writable_ || sqlite3_db_readonly(db_, "main") == 1) return prepare(error);
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = failure("not a usable database");
    return false;
  }
  // FULL syncs the log at every commit: a frame that returned from apply() survives a power cut.
  if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = failure("cannot set up the saved data");
    return false;
  }
  if (!prepare(error)) return false;
  sqlite3_busy_timeout(db_, 0);
  return true;
}

void SqliteStoreBackend::closeFile() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqliteStoreBackend::~SqliteStoreBackend() {
  // The last connection to close folds the log back into the database file.
  closeFile();
  if (lockFd_ >= 0) close(lockFd_);
}

void SqliteStoreBackend::holdInstanceLock() {
  // The kernel lets go of the lock when the process ends, however it ends.
  std::string lockPath = path_ + ".lock";
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    std::string why = std::strerror(errno);
    notices_.push_back({"store.lock_unusable", {{"path", lockPath}, {"why", why}}});
    logWarning(lockPath + ": cannot be used, so another copy of the game would go unnoticed: " + why);
    return;
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // A mark in the lock file tells the copy that holds it (see laterNotices).
    if (::write(lockFd_, "another copy started\n", 21) < 0) logWarning(lockPath + ": cannot tell the other copy");
    close(lockFd_);
    lockFd_ = -1;
    notices_.push_back({"store.another_copy", {}});
    logWarning(path_ + ": another copy of the game holds it");
    return;
  }
  // Marks left by copies that started while an earlier one ran are no news to this one.
  if (ftruncate(lockFd_, 0) != 0) logWarning(lockPath + ": cannot clear it");
}

std::vector<StoreNotice> SqliteStoreBackend::laterNotices() const {
  struct stat lock {};
  if (lockFd_ < 0 || fstat(lockFd_, &lock) != 0 || lock.st_size == 0) return {};
  return {{"store.another_copy_started", {}}};
}

bool SqliteStoreBackend::prepare(std::string& error) {
  if (!writable_) return true;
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
    // A read-only file that never got its table holds nothing yet.
    if (!writable_ || sqlite3_db_readonly(db_, "main") == 1) return true;
    error = failure("cannot read the saved data");
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key = textOf(select, 0);
    loaded_.insert_or_assign(key, valueOf(select, key, path_));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    error = failure("cannot read the saved data");
    return false;
  }
  return true;
}

bool SqliteStoreBackend::setAsideAndRecover(std::string& error) {
  // Whatever rows SQLite can still walk to; the first broken page ends the walk.
  std::map<std::string, StoreValue, std::less<>> recovered;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM store_values", -1, &select, nullptr) == SQLITE_OK) {
    while (sqlite3_step(select) == SQLITE_ROW) {
      std::string key = textOf(select, 0);
      recovered.insert_or_assign(key, valueOf(select, key, path_));
    }
  }
  sqlite3_finalize(select);
  closeFile();

  std::string aside = path_ + ".damaged-" + timestamp();
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = path_ + ".damaged-" + timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    error = path_ + ": the saved data is damaged and cannot be set aside: " + ec.message();
    return false;
  }
  // Its log goes with it, under the name SQLite looks for beside the moved file.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(path_ + suffix, ignored)) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
  }

  if (!openFile(false, error) || !setUp(error) || !readAll(error)) return false;
  std::vector<Change> changes;
  for (auto& [key, value] : recovered) changes.push_back({key, value});
  if (!apply(changes, error)) return false;
  loaded_ = std::move(recovered);
  logError(path_ + ": damaged; " + std::to_string(loaded_.size()) + " values recovered, the file is kept as " + aside);
  notices_.push_back({"store.damaged", {{"count", std::to_string(loaded_.size())}}});
  return true;
}

std::map<std::string, StoreValue, std::less<>> SqliteStoreBackend::load() { return std::move(loaded_); }

bool SqliteStoreBackend::apply(const std::vector<Change>& changes, std::string& error) {
  lastBusy_ = false;
  if (!writable_) {
    error = path_ + ": the saved data is read-only";
    return false;
  }
  if (int rc = runOnce(begin_); rc != SQLITE_DONE) {
    lastBusy_ = isBusy(rc);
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
    bool ok = runOnce(stmt) == SQLITE_DONE;
    sqlite3_clear_bindings(stmt);
    if (!ok) {
      error = failure("cannot write key \"" + change.key + "\"");
      runOnce(rollback_);
      return false;
    }
  }
  if (int rc = runOnce(commit_); rc != SQLITE_DONE) {
    lastBusy_ = isBusy(rc);
    error = failure("cannot commit");
    // A failed COMMIT can leave the transaction open; nothing of it may stay half-kept.
    if (!sqlite3_get_autocommit(db_)) runOnce(rollback_);
    return false;
  }
  return true;
}

}  // namespace railhead
