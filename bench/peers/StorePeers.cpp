// A frame's store commit against raw SQLite with the same file set-up (WAL, synchronous FULL,
// the same table) and the same statements, and against the floor under both: writing 4 KB and
// waiting for the disk.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "peers/PeerTiming.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/native/SqliteStoreBackend.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

using peers::compare;
using peers::require;
using peers::row;

// The check of "Key99", the last key, and the row titles spell this number out, so they must
// change with it.
constexpr int kWrites = 100;

// Both databases and the page file live in one temporary directory, so all three sides write to
// the same place.
void commits() {
  testing::TempDir dir;
  std::string error;
  auto backend = SqliteStoreBackend::open(dir.file("railhead.db"), error);
  require(backend != nullptr, "our store opens: " + error);
  KeyValueStore store(std::move(backend));
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("Key" + std::to_string(i));
  int32_t frame = 0;
  auto oursCommit = [&] {
    // A new number each time, so that every write of a commit changes the stored value.
    ++frame;
    for (auto& key : keys) store.setInt(key, frame);
    store.commitFrame();
  };

  sqlite3* db = nullptr;
  require(sqlite3_open(dir.file("raw.db").c_str(), &db) == SQLITE_OK, "raw SQLite opens");
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  // In WAL mode FULL syncs the log at each commit; with NORMAL the raw side would skip that wait
  // and the comparison would be uneven.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID", nullptr,
               nullptr, nullptr);
  // Prepared once and reused, so parsing the SQL stays out of the timing.
  sqlite3_stmt *begin, *commit, *upsert;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO store_values (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                     "excluded.value",
                     -1, &upsert, nullptr);
  int32_t rawFrame = 0;
  auto rawCommit = [&] {
    ++rawFrame;
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (auto& key : keys) {
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so keys must stay unchanged
      // while the statement uses it.
      sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, rawFrame);
      sqlite3_step(upsert);
      // A stepped statement refuses new bindings until it is reset, so the next key depends on
      // this.
      sqlite3_reset(upsert);
    }
    sqlite3_step(commit);
    sqlite3_reset(commit);
  };

  int fd = ::open(dir.file("page").c_str(), O_CREAT | O_WRONLY, 0600);
  std::vector<char> page(4096, 'x');
  auto pageSync = [&] {
    // Rewrites the same 4 KB at offset 0, so the file never grows past one page.
    if (::pwrite(fd, page.data(), page.size(), 0) == 4096) ::fsync(fd);
  };

  oursCommit();
  rawCommit();
  sqlite3_stmt* count;
  // No value can exceed rawFrame, so a minimum equal to it shows that all 100 rows hold the latest
  // commit.
  sqlite3_prepare_v2(db, "SELECT count(*), min(value) FROM store_values", -1, &count, nullptr);
  sqlite3_step(count);
  require(sqlite3_column_int(count, 0) == kWrites && sqlite3_column_int(count, 1) == rawFrame &&
              store.getInt("Key99") == frame,
          "both keep the frame's 100 writes");
  // Finalized before timing, as the statement still stands on its row and would hold its read
  // open.
  sqlite3_finalize(count);
  row("store commit of a frame's 100 writes", "raw SQLite", compare(oursCommit, rawCommit, 20, 11),
      "both: WAL, synchronous FULL, the same table and statements in one transaction");
  row("store commit of a frame's 100 writes", "4 KB write + fsync", compare(oursCommit, pageSync, 20, 11),
      "peer: the floor under any synced commit, one 4 KB write and fsync");
  ::close(fd);
  // sqlite3_close refuses a connection that still has unfinalized statements, so these go first.
  for (sqlite3_stmt* s : {begin, commit, upsert}) sqlite3_finalize(s);
  sqlite3_close(db);
}

}  // namespace
}  // namespace railhead

int main() { railhead::commits(); }
