#include "platform/ui/StoreNoticeBanner.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace railhead {

namespace {
constexpr int kAboveEverything = 10000;
// Two lines of small text on a phone held upright, in units of a 1280 x 720 layout: enough to
// be read, little enough to leave the screen's own title readable beneath.
constexpr float kStripHeight = 52.0f;
}  // namespace

void StoreNoticeBanner::sceneStarting(Scene&) {
  strip_ = nullptr;
  label_ = nullptr;
  shown_.clear();
}

void StoreNoticeBanner::sceneEnding(Scene&) {
  strip_ = nullptr;
  label_ = nullptr;
}

void StoreNoticeBanner::endFrame(Scene& scene) {
  std::string text;
  for (const std::string& line : store_.notices()) text += (text.empty() ? "" : "  ") + line;
  if (text == shown_) return;
  shown_ = text;
  // Built only once there is something to say, so that a scene with nothing to report holds
  // exactly the objects its file made.
  if (!strip_) build(scene);
  label_->text = text;
  strip_->setActive(!text.empty());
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
  rect.safeArea = true;  // clear of a notch
  auto& background = strip.add<Image>();
  background.color = {0.08f, 0.08f, 0.1f, 0.8f};
  background.raycastTarget = false;

  GameObject& line = scene.createObject("Line", &strip);
  auto& lineRect = line.add<RectTransform>();
  lineRect.anchorMin = {0.0f, 0.0f};
  lineRect.anchorMax = {1.0f, 1.0f};
  lineRect.sizeDelta = {-24.0f, 0.0f};
  auto& text = line.add<Text>();
  text.fontSize = 21.0f;
  text.color = {1.0f, 0.86f, 0.4f, 1.0f};
  text.raycastTarget = false;

  strip_ = &strip;
  label_ = &text;
}

}  // namespace railhead
