#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"
#include "state/Progress.h"

namespace railhead {

// What the two reward integrations share: while the component is active it listens to the
// claim event of the engine's calendar, and a claim credits the prize to a stored key
// and saves the store at once. Calendar is DailyRewards or TimedRewards.
template <class Calendar>
class RewardClaimCredit : public Component {
 public:
  void onEnable() override {
    calendar_ = engine().template system<Calendar>();
    if (!calendar_) {
      logWarning(std::string(creditKey_.name) + " cannot be credited: no reward calendar is running");
      return;
    }
    token_ = calendar_->onClaimPrize().subscribe([this](int slot) { credit(slot); });
  }
  void onDisable() override {
    // The calendar may have gone first (the host shutting down): leave it alone then.
    if (calendar_ && engine().template system<Calendar>() == calendar_) calendar_->onClaimPrize().unsubscribe(token_);
    calendar_ = nullptr;
  }

 protected:
  explicit RewardClaimCredit(const SavedKey& creditKey) : creditKey_(creditKey) {}

  void credit(int slot) {
    Calendar* calendar = engine().template system<Calendar>();
    if (!calendar) return;
    auto prize = calendar->rewardOf(slot);
    log(prize.unit);
    log(std::to_string(prize.reward));
    KeyValueStore& store = engine().store();
    addToBalance(store, creditKey_, prize.reward);
    store.save();
  }

 private:
  const SavedKey& creditKey_;
  Calendar* calendar_ = nullptr;
  int token_ = 0;
};

}  // namespace railhead
