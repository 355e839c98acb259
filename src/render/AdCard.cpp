/*
 * Turns the presenter's current view into batch shapes, added back to front so that later ones
 * cover earlier ones. The view gives its areas as fractions of the screen, which become pixels
 * here; text sizes and corners then scale with the card's shorter side or a button's height.
 * Nothing is kept between calls, so the view is asked for afresh each time.
 */
#include "render/AdCard.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/services/AdsLayer.h"
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

namespace {
ScreenRect pixels(const HouseAdPresenter::Area& a, Vec2 screen) {
  return {a.x * screen.x, a.y * screen.y, a.width * screen.x, a.height * screen.y};
}
}  // namespace

void drawAdCard(Engine& engine, const FontAtlas* atlas, Vec2 screen, UiBatch& out) {
  AdsLayer* ads = engine.system<AdsLayer>();
  // Null when the ads layer uses another kind of presenter; there is then no card to draw.
  auto* house = ads ? dynamic_cast<HouseAdPresenter*>(&ads->presenter()) : nullptr;
  // The height check also protects the division for the aspect ratio below.
  if (!house || screen.y <= 0) return;
  auto view = house->view(screen.x / screen.y);
  if (!view) return;

  out.rect({0, 0, screen.x, screen.y}, Vec4(0.02f, 0.03f, 0.06f, 0.72f));
  ScreenRect card = pixels(view->card, screen);
  float unit = std::min(card.width, card.height);
  out.rect(card, Vec4(0.97f, 0.97f, 0.95f, 1.0f), unit * 0.05f);
  ScreenRect band{card.x, card.y, card.width, card.height * 0.42f};
  bool rewarded = view->kind == HouseAdPresenter::CardKind::Rewarded;
  out.rect(band, rewarded ? Vec4(0.96f, 0.62f, 0.16f, 1.0f) : Vec4(0.18f, 0.42f, 0.72f, 1.0f), unit * 0.05f);
  // A square strip as tall as the corner radius fills the band's rounded lower corners, so it
  // meets the card's body in a straight edge.
  out.rect({band.x, band.y + band.height - unit * 0.05f, band.width, unit * 0.05f},
           rewarded ? Vec4(0.96f, 0.62f, 0.16f, 1.0f) : Vec4(0.18f, 0.42f, 0.72f, 1.0f));
  // Without an atlas the dimming, card and band still appear, but no text or buttons.
  if (!atlas) return;
  out.icon(*atlas, {band.x, band.y + band.height * 0.1f, band.width, band.height * 0.8f}, 0xe570,
           Vec4(1, 1, 1, 0.95f));

  float pad = card.width * 0.06f;
  TextStyle title;
  title.size = unit * 0.09f;
  title.face = FontFace::Bold;
  title.horizontal = HorizontalAlign::Center;
  title.vertical = VerticalAlign::Middle;
  Vec4 ink(0.12f, 0.14f, 0.18f, 1.0f);
  // Rows are fractions of the card's height: the band ends at 0.42, the title spans 0.44 to 0.56
  // and the message starts there.
  out.text(*atlas, {card.x + pad, card.y + card.height * 0.44f, card.width - 2 * pad, card.height * 0.12f},
           view->title, title, ink);
  TextStyle body = title;
  body.size = unit * 0.065f;
  body.face = FontFace::Regular;
  out.text(*atlas, {card.x + pad, card.y + card.height * 0.56f, card.width - 2 * pad, card.height * 0.14f},
           view->message, body, Vec4(0.3f, 0.32f, 0.36f, 1.0f));
  if (!view->countdown.empty()) {
    TextStyle count = title;
    count.size = unit * 0.07f;
    out.text(*atlas, {card.x + pad, card.y + card.height * 0.665f, card.width - 2 * pad, card.height * 0.1f},
             view->countdown, count, Vec4(0.45f, 0.47f, 0.5f, 1.0f));
  }
  for (const auto& b : view->buttons) {
    ScreenRect r = pixels(b.area, screen);
    bool skip = b.button == HouseAdPresenter::CardButton::Skip;
    out.rect(r, skip ? Vec4(0.55f, 0.57f, 0.6f, 1.0f) : Vec4(0.2f, 0.62f, 0.34f, 1.0f), r.height / 2);
    TextStyle label = title;
    label.size = r.height * 0.5f;
    out.text(*atlas, r, b.label, label, Vec4(1.0f));
  }
}

}  // namespace railhead
