/*
 * Runs the showroom where the player looks at locomotives, buys them and picks one to drive.
 * currentSelectedTrain is the one highlighted, which may not be owned; the stored CurrentTrain is
 * the one chosen, and enabling the component returns the highlight to it. The lists buttons,
 * outlines, specs and images are indexed by locomotive, while buyButtons and selectButtons leave
 * out locomotive 0 and are indexed one lower. Prices, ownership and cash are read from the store
 * when needed.
 */
#include "menu/TrainButtonScaler.h"

#include <string>

#include "fx/ScaleObject.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"
#include "state/Keys.h"
#include "state/Progress.h"

namespace railhead {

namespace {
// Locomotive 0 is owned from the start; 1 and 2 are sold for cash.
struct ForSale {
  const SavedKey& unlockedKey;
  const SavedKey& priceKey;
};
// Null means there is nothing to sell: locomotive 0, and any id other than 1 or 2. Locomotive 2 is
// entry 1 of the table.
const ForSale* forSale(int train) {
  static const ForSale kTrains[] = {{keys::Train1Unlocked, keys::Train1Price},
                                    {keys::Train2Unlocked, keys::Train2Price}};
  return train == 1 || train == 2 ? &kTrains[train - 1] : nullptr;
}
}  // namespace

void TrainButtonScaler::onCreate() {
  KeyValueStore& store = engine().store();
  // Only missing prices are written. A price already stored stays, so changing a default does not
  // reach a store that has one.
  for (const SavedKey& price : {keys::Train1Price, keys::Train2Price})
    if (!store.hasKey(price)) store.setInt(price, price.defaultInt);
}

void TrainButtonScaler::onEnable() {
  showCash();
  highlightCurrent();
  // The highlight has just gone back to the stored choice, so the showroom opens offering
  // selection and not a purchase.
  setShown(buyTrainButton, false);
  setShown(selectTrainButton, true);
}

void TrainButtonScaler::onStart() {
  KeyValueStore& store = engine().store();
  if (!store.hasKey(keys::CurrentTrain)) store.setInt(keys::CurrentTrain, 0);
  // Repeated because highlightCurrent takes the choice from the store, where a first run has only
  // now been given locomotive 0.
  highlightCurrent();
}

// Hides every outline, spec and image before showing one set, so nothing remains from an earlier
// highlight. The highlight comes from the store, so an unowned locomotive that was merely being
// looked at is dropped.
void TrainButtonScaler::highlightCurrent() {
  setAllShown(outlines, false);
  setAllShown(specs, false);
  setAllShown(images, false);
  currentSelectedTrain = engine().store().getInt(keys::CurrentTrain);
  // A button left enlarged when the showroom was closed on another highlight goes back.
  for (int train = 0; train < static_cast<int>(buttons.size()); ++train)
    if (train != currentSelectedTrain) shrink(train);
  enlarge(currentSelectedTrain);
  setEntryShown(outlines, currentSelectedTrain, true, "TrainButtonScaler.outlines");
  showDetailsOf(currentSelectedTrain);
  showOwnershipMarkers();
}

void TrainButtonScaler::showDetailsOf(int train) {
  setEntryShown(specs, train, true, "TrainButtonScaler.specs");
  setEntryShown(images, train, true, "TrainButtonScaler.images");
}

// Marks both locomotives as for sale, then swaps the markers of the owned ones. If only locomotive
// 2 is unlocked, entry 1 changes to select and entry 0 stays on buy.
void TrainButtonScaler::showOwnershipMarkers() {
  setAllShown(selectButtons, false);
  setAllShown(buyButtons, true);
  KeyValueStore& store = engine().store();
  for (int train : {1, 2}) {
    if (store.getInt(forSale(train)->unlockedKey) != 1) continue;
    setEntryShown(buyButtons, train - 1, false, "TrainButtonScaler.buyButtons");
    setEntryShown(selectButtons, train - 1, true, "TrainButtonScaler.selectButtons");
  }
}

// Returns null for an id outside the list, an empty slot or a button without the effect, so
// callers must check the result.
ScaleObject* TrainButtonScaler::effectOf(int train) const {
  auto* button = entryAt(buttons, train, "TrainButtonScaler.buttons");
  if (!button || !*button) return nullptr;
  auto* effect = (*button)->get<ScaleObject>();
  if (!effect) logWarning("TrainButtonScaler: button '" + (*button)->path() + "' has no ScaleObject");
  return effect;
}

void TrainButtonScaler::enlarge(int train) {
  if (auto* effect = effectOf(train)) effect->Scale(effect->finalScale);
}

void TrainButtonScaler::shrink(int train) {
  // Before its own set-up the effect has not yet taken its original scale, and a button that
  // has never been enlarged has nothing to shrink back from.
  auto* effect = effectOf(train);
  if (effect && effect->started()) effect->Scale(effect->originalScale);
}

void TrainButtonScaler::SelectATrain(int id) {
  // Checked before anything changes, so a bad id leaves the present highlight as it was.
  if (id < 0 || id >= static_cast<int>(buttons.size())) {
    logWarning("TrainButtonScaler.SelectATrain: there is no locomotive " + std::to_string(id));
    return;
  }
  // Must come before currentSelectedTrain is overwritten, or the old button could no longer be
  // found and would stay enlarged.
  shrink(currentSelectedTrain);
  currentSelectedTrain = id;
  enlarge(id);
  setAllShown(outlines, false);
  setEntryShown(outlines, id, true, "TrainButtonScaler.outlines");
  setAllShown(specs, false);
  setAllShown(images, false);
  showDetailsOf(id);

  KeyValueStore& store = engine().store();
  const ForSale* sale = forSale(id);
  // A locomotive with no sale entry counts as owned. That also makes sale non-null wherever owned
  // is false, which the price text below depends on.
  bool owned = !sale || store.getInt(sale->unlockedKey) != 0;
  setShown(buyTrainButton, !owned);
  setShown(selectTrainButton, owned);
  // Highlighting an owned locomotive makes it the current one at once; an unowned one shows its
  // price and leaves the stored choice alone.
  if (owned)
    store.setInt(keys::CurrentTrain, id);
  else if (buyText)
    buyText->text = gameTexts(engine()).format("showroom.buy", {{"price", std::to_string(store.getInt(sale->priceKey))}});
}

void TrainButtonScaler::BuyTrain() {
  const ForSale* sale = forSale(currentSelectedTrain);
  if (!sale) return;
  KeyValueStore& store = engine().store();
  int price = store.getInt(sale->priceKey);
  int cash = store.getInt(keys::CurrentCash);
  // Cash equal to the price is enough: 500 against 500 buys and leaves 0. With less, the press has
  // no effect.
  if (cash < price) return;
  store.setInt(sale->unlockedKey, 1);
  setShown(buyTrainButton, false);
  setShown(selectTrainButton, true);
  // The marker lists start at locomotive 1, so buying locomotive 2 swaps entry 1. forSale has
  // already ruled out 0, so the index cannot be negative.
  setEntryShown(buyButtons, currentSelectedTrain - 1, false, "TrainButtonScaler.buyButtons");
  setEntryShown(selectButtons, currentSelectedTrain - 1, true, "TrainButtonScaler.selectButtons");
  // Widened before the minus sign, so the negation is done in 64 bits and cannot overflow an int.
  addCash(store, -int64_t{price});
  showCash();
}

// Stores the highlighted locomotive. After a purchase this is what makes the new one current,
// since BuyTrain leaves CurrentTrain unchanged.
void TrainButtonScaler::SelectTheTrain() { engine().store().setInt(keys::CurrentTrain, currentSelectedTrain); }

// Refreshed every frame, so cash credited elsewhere shows while the showroom is open.
void TrainButtonScaler::update() { showCash(); }

void TrainButtonScaler::showCash() { cashShown_.refresh(currentCash, engine().store()); }

// currentSelectedTrain is registered like the other fields, but a value set through it lasts only
// until highlightCurrent reads the store on enabling.
RAILHEAD_COMPONENT(TrainButtonScaler) {
  c.field("buttons", &TrainButtonScaler::buttons)
      .field("outlines", &TrainButtonScaler::outlines)
      .field("specs", &TrainButtonScaler::specs)
      .field("images", &TrainButtonScaler::images)
      .field("currentSelectedTrain", &TrainButtonScaler::currentSelectedTrain)
      .field("buyButtons", &TrainButtonScaler::buyButtons)
      .field("selectButtons", &TrainButtonScaler::selectButtons)
      .field("buyTrainButton", &TrainButtonScaler::buyTrainButton)
      .field("selectTrainButton", &TrainButtonScaler::selectTrainButton)
      .field("buyText", &TrainButtonScaler::buyText)
      .field("currentCash", &TrainButtonScaler::currentCash)
      .op("SelectATrain", &TrainButtonScaler::SelectATrain)
      .op("BuyTrain", &TrainButtonScaler::BuyTrain)
      .op("SelectTheTrain", &TrainButtonScaler::SelectTheTrain);
}

}  // namespace railhead
