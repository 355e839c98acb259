#pragma once
#include <string>

#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"

namespace railhead {

// Keeps a label on the player's cash as it stands in the store. Credits and debits come from
// many places (a claimed reward, a purchase, a level's pay before the menu loads), so the
// label is not told of them: it looks each frame and rewrites itself only when the sum moved.
class CashLabel {
 public:
  void refresh(Text* label, const KeyValueStore& store) {
    if (!label) return;
    const int cash = store.getInt(keys::CurrentCash);
    if (label == label_ && cash == shown_) return;
    label->text = std::to_string(cash);
    label_ = label;
    shown_ = cash;
  }

 private:
  const Text* label_ = nullptr;
  int shown_ = 0;
};

}  // namespace railhead
