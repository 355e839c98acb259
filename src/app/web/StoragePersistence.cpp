/*
 * Asks the browser once to keep the page's storage, then polls for the answer at each frame's end
 * until it comes, since the browser replies asynchronously.
 */
#include "app/web/StoragePersistence.h"

#include <emscripten.h>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

// clang-format off
// Asks for persistent storage; the answer waits in Module.railheadPersisted (1 granted, 2 not,
// 3 the browser cannot say).
EM_JS(void, pageAskPersistent, (), {
  Module.railheadPersisted = 0;
  try {
    if (!navigator.storage || !navigator.storage.persist) {
      Module.railheadPersisted = 3;
      return;
    }
    // Storage that is already persistent is not requested again; a rejection at either step ends
    // as 3.
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((granted) => { Module.railheadPersisted = granted ? 1 : 2; }, () => { Module.railheadPersisted = 3; });
  } catch (e) {
    Module.railheadPersisted = 3;
  }
});
EM_JS(int, pagePersistentAnswer, (), { return Module.railheadPersisted | 0; });
// clang-format on

namespace railhead {

void StoragePersistence::endFrame(Scene&) {
  if (answered_) return;
  if (!asked_) {
    // Leaves asked_ unset, so the check repeats each frame until either count reaches 1.
    if (store_.getInt(keys::LevelsUnlocked) < 1 && store_.getInt(keys::TMLevelsUnlocked) < 1) return;
    asked_ = true;
    pageAskPersistent();
    return;
  }
  int answer = pagePersistentAnswer();
  if (answer == 0) return;
  answered_ = true;
  if (answer == 1) {
    log("saved data: the browser keeps it for good");
    return;
  }
  // Answers 2 and 3 both end here: without a clear yes, the player is told.
  logWarning("saved data: the browser did not grant persistent storage");
  store_.addNotice({"store.may_clear", {}});
}

}  // namespace railhead
