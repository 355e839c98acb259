// {"adCard": "close"}: with the house cards playing ("ads": "house"), closes the card on screen
// as a player would: waits out its countdown, then a finger on its close button for one frame.
// With no card on screen it does nothing, so a script can offer to close one at every turn.
#include <string>

#include "app/sim/InputSteps.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

namespace {

constexpr double kLongestCountdown = 10.0;

bool checkAdCard(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"adCard"}, error)) return false;
  if (step["adCard"] != "close") return refuse(error, "\"adCard\" takes \"close\"");
  return true;
}

const HouseAdPresenter::ButtonView* closeButton(const HouseAdPresenter::CardView& card) {
  for (const auto& b : card.buttons)
    if (b.button == HouseAdPresenter::CardButton::Close) return &b;
  return nullptr;
}

bool runAdCard(Simulator& sim, const Json&, std::string& error) {
  auto* house = dynamic_cast<HouseAdPresenter*>(&sim.host().ads.presenter());
  if (!house) return refuse(error, "there are no cards to close: the script's \"ads\" is not \"house\"");
  const Vec2 screen = sim.host().input.screenSize();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  for (uint64_t waited = 0; house->view(aspect) && !closeButton(*house->view(aspect)); ++waited) {
    if (waited > sim.framesFor(kLongestCountdown)) return refuse(error, "the card on screen never offered its close button");
    sim.frame();
  }
  auto card = house->view(aspect);
  if (!card) return true;
  const HouseAdPresenter::Area& at = closeButton(*card)->area;
  InputFeed idle = idleScript(sim).base;
  InputFeed press = idle;
  // The card counts from the top-left corner, the feed from the bottom-left.
  press.touches.push_back({1, {(at.x + at.width / 2) * screen.x, (1.0f - (at.y + at.height / 2)) * screen.y}});
  sim.host().setInputFeed(press);
  sim.frame();
  sim.host().setInputFeed(idle);
  sim.frame();
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(adCard, checkAdCard, runAdCard);

}  // namespace railhead
