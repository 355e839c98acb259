#pragma once
#include <vector>

#include "menu/CashLabel.h"
#include "platform/scene/Component.h"

namespace railhead {

class ScaleObject;
class Text;

// The locomotive showroom: one button per locomotive (enlarged while highlighted), its outline,
// picture and data sheet; buying locomotives 1 and 2 with cash, and choosing any owned
// one as "CurrentTrain". Opening the showroom always highlights the current locomotive.
class TrainButtonScaler final : public Component {
 public:
  // Index = locomotive number; each button carries a ScaleObject.
  std::vector<GameObject*> buttons;
  std::vector<GameObject*> outlines;
  std::vector<GameObject*> specs;
  std::vector<GameObject*> images;
  int currentSelectedTrain = 0;
  // Entry 0 belongs to locomotive 1, entry 1 to locomotive 2.
  std::vector<GameObject*> buyButtons;
  std::vector<GameObject*> selectButtons;
  GameObject* buyTrainButton = nullptr;
  GameObject* selectTrainButton = nullptr;
  Text* buyText = nullptr;
  Text* currentCash = nullptr;

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void update() override;

  void SelectATrain(int id);
  void BuyTrain();
  void SelectTheTrain();

 private:
  ScaleObject* effectOf(int train) const;
  void enlarge(int train);
  void shrink(int train);
  // Steps shared by opening the showroom and its set-up: the current locomotive highlighted,
  // the markers of what is owned.
  void highlightCurrent();
  void showDetailsOf(int train);
  void showOwnershipMarkers();
  void showCash();
  CashLabel cashShown_;
};

}  // namespace railhead
