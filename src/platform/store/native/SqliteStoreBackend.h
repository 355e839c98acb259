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
//
// A file that fails its check on open (a disk fault, a foreign file under our name) is moved
// aside whole as "<name>.damaged-<time>", never deleted; what can still be read from it goes
// into a fresh file and the player is told; so is a file cut off inside a page, or one without
// the store's table. A read-only file, or one on a disk that fails at start (a full disk), is
// read and nothing is written. Another copy of the game on the same file is told at its start,
// and the copy already running is told through laterNotices().
// A frame never waits for the file: when another connection holds it, apply() refuses at once
// and the store offers the frame again with the next one.
class SqliteStoreBackend final : public StoreBackend {
 public:
  // Opens (or creates) the database at path and reads every stored value; null with the reason
  // when nothing can be used (a folder that cannot be reached, a damaged file that cannot be
  // moved aside).
  static std::unique_ptr<SqliteStoreBackend> open(const std::string& path, std::string& error);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  std::map<std::string, StoreValue, std::less<>> load() override;
  bool apply(const std::vector<Change>& changes, std::string& error) override;
  std::vector<StoreNotice> notices() const override { return notices_; }
  std::vector<StoreNotice> laterNotices() const override;
  bool writable() const override { return writable_; }
  bool lastRefusalWasBusy() const override { return lastBusy_; }

 private:
  SqliteStoreBackend() = default;
  bool openFile(bool readOnly, std::string& error);
  enum class Health { Sound, Damaged, Unreachable };
  Health check(std::string& error);
  std::string shapeFault();
  bool setUp(std::string& error);
  bool prepare(std::string& error);
  bool readAll(std::string& error);
  bool setAsideAndRecover(std::string& error);
  void closeFile();
  void holdInstanceLock();
  std::string failure(const std::string& what) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string path_;
  std::map<std::string, StoreValue, std::less<>> loaded_;
  std::vector<StoreNotice> notices_;
  bool writable_ = true;
  bool existed_ = false;  // the file was there before this run opened it
  bool lastBusy_ = false;
  int lockFd_ = -1;  // held while the game runs, so that a second copy can tell
};

}  // namespace railhead
