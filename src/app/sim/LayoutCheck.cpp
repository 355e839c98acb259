#include "app/sim/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "render/SceneUi.h"
#include "render/TextLayout.h"

namespace railhead {

namespace {

// Pixels of slack for edges that meet: layouts are made of rounded floats.
constexpr float kSlack = 1.0f;

bool isTarget(const GameObject& object) {
  if (const auto* field = object.get<InputField>(); field && field->enabled()) return true;
  for (auto& c : object.components())
    if (dynamic_cast<PointerHandler*>(c.get()) && c->enabled()) return true;
  return false;
}

bool within(const GameObject* object, const GameObject* outer) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool overlap(const Rect& a, const Rect& b) {
  float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return w > kSlack && h > kSlack;
}

bool coversScreen(const Rect& r, Vec2 screen) { return inside(Rect{Vec2(0.0f), screen}, r); }

std::string dp(float pixels, float density) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", pixels / density);
  return text;
}

std::string size(const Rect& r, float density) { return dp(r.size().x, density) + " x " + dp(r.size().y, density) + " dp"; }

// The rectangle the text's lines take in its box, as they are drawn.
Rect drawnText(const TextLayout& laid, const Rect& box, const TextStyle& style) {
  Vec2 extent(laid.widest(), laid.height());
  Vec2 min = box.min;
  if (style.horizontal == HorizontalAlign::Center) min.x += (box.size().x - extent.x) / 2;
  if (style.horizontal == HorizontalAlign::Right) min.x = box.max.x - extent.x;
  if (style.vertical == VerticalAlign::Middle) min.y += (box.size().y - extent.y) / 2;
  if (style.vertical == VerticalAlign::Top) min.y = box.max.y - extent.y;
  return Rect{min, min + extent};
}

// What a text is drawn on: its own backing, or the nearest shown picture or backing above it.
const UiSystem::Element* panelOf(const std::vector<UiSystem::Element>& elements, size_t index) {
  for (const GameObject* o = elements[index].object; o; o = o->parent()) {
    if (o->get<Canvas>()) return nullptr;
    const auto* image = o->get<Image>();
    if (!image || !image->enabled() || image->color.a <= 0.05f) continue;
    for (const auto& e : elements)
      if (e.object == o && e.layout) return &e;
  }
  return nullptr;
}

// Whether something drawn after the element at `index`, and not part of it, hides `point` of it:
// a text under a dimmed backdrop or a card is out of sight, not in the way.
bool hiddenAt(const std::vector<UiSystem::Element>& elements, size_t index, Vec2 point) {
  for (size_t k = index + 1; k < elements.size(); ++k) {
    const auto& e = elements[k];
    const auto* image = e.object->get<Image>();
    if (!e.layout || !image || !image->enabled() || image->color.a <= 0.5f) continue;
    if (within(e.object, elements[index].object)) continue;
    const Rect& r = e.screenRect;
    if (point.x >= r.min.x && point.x <= r.max.x && point.y >= r.min.y && point.y <= r.max.y) return true;
  }
  return false;
}

// The targets a press on their centre reaches (faults for those it does not), skipping what a
// full-screen panel or a padlock takes out of play.
std::vector<const UiSystem::Element*> pressable(const Scene& scene, const std::vector<UiSystem::Element>& elements,
                                                Vec2 screenSize, std::vector<std::string>* faults) {
  std::vector<const UiSystem::Element*> inPlay;
  for (const auto& e : elements) {
    if (!e.layout || !isTarget(*e.object)) continue;
    Vec2 centre = e.screenRect.center();
    GameObject* top = UiSystem::raycast(elements, centre);
    // Under a full-screen panel drawn over it (a dimmed backdrop and its card), the target is
    // out of play rather than broken.
    bool modal = false;
    for (const GameObject* o = top; o && !modal; o = o->parent())
      if (!within(e.object, o))
        for (const auto& other : elements)
          if (other.object == o && other.layout && coversScreen(other.screenRect, screenSize)) modal = true;
    // A padlock laid wholly over a locked button takes its presses on purpose (it may answer
    // them itself, saying how the button opens).
    const UiSystem::Element* cover = nullptr;
    for (const GameObject* o = top; o && !cover; o = o->parent())
      for (const auto& other : elements)
        if (other.object == o && other.layout && (o == top || isTarget(*o))) cover = &other;
    bool locked = cover && !within(cover->object, e.object) && !within(e.object, cover->object) &&
                  inside(e.screenRect, cover->screenRect);
    if (modal || locked) continue;
    GameObject* hit = UiSystem::pressTarget(scene, centre);
    if (hit && (within(hit, e.object) || within(e.object, hit)))
      inPlay.push_back(&e);
    else if (faults)
      faults->push_back(e.object->path() + ": a press on its centre lands on " + (top ? top->path() : std::string("nothing")));
  }
  return inPlay;
}

}  // namespace

std::vector<PlacedTarget> targetsInPlay(const Scene& scene) {
  const std::vector<UiSystem::Element> elements = UiSystem::layout(scene);
  std::vector<PlacedTarget> out;
  for (const auto* e : pressable(scene, elements, uiScreen(scene.engine()).size, nullptr))
    out.push_back({e->object, e->screenRect});
  return out;
}

std::vector<std::string> checkLayout(const Scene& scene, const FontAtlas* atlas, const LayoutRules& rules) {
  std::vector<std::string> faults;
  const UiScreen screen = uiScreen(scene.engine());
  const float density = screen.density;
  const std::vector<UiSystem::Element> elements = UiSystem::layout(scene);
  auto fault = [&](const GameObject& o, const std::string& what) { faults.push_back(o.path() + ": " + what); };

  std::vector<const UiSystem::Element*> inPlay = pressable(scene, elements, screen.size, &faults);
  if (rules.mostTargets >= 0 && static_cast<int>(inPlay.size()) > rules.mostTargets) {
    std::string names;
    for (const auto* e : inPlay) names += (names.empty() ? "" : ", ") + e->object->name();
    faults.push_back(std::to_string(inPlay.size()) + " controls on screen, over " + std::to_string(rules.mostTargets) +
                     ": " + names);
  }

  for (const auto* e : inPlay) {
    const Rect& r = e->screenRect;
    if (coversScreen(r, screen.size)) continue;  // a tap-anywhere backdrop
    if (r.size().x + kSlack < rules.minTargetDp * density || r.size().y + kSlack < rules.minTargetDp * density)
      fault(*e->object, "target is " + size(r, density) + ", under " + dp(rules.minTargetDp, 1) + " dp");
    if (!inside(r, screen.safe)) fault(*e->object, "target leaves the screen's safe area");
  }
  for (size_t i = 0; i < inPlay.size(); ++i)
    for (size_t j = i + 1; j < inPlay.size(); ++j) {
      const auto *a = inPlay[i], *b = inPlay[j];
      if (within(a->object, b->object) || within(b->object, a->object)) continue;
      if (coversScreen(a->screenRect, screen.size) || coversScreen(b->screenRect, screen.size)) continue;
      if (overlap(a->screenRect, b->screenRect)) fault(*a->object, "overlaps the target " + b->object->path());
    }

  TextLayout laid;
  for (size_t i = 0; i < elements.size(); ++i) {
    const auto& e = elements[i];
    const auto* text = e.object->get<Text>();
    if (!e.layout || !text || !text->enabled() || text->text.empty() || text->color.a <= 0.05f) continue;
    // Drawn as the renderer draws it: at its own placement's pixels per canvas unit.
    float unit = e.layout->placement().unit.y;
    TextStyle style = SceneUi::textStyle(*text, unit);
    float drawnSize = style.size;
    Rect drawn = e.screenRect;
    if (atlas) {
      laid.layout(*atlas, text->text, style, e.screenRect.size().x, e.screenRect.size().y);
      drawnSize = laid.size();
      drawn = drawnText(laid, e.screenRect, style);
      if (laid.widest() > e.screenRect.size().x + kSlack || laid.height() > e.screenRect.size().y + kSlack)
        fault(*e.object, "\"" + text->text + "\" does not fit its " + size(e.screenRect, density) + " box");
    }
    if (drawnSize + 0.05f < rules.minTextDp * density)
      fault(*e.object, "text \"" + text->text + "\" is " + dp(drawnSize, density) + " dp high, under " +
                           dp(rules.minTextDp, 1) + " dp");
    if (!inside(drawn, screen.safe))
      fault(*e.object, "text \"" + text->text + "\" leaves the screen's safe area");
    else if (const auto* panel = panelOf(elements, i); panel && !inside(drawn, panel->screenRect))
      fault(*e.object, "text \"" + text->text + "\" spills out of " + panel->object->path());
    // A read-out under a button cannot be read, and over one it hides what the button is.
    if (hiddenAt(elements, i, drawn.center())) continue;
    for (const auto* target : inPlay)
      if (!within(e.object, target->object) && !within(target->object, e.object) &&
          !coversScreen(target->screenRect, screen.size) && overlap(drawn, target->screenRect))
        fault(*e.object, "text \"" + text->text + "\" meets the target " + target->object->path());
  }
  return faults;
}

}  // namespace railhead
