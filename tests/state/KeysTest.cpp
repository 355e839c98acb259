/*
 * Checks the table of saved keys and how its ranges protect readers of the store. The first two
 * tests work on the table and on single reads; the last writes out-of-range values into simulation
 * scripts and plays whole scenes from them.
 */
#include "state/Keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/SimRun.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/ZorvaAdCaller.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

TEST(SavedKeys, TableNamesEachKeyOnceWithADefaultInItsRange) {
  std::set<std::string_view> names;
  for (const SavedKey& key : kSavedKeys) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name << " is listed twice";
    if (key.type == SavedKey::Type::Int) {
      EXPECT_TRUE(key.holds(key.defaultInt)) << key.name;
    }
    // Comparing addresses proves that the lookup returns this very entry, not an equal one.
    EXPECT_EQ(savedKeyNamed(key.name), &key);
  }
  EXPECT_EQ(savedKeyNamed("CurrentTrackLevl"), nullptr);
}

TEST(SavedKeys, AValueOutsideTheRangeReadsAsTheDefault) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  EXPECT_EQ(keys::CurrentCash.read(store), 1000);  // missing
  store.setInt(keys::CurrentTrain, 2);
  EXPECT_EQ(keys::CurrentTrain.read(store), 2);
  // The store accepts the 3; it is the key's read that turns it into the default, 0.
  store.setInt(keys::CurrentTrain, 3);
  EXPECT_EQ(keys::CurrentTrain.read(store), 0);
}

// A damaged or edited store must never crash a scene: every ranged int key one past each end of
// its range, each scene played for a few seconds of menus, levels and their panels.
TEST(SavedKeys, EveryScenePlaysWithEveryKeyOutOfRange) {
  testing::TempDir dir;
  for (int side : {-1, +1}) {
    nlohmann::json store = nlohmann::json::object();
    for (const SavedKey& key : kSavedKeys) {
      if (key.type != SavedKey::Type::Int) continue;
      // Widened to 64 bits so that stepping past the smallest or largest int cannot overflow.
      int64_t past = side < 0 ? int64_t{key.min} - 1 : int64_t{key.max} + 1;
      // A range that already reaches the limit of a stored int has no storable value beyond it, so
      // that key stays out of the script.
      if (past < keys::kMinInt || past > keys::kMaxInt) continue;
      store[std::string(key.name)] = past;
    }
    for (const char* scene : {"menu", "driving", "tm"}) {
      nlohmann::json script = {{"scene", scene}, {"store", store}, {"steps", {{{"wait", 4}}}}};
      std::string path = dir.file(std::string("keys-") + scene + ".json");
      // The temporary stream closes at the end of this statement, so the script is fully written
      // before the simulation opens it.
      std::ofstream(path) << script.dump();
      SimOptions options{path, dir.file("trace.jsonl"), "", RAILHEAD_SOURCE_DIR "/assets"};
      std::ostringstream err;
      EXPECT_EQ(runSimulation(options, err), 0) << scene << " with every key " << (side < 0 ? "below" : "above")
                                                << " its range: " << err.str();
      // This static outlives the run, so it is put back before the next scene starts.
      ZorvaAdCaller::lastAdLocation = AdLocation::MainMenu;
    }
  }
}

}  // namespace
}  // namespace railhead
