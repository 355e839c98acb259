// What the player keeps when the saved data meets a fault: a damaged file, texts where numbers
// belong, the top of the cash range, a full disk, another copy of the game holding the file, a
// read-only file or folder. Each case uses a real SQLite file.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/base/Callable.h"
#include "platform/base/Log.h"
#include "platform/store/native/SavedFile.h"
#include "platform/ui/TextTable.h"
#include "state/Keys.h"
#include "state/Progress.h"

namespace railhead {
namespace {

namespace fs = std::filesystem;

void execute(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> setAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
        entry.path().filename().string().find("-wal") == std::string::npos &&
        entry.path().filename().string().find("-shm") == std::string::npos)
      found.push_back(entry.path());
  return found;
}

// The notices as an English-speaking player reads them.
std::vector<std::string> inEnglish(const std::vector<StoreNotice>& notices) {
  static const TextTable english(RAILHEAD_SOURCE_DIR "/assets/texts");
  std::vector<std::string> lines;
  for (const StoreNotice& notice : notices) lines.push_back(english.formatWith(notice.key, notice.args));
  return lines;
}

bool mentions(const std::vector<StoreNotice>& notices, const std::string& words) {
  for (auto& line : inEnglish(notices))
    if (line.find(words) != std::string::npos) return true;
  return false;
}

class StoreFaults : public testing::SavedFile {};

// --- A damaged file ------------------------------------------------------------------------

TEST_F(StoreFaults, ADamagedFileIsSetAsideWholeAndWhatCanBeReadGoesOn) {
  {
    auto store = openStore(path);
    store->setString("CompanyName", "Northern Lines");
    store->setString("DriverName", "Ann");
    store->setInt("CurrentCash", 13000);
    // Enough rows after the names, in key order, to fill several pages of the table.
    for (int i = 0; i < 400; ++i) store->setString("zz" + std::to_string(1000 + i), std::string(60, 'x'));
  }
  ASSERT_EQ(integrityOf(path), "ok");
  // A disk fault in the last page of the table.
  uintmax_t size = fs::file_size(path);
  {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size - 4096));
    std::string noise(4096, '\xA5');
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  std::string damagedBytes = contentsOf(path);
  ASSERT_NE(integrityOf(path), "ok");

  auto store = openStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getString("DriverName"), "Ann");
  EXPECT_EQ(store->getString("CompanyName"), "Northern Lines");
  EXPECT_EQ(store->getInt("CurrentCash"), 13000);
  EXPECT_GT(store->entries().size(), 3u);
  EXPECT_TRUE(mentions(store->notices(), "saved data was damaged")) << ::testing::PrintToString(inEnglish(store->notices()));

  auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(contentsOf(aside[0]), damagedBytes);  // moved whole, never rewritten
  store.reset();
  EXPECT_EQ(integrityOf(path), "ok");
  // The fresh file holds what was recovered, and tells nothing more the next time.
  store = openStore(path);
  EXPECT_EQ(store->getString("DriverName"), "Ann");
  EXPECT_TRUE(store->notices().empty());
}

TEST_F(StoreFaults, AForeignFileUnderTheStoresNameIsKeptAsideAndAFreshStoreStarts) {
  { std::ofstream(path) << "this is no database, only some text that fills the header and more"; }
  auto store = openStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->entries().empty());
  EXPECT_TRUE(mentions(store->notices(), "0 saved values were recovered"));
  store->setInt("CurrentCash", 1000);
  EXPECT_TRUE(store->save());
  auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(contentsOf(aside[0]), "this is no database, only some text that fills the header and more");
}

// A file cut short (by as little as a byte), cut to nothing, or holding no table of ours passes
// SQLite's own check; each is damage all the same: set aside, what can be read recovered, told.
TEST_F(StoreFaults, AFileCutShortOrWithoutTheStoreTableIsTreatedAsDamaged) {
  struct Case {
    const char* name;
    Callable<void(const std::string&)> harm;
  };
  const Case cases[] = {
      {"one byte short", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
      {"cut to one byte", [](const std::string& file) { fs::resize_file(file, 1); }},
      {"cut to nothing", [](const std::string& file) { fs::resize_file(file, 0); }},
      {"no store table", [](const std::string& file) { execute(file, "DROP TABLE store_values; CREATE TABLE other (x)"); }},
  };
  for (const Case& c : cases) {
    testing::TempDir place;
    std::string file = place.file("railhead.db");
    {
      auto store = openStore(file);
      store->setInt("CurrentCash", 13000);
      store->setString("DriverName", "Ann");
    }
    c.harm(file);
    auto store = openStore(file);
    ASSERT_NE(store, nullptr) << c.name;
    EXPECT_TRUE(mentions(store->notices(), "saved data was damaged")) << c.name << ": " << ::testing::PrintToString(inEnglish(store->notices()));
    EXPECT_EQ(setAside(place.path()).size(), 1u) << c.name;
    store.reset();
    EXPECT_EQ(integrityOf(file), "ok") << c.name;
    EXPECT_TRUE(openStore(file)->notices().empty()) << c.name;  // told once
  }
}

// --- Values of the wrong kind ----------------------------------------------------------------

// A whole number in any form SQLite keeps it (a real, a text with spaces, an exponent) is that
// number: a win adds to it. A number past 32 bits, or no number, cannot be: the default stands
// in, and the player is told.
TEST_F(StoreFaults, WholeNumbersInAnyStoredFormReadAsTheirNumber) {
  struct Case {
    const char* stored;  // as SQL writes it
    bool readable;
  };
  const Case cases[] = {{"1000.0", true},        {"' 1000'", true},  {"'1e3'", true},
                        {"'1000 '", true},       {"'+1000'", true},  {"'1000.0'", true},
                        {"1000", true},          {"4294967297", false}, {"'99999999999999999999'", false},
                        {"'1e10'", false},       {"'lots'", false},  {"2.5", false}};
  for (const Case& c : cases) {
    testing::TempDir place;
    std::string file = place.file("railhead.db");
    openStore(file);
    execute(file, std::string("INSERT INTO store_values VALUES ('CurrentCash', ") + c.stored + ")");
    {
      auto store = openStore(file);
      EXPECT_EQ(keys::CurrentCash.read(*store), 1000) << c.stored;  // the number, or the default
      EXPECT_EQ(mentions(store->notices(), "start again from their defaults (CurrentCash)"), !c.readable)
          << c.stored << ": " << ::testing::PrintToString(inEnglish(store->notices()));
      if (c.readable) addCash(*store, 500);
    }
    if (c.readable) {
      EXPECT_EQ(openStore(file)->getInt("CurrentCash"), 1500) << c.stored;  // a win adds to it
    }
  }
}

// A value in range for the store but not for its key (a level past the last one) reads as the
// key's default, and the player is told.
TEST_F(StoreFaults, AValueOutsideItsKeysRangeReadsAsTheDefaultWithANotice) {
  auto store = openStore(path);
  store->setInt("CurrentTrackLevel", 2147483647);
  EXPECT_EQ(keys::CurrentTrackLevel.read(*store), 0);
  EXPECT_TRUE(mentions(store->notices(), "(CurrentTrackLevel)")) << ::testing::PrintToString(inEnglish(store->notices()));
}


TEST_F(StoreFaults, TextsInIntegerKeysReadAsTheirNumberAndNoWriteLosesAnUnreadableOne) {
  openStore(path);
  execute(path,
          "INSERT INTO store_values VALUES ('LevelsUnlocked', '11'), ('CurrentCash', '13000'), "
          "('CurrentTrain', 'two'), ('TMLevelsUnlocked', 3.5), ('Music', 4294967297)");
  {
    auto store = openStore(path);
    EXPECT_EQ(store->getInt("LevelsUnlocked"), 11);
    EXPECT_EQ(store->getInt("CurrentCash"), 13000);
    EXPECT_EQ(store->getInt("CurrentTrain"), 0);
    EXPECT_EQ(store->getInt("TMLevelsUnlocked"), 0);
    EXPECT_EQ(store->getInt("Music", 1), 1);
    EXPECT_TRUE(mentions(store->notices(), "(CurrentTrain, TMLevelsUnlocked, Music)")) << ::testing::PrintToString(inEnglish(store->notices()));
    // A win on level 3: the unlock rule and the credit read the numbers the texts hold.
    unlockAfter(*store, "LevelsUnlocked", 3, 10);
    addCash(*store, 500);
    store->setInt("CurrentTrain", 1);
    store->setInt("Music", 0);
  }
  auto store = openStore(path);
  EXPECT_EQ(store->getInt("LevelsUnlocked"), 11);
  EXPECT_EQ(store->getInt("CurrentCash"), 13500);
  EXPECT_EQ(store->getInt("CurrentTrain"), 1);
  EXPECT_EQ(store->getString(KeyValueStore::backupKeyOf("CurrentTrain")), "two");
  EXPECT_EQ(store->getString(KeyValueStore::backupKeyOf("Music")), "4294967297");
  EXPECT_EQ(store->getString("TMLevelsUnlocked"), "3.5");  // never written: left as it was
}

TEST_F(StoreFaults, CashAtTheTopOfTheRangeStaysThereThroughAWin) {
  openStore(path)->setInt("CurrentCash", std::numeric_limits<int32_t>::max());
  addCash(*openStore(path), 500);
  EXPECT_EQ(openStore(path)->getInt("CurrentCash"), std::numeric_limits<int32_t>::max());
}

// --- A full disk -----------------------------------------------------------------------------

// The real file underneath, with a disk that fills up and empties when the test says.
class FillingDisk final : public StoreBackend {
 public:
  FillingDisk(std::unique_ptr<StoreBackend> real, bool& full) : real_(std::move(real)), full_(full) {}
  std::map<std::string, StoreValue, std::less<>> load() override { return real_->load(); }
  bool apply(const std::vector<Change>& changes, std::string& error) override {
    if (full_) {
      error = "database or disk is full";
      return false;
    }
    return real_->apply(changes, error);
  }

 private:
  std::unique_ptr<StoreBackend> real_;
  bool& full_;
};

TEST_F(StoreFaults, FramesRefusedByAFullDiskStayPendingAndLandTogetherWithALaterOne) {
  bool full = false;
  std::string error;
  {
    KeyValueStore store(std::make_unique<FillingDisk>(SqliteStoreBackend::open(path, error), full));
    store.setInt("CurrentCash", 1000);
    ASSERT_TRUE(store.commitFrame());
    full = true;
    store.setInt("CurrentCash", 1500);
    store.setInt("LevelsUnlocked", 1);
    EXPECT_FALSE(store.commitFrame());
    store.setInt("CurrentCash", 2000);  // a later frame changes a key again
    store.setString("DriverName", "Ann");
    EXPECT_FALSE(store.commitFrame());
    EXPECT_TRUE(store.unsaved());
    EXPECT_TRUE(mentions(store.notices(), "Progress is not being saved"));
    EXPECT_FALSE(store.save());  // a final save that fails says so
    full = false;
    EXPECT_TRUE(store.commitFrame());
    EXPECT_TRUE(store.notices().empty());
  }
  auto store = openStore(path);
  EXPECT_EQ(store->getInt("CurrentCash"), 2000);
  EXPECT_EQ(store->getInt("LevelsUnlocked"), 1);
  EXPECT_EQ(store->getString("DriverName"), "Ann");
}

// --- Another copy of the game ----------------------------------------------------------------

TEST_F(StoreFaults, ALockHeldByAnotherProcessNeverHoldsUpAFrame) {
  openStore(path)->setInt("CurrentCash", 1000);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      _exit(3);
    char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(4);
    pause();
    _exit(0);
  }
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);

  auto store = openStore(path);
  ASSERT_NE(store, nullptr);
  // Were each refused frame to wait for the lock, these would take minutes and time the test out.
  for (int frame = 1; frame <= 300; ++frame) {
    store->setInt("CurrentCash", 1000 + frame);
    EXPECT_FALSE(store->commitFrame());
  }
  EXPECT_TRUE(mentions(store->notices(), "another copy of the game"));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(store->commitFrame());
  store.reset();
  EXPECT_EQ(openStore(path)->getInt("CurrentCash"), 1300);
}

TEST_F(StoreFaults, ASecondCopyOfTheGameIsToldAtStart) {
  auto first = openStore(path);
  EXPECT_TRUE(first->notices().empty());
  auto second = openStore(path);
  EXPECT_TRUE(mentions(second->notices(), "Another copy of the game is running"));
  second.reset();
  first.reset();
  EXPECT_TRUE(openStore(path)->notices().empty());
}

TEST_F(StoreFaults, TheCopyAlreadyRunningIsToldWhenASecondOneStarts) {
  auto first = openStore(path);
  auto second = openStore(path);
  EXPECT_TRUE(mentions(first->notices(), "Another copy of the game was started")) << ::testing::PrintToString(inEnglish(first->notices()));
  second.reset();
  first.reset();
  EXPECT_TRUE(openStore(path)->notices().empty());  // the next run starts with nothing to say
}

TEST_F(StoreFaults, ALockPathThatCannotBeUsedIsTold) {
  fs::create_directory(path + ".lock");
  auto store = openStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(mentions(store->notices(), "A second copy of the game would go unnoticed")) << ::testing::PrintToString(inEnglish(store->notices()));
  store->setInt("CurrentCash", 1200);
  EXPECT_TRUE(store->save());  // the saved data itself is fine
}

// --- A disk that fails at start --------------------------------------------------------------

// The real file through SQLite's own file layer, on a disk that is full: every write and the
// log index's shared memory fail as they do when no block is left.
class FullDiskFiles {
 public:
  FullDiskFiles() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "full-disk";
    vfs_.szOsFile = real_->szOsFile + static_cast<int>(sizeof(Wrapped) - sizeof(sqlite3_file));
    vfs_.pAppData = this;
    vfs_.xOpen = &FullDiskFiles::openFile;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDiskFiles() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }

 private:
  struct Wrapped {
    sqlite3_file base;  // our methods
    const sqlite3_io_methods* realMethods;
    alignas(8) unsigned char real[1];  // the real file layer's own state follows
  };
  static sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<Wrapped*>(f)->real);
  }
  static int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FullDiskFiles*>(vfs->pAppData);
    auto* w = reinterpret_cast<Wrapped*>(file);
    std::memset(realOf(file), 0, static_cast<size_t>(self->real_->szOsFile));
    int rc = self->real_->xOpen(self->real_, name, realOf(file), flags, outFlags);
    w->realMethods = realOf(file)->pMethods;
    if (!w->realMethods) {
      file->pMethods = nullptr;
      return rc;
    }
    static sqlite3_io_methods methods;
    methods = *w->realMethods;
    methods.xClose = [](sqlite3_file* f) { return reinterpret_cast<Wrapped*>(f)->realMethods->xClose(realOf(f)); };
    methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
      return reinterpret_cast<Wrapped*>(f)->realMethods->xRead(realOf(f), b, n, at);
    };
    methods.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return reinterpret_cast<Wrapped*>(f)->realMethods->xTruncate(realOf(f), n); };
    methods.xSync = [](sqlite3_file* f, int flags) { return reinterpret_cast<Wrapped*>(f)->realMethods->xSync(realOf(f), flags); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return reinterpret_cast<Wrapped*>(f)->realMethods->xFileSize(realOf(f), n); };
    methods.xLock = [](sqlite3_file* f, int l) { return reinterpret_cast<Wrapped*>(f)->realMethods->xLock(realOf(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return reinterpret_cast<Wrapped*>(f)->realMethods->xUnlock(realOf(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return reinterpret_cast<Wrapped*>(f)->realMethods->xCheckReservedLock(realOf(f), r);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return reinterpret_cast<Wrapped*>(f)->realMethods->xFileControl(realOf(f), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return reinterpret_cast<Wrapped*>(f)->realMethods->xSectorSize(realOf(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return reinterpret_cast<Wrapped*>(f)->realMethods->xDeviceCharacteristics(realOf(f));
    };
    methods.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) { return SQLITE_IOERR_SHMSIZE; };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return reinterpret_cast<Wrapped*>(f)->realMethods->xShmLock(realOf(f), o, n, fl); };
    methods.xShmBarrier = [](sqlite3_file* f) { reinterpret_cast<Wrapped*>(f)->realMethods->xShmBarrier(realOf(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return reinterpret_cast<Wrapped*>(f)->realMethods->xShmUnmap(realOf(f), d); };
    methods.xFetch = nullptr;
    methods.xUnfetch = nullptr;
    if (methods.iVersion > 2) methods.iVersion = 2;
    file->pMethods = &methods;
    return rc;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

TEST_F(StoreFaults, ADiskThatFailsAtStartIsReadWithoutSavingInsteadOfStartingEmpty) {
  {
    auto store = openStore(path);
    store->setInt("CurrentCash", 13000);
    store->setInt("LevelsUnlocked", 7);
  }
  {
    FullDiskFiles full;
    auto store = openStore(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("CurrentCash"), 13000);
    EXPECT_EQ(store->getInt("LevelsUnlocked"), 7);
    EXPECT_TRUE(mentions(store->notices(), "Progress will not be saved: the disk refused the saved data"))
        << ::testing::PrintToString(inEnglish(store->notices()));
    store->setInt("CurrentCash", 13500);
    EXPECT_FALSE(store->save());
  }
  EXPECT_EQ(integrityOf(path), "ok");
  EXPECT_EQ(openStore(path)->getInt("CurrentCash"), 13000);
  EXPECT_TRUE(setAside(dir.path()).empty());  // never taken for damage
}

// --- Read-only saved data --------------------------------------------------------------------

// Runs `body` in a child process that may not write where the store is (as nobody, when the
// tests run as root, to whom every mode bit is writable) and returns what it printed.
std::string asReader(const Callable<std::string()>& body) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
    }
    std::string text = body();
    if (write(out[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(4);
    _exit(0);
  }
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

TEST_F(StoreFaults, ReadOnlySavedDataIsReadAndThePlayerIsToldNothingWillBeSaved) {
  struct Case {
    const char* name;
    mode_t fileMode, folderMode;
  };
  for (Case c : {Case{"read-only file", 0444, 0777}, Case{"read-only folder", 0644, 0555}}) {
    testing::TempDir place;
    std::string file = place.file("railhead.db");
    {
      auto store = openStore(file);
      store->setInt("LevelsUnlocked", 7);
      store->setString("DriverName", "Ann");
    }
    chmod(file.c_str(), c.fileMode);
    chmod(place.path().c_str(), c.folderMode);
    std::string seen = asReader([&] {
      std::string error;
      auto backend = SqliteStoreBackend::open(file, error);
      if (!backend) return "refused: " + error;
      KeyValueStore store(std::move(backend));
      std::string text = std::to_string(store.getInt("LevelsUnlocked")) + " " + store.getString("DriverName");
      for (auto& line : inEnglish(store.notices())) text += " | " + line;
      store.setInt("LevelsUnlocked", 8);
      text += store.save() ? " | saved" : " | not saved";
      for (auto& line : inEnglish(store.notices())) text += " | " + line;
      return text;
    });
    chmod(place.path().c_str(), 0755);
    EXPECT_EQ(seen, "7 Ann | Progress will not be saved: the saved data is read-only. | not saved | "
                    "Progress will not be saved: the saved data is read-only.")
        << c.name;
    chmod(file.c_str(), 0644);
    EXPECT_EQ(openStore(file)->getInt("LevelsUnlocked"), 7) << c.name;
  }
}

}  // namespace
}  // namespace railhead
