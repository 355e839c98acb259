#pragma once
// A real SQLite store file in a fresh folder, as the desktop keeps its saved data, for the tests
// of the file backend and of what the player keeps when the file meets a fault.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/store/native/SqliteStoreBackend.h"
#include "support/TempDir.h"

namespace railhead::testing {

class SavedFile : public ::testing::Test {
 protected:
  void SetUp() override { Log::setConsoleEcho(false); }

  // The store over the file at `path`; null (and a failed expectation) when it cannot open.
  static std::unique_ptr<KeyValueStore> openStore(const std::string& path) {
    std::string error;
    auto backend = SqliteStoreBackend::open(path, error);
    EXPECT_NE(backend, nullptr) << error;
    return backend ? std::make_unique<KeyValueStore>(std::move(backend)) : nullptr;
  }

  // SQLite's own verdict on the file ("ok" when whole). It opens the file for writing where it
  // may, so that a log left by a killed writer is replayed first, as the game's next start would.
  static std::string integrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
      result = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                : sqlite3_errmsg(db);
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
  }

  TempDir dir;
  std::string path = dir.file("railhead.db");
};

}  // namespace railhead::testing
