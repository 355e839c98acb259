#include "platform/ui/StoreNoticeBanner.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

namespace {
constexpr int kAboveEverything = 10000;
// Two lines of small text on a landscape phone, four on one held upright (a narrower line: the
// longest notice in German takes four), in units of a 1280 x 720 layout: enough to be read,
// little enough to leave the scene beneath.
constexpr float kStripHeight = 56.0f;
constexpr float kPortraitStripHeight = 108.0f;
constexpr float kCloseWidth = 56.0f;
// A scene's top row: widgets whose top edge lies in this top part of the screen and that are
// no taller than a row (a panel or a backdrop filling the screen is no row).
constexpr float kTopBand = 0.12f;
constexpr float kRowHeightAtMost = 0.3f;

bool contains(const std::vector<StoreNotice>& lines, const StoreNotice& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool within(const GameObject* object, const GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

// Whether the element draws something a player would miss if the strip covered it.
bool drawsSomething(const GameObject& object) {
  if (const auto* text = object.get<Text>()) return text->enabled() && !text->text.empty() && text->color.w > 0.0f;
  if (const auto* image = object.get<Image>()) return image->enabled() && image->color.w > 0.0f;
  return false;
}
}  // namespace

void StoreNoticeBanner::sceneStarting(Scene&) {
  root_ = strip_ = nullptr;
  stripRect_ = nullptr;
  label_ = nullptr;  // built again in the new scene, still counting its time on screen
}

void StoreNoticeBanner::sceneEnding(Scene&) {
  root_ = strip_ = nullptr;
  stripRect_ = nullptr;
  label_ = nullptr;
}

void StoreNoticeBanner::endFrame(Scene& scene) {
  std::vector<StoreNotice> standing = store_.notices();
  // A notice that went away may be said again when it comes back.
  std::erase_if(said_, [&](const StoreNotice& line) { return !contains(standing, line); });
  std::vector<StoreNotice> unsaid;
  for (StoreNotice& line : standing)
    if (!contains(said_, line)) unsaid.push_back(std::move(line));

  if (std::any_of(unsaid.begin(), unsaid.end(), [&](const StoreNotice& line) { return !contains(showing_, line); }))
    shownFor_ = 0.0f;  // something new to say: its full time on screen
  bool changed = unsaid != showing_;
  showing_ = std::move(unsaid);
  if (showing_.empty()) {
    if (strip_) strip_->setActive(false);
    return;
  }
  // Built only once there is something to say, so that a scene with nothing to report holds
  // exactly the objects its file made.
  if (!strip_) {
    build(scene);
    changed = true;
  }
  if (changed || texts_.language() != language_) {
    std::string text;
    for (const StoreNotice& line : showing_) text += (text.empty() ? "" : "  ") + texts_.formatWith(line.key, line.args);
    label_->text = text;
    language_ = texts_.language();
  }
  shownFor_ += scene.engine().time().unscaledDeltaTime;
  if (shownFor_ >= kShownSeconds) {
    putAway();
    return;
  }
  strip_->setActive(true);
  placeUnderTopRow(scene);
}

void StoreNoticeBanner::putAway() {
  said_.insert(said_.end(), showing_.begin(), showing_.end());
  showing_.clear();
  if (strip_) strip_->setActive(false);
}

void StoreNoticeBanner::placeUnderTopRow(Scene& scene) {
  UiScreen screen = uiScreen(scene.engine());
  float height = screen.size.y;
  float under = screen.safe.max.y;  // the strip's top edge, in pixels from the bottom
  for (const UiSystem::Element& e : UiSystem::layout(scene)) {
    if (!e.layout || within(e.object, root_) || !drawsSomething(*e.object)) continue;
    const Rect& r = e.screenRect;
    if (r.max.y < height * (1.0f - kTopBand) || r.size().y > height * kRowHeightAtMost) continue;
    under = std::min(under, r.min.y);
  }
  float scale = root_->get<Canvas>()->scaleFactor(screen);
  stripRect_->anchoredPosition.y = -std::max(0.0f, screen.safe.max.y - under) / scale;
}

void StoreNoticeBanner::build(Scene& scene) {
  GameObject& root = scene.createObject(kObjectName);
  Canvas& canvas = root.add<Canvas>();
  canvas.sortOrder = kAboveEverything;
  canvas.referenceResolution = {1280.0f, 720.0f};
  root.add<RectTransform>();

  GameObject& strip = scene.createObject("Strip", &root);
  auto& rect = strip.add<RectTransform>();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.sizeDelta = {0.0f, kStripHeight};
  rect.portrait.sizeDelta = Vec2(0.0f, kPortraitStripHeight);
  rect.safeArea = true;  // clear of a notch
  auto& background = strip.add<Image>();
  background.color = {0.08f, 0.08f, 0.1f, 0.85f};
  // A tap anywhere on the strip puts it away; it also keeps that tap from reaching the scene.
  strip.add<Button>().addOnClick([this] { putAway(); }, "put the store notice away");

  GameObject& line = scene.createObject("Line", &strip);
  auto& lineRect = line.add<RectTransform>();
  lineRect.anchorMin = {0.0f, 0.0f};
  lineRect.anchorMax = {1.0f, 1.0f};
  lineRect.anchoredPosition = {-kCloseWidth / 2.0f, 0.0f};
  lineRect.sizeDelta = {-24.0f - kCloseWidth, 0.0f};
  auto& text = line.add<Text>();
  text.fontSize = 21.0f;
  text.color = {1.0f, 0.86f, 0.4f, 1.0f};
  text.raycastTarget = false;

  // The mark that says the strip can be tapped away.
  GameObject& close = scene.createObject("Close", &strip);
  auto& closeRect = close.add<RectTransform>();
  closeRect.anchorMin = {1.0f, 0.0f};
  closeRect.anchorMax = {1.0f, 1.0f};
  closeRect.pivot = {1.0f, 0.5f};
  closeRect.sizeDelta = {kCloseWidth, 0.0f};
  auto& mark = close.add<Text>();
  mark.text = "\u00d7";
  mark.fontSize = 34.0f;
  mark.color = {1.0f, 1.0f, 1.0f, 0.9f};
  mark.raycastTarget = false;

  root_ = &root;
  strip_ = &strip;
  stripRect_ = &rect;
  label_ = &text;
}

}  // namespace railhead
