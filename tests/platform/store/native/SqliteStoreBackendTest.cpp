#include "platform/store/native/SqliteStoreBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/store/native/SavedFile.h"

namespace railhead {
namespace {

class SqliteStore : public testing::SavedFile {};

TEST_F(SqliteStore, KeepsEveryValueAndItsKindAcrossReopen) {
  {
    auto store = openStore(path);
    store->setInt("CurrentCash", 1000);
    store->setInt("Low", std::numeric_limits<int32_t>::min());
    store->setInt("High", std::numeric_limits<int32_t>::max());
    store->setString("DriverName", "Ann \"the\" 'driver'; DROP TABLE store_values; --");
    store->setString("Digits", "12");  // a text of digits stays a text
    store->setString("Empty", "");
    store->setString("Mixed", "was text");
    store->setInt("Gone", 5);
    ASSERT_TRUE(store->commitFrame());
    store->setInt("Mixed", 7);  // a key holds one kind: the int replaces the text
    store->deleteKey("Gone");
  }  // closing saves the frame in progress
  auto store = openStore(path);
  EXPECT_EQ(store->getInt("CurrentCash"), 1000);
  EXPECT_EQ(store->getInt("Low"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->getInt("High"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->getString("DriverName"), "Ann \"the\" 'driver'; DROP TABLE store_values; --");
  EXPECT_EQ(store->getString("Digits"), "12");
  EXPECT_TRUE(store->hasKey("Empty"));
  EXPECT_EQ(store->getInt("Mixed"), 7);
  EXPECT_EQ(store->getString("Mixed"), "");
  EXPECT_EQ(store->getString("Mixed.unreadable"), "was text");  // the text the int replaced
  EXPECT_FALSE(store->hasKey("Gone"));
  EXPECT_EQ(store->getInt("Absent"), 0);
  EXPECT_EQ(store->getInt("Absent", 42), 42);
  EXPECT_EQ(store->getString("Absent"), "");
  EXPECT_EQ(store->entries().size(), 8u);
}

TEST_F(SqliteStore, RefusesAFolderItCannotReachNamingIt) {
  std::string error;
  std::string missingFolder = dir.file("no/such/folder/railhead.db");
  EXPECT_EQ(SqliteStoreBackend::open(missingFolder, error), nullptr);
  EXPECT_NE(error.find(missingFolder), std::string::npos) << error;
}

TEST_F(SqliteStore, AFrameRefusedWhileTheFileIsLockedIsWrittenLater) {
  auto store = openStore(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("CurrentCash", 1500);
  EXPECT_FALSE(store->commitFrame());  // refused at once; the write stays pending
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->setInt("LevelsUnlocked", 2);
  EXPECT_TRUE(store->commitFrame());
  store.reset();
  store = openStore(path);
  EXPECT_EQ(store->getInt("CurrentCash"), 1500);
  EXPECT_EQ(store->getInt("LevelsUnlocked"), 2);
}

// --- A writer killed at any moment ---------------------------------------------------------

constexpr int kFrameKeys = 40;

// Frame k leaves a state in which every key names k, so any mix of two frames shows.
void writeFrame(KeyValueStore& store, int32_t k) {
  store.setInt("frame", k);
  for (int j = 0; j < kFrameKeys; ++j) store.setInt("key" + std::to_string(j), k * kFrameKeys + j);
  store.setString("name", "frame " + std::to_string(k));
  if (k % 2)
    store.setInt("mixed", k);
  else
    store.setString("mixed", std::to_string(k));
  if (k % 2)
    store.deleteKey("gone");
  else
    store.setInt("gone", k);
}

::testing::AssertionResult holdsWholeFrame(KeyValueStore& store, int32_t k) {
  auto fail = [&](const std::string& what) { return ::testing::AssertionFailure() << "frame " << k << ": " << what; };
  if (k == 0) return store.entries().empty() ? ::testing::AssertionSuccess() : fail("expected an empty store");
  if (store.getInt("frame") != k) return fail("frame key is " + std::to_string(store.getInt("frame")));
  for (int j = 0; j < kFrameKeys; ++j)
    if (store.getInt("key" + std::to_string(j)) != k * kFrameKeys + j) return fail("key" + std::to_string(j));
  if (store.getString("name") != "frame " + std::to_string(k)) return fail("name");
  if (k % 2 ? store.getInt("mixed", -1) != k : store.getString("mixed") != std::to_string(k)) return fail("mixed");
  if (store.hasKey("gone") != (k % 2 == 0)) return fail("gone");
  return ::testing::AssertionSuccess();
}

[[noreturn]] void runWriter(const std::string& path, int ackFd) {
  std::string error;
  auto backend = SqliteStoreBackend::open(path, error);
  if (!backend) _exit(3);
  KeyValueStore store(std::move(backend));
  for (int32_t k = store.getInt("frame") + 1;; ++k) {
    writeFrame(store, k);
    if (!store.commitFrame()) _exit(4);
    if (write(ackFd, &k, sizeof k) != sizeof k) _exit(5);
  }
}

TEST_F(SqliteStore, AWriterKilledAtRandomMomentsLeavesOnlyWholeCommittedFrames) {
  constexpr int kKills = 220;
  Random random(20240611);
  int32_t committed = 0;  // the frame the file held after the last kill
  int framesAcknowledged = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      runWriter(path, fds[1]);
    }
    close(fds[1]);
    int32_t acked = committed, k = 0;
    // One kill in eight lands while the writer opens the file; the others after a few of its
    // frames, anywhere inside the next ones, however busy the machine is.
    if (random.range(0, 8) != 0) {
      for (int frames = random.range(0, 6); frames > 0 && read(fds[0], &k, sizeof k) == sizeof k; --frames) {
        acked = k;
        ++framesAcknowledged;
      }
    }
    usleep(static_cast<useconds_t>(random.range(0, 3000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);
    // Every ack the writer sent before it died is in the pipe now.
    while (read(fds[0], &k, sizeof k) == sizeof k) {
      acked = k;
      ++framesAcknowledged;
    }
    close(fds[0]);

    ASSERT_EQ(integrityOf(path), "ok") << "after kill " << kill;
    auto store = openStore(path);
    ASSERT_NE(store, nullptr);
    int32_t held = store->getInt("frame");
    // The last acknowledged frame, or the next one if the kill came between its commit and its ack.
    ASSERT_TRUE(held == acked || held == acked + 1) << "kill " << kill << ": holds " << held << ", acked " << acked;
    ASSERT_TRUE(holdsWholeFrame(*store, held)) << "after kill " << kill;
    committed = held;
  }
  EXPECT_GT(framesAcknowledged, kKills);  // the kills did land among commits, not only at start-up
}

}  // namespace
}  // namespace railhead
