/*
 * Answers JSON questions about the running game and keeps the frame measurements that some answers
 * need. install hands over the host and page, recordFrame stores each frame's times and drawing
 * figures, and answer parses a question and picks the helper for its one key. All of them share
 * the variables at the top of the file, so install has to come before any question about the game.
 * Failures come back as an error object, in the same JSON form as other answers.
 */
#include "app/web/PageProbe.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/common/GameHost.h"
#include "app/web/WebPage.h"
#include "platform/services/HouseAdPresenter.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/RectTransform.h"
#include "render/Renderer.h"

namespace railhead {

namespace {
// Borrowed, not owned: null until install, and the host and page must outlive the last question.
GameHost* gHost = nullptr;
Engine* gEngine = nullptr;
const WebPage* gPage = nullptr;

constexpr size_t kTimedFrames = 120;
std::vector<double> gLogicMs, gDrawMs;  // the last kTimedFrames frames, oldest overwritten
// Counts all recorded frames, not just those kept; its remainder by kTimedFrames is the slot to
// overwrite next.
size_t gTimed = 0;
FrameStats gDrawn;

// Takes a copy because nth_element reorders its input, and the ring must keep its order for the
// oldest frame to be the one overwritten. An even count gives the upper of the two middle values:
// 4, 1, 3, 2 gives 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

Json error(const std::string& what) { return Json{{"error", what}}; }

Json state() {
  Scene* scene = gEngine->scene();
  return Json{{"scene", scene ? scene->buildIndex() : -1},
              {"timeScale", gEngine->time().timeScale},
              {"frame", gEngine->time().frameCount},
              {"loading", gEngine->loadPending()},
              {"width", gPage->width()},
              {"height", gPage->height()},
              {"ratio", gPage->pixelRatio()}};
}

// Canvas pixels (bottom-left) into CSS pixels (top-left).
Json cssPoint(Vec2 p) {
  // With a ratio of 2 and a height of 1600, the canvas point (200, 400) becomes (100, 600).
  double r = gPage->pixelRatio();
  return Json::array({p.x / r, (gPage->height() - p.y) / r});
}

Json widget(Scene& scene, const std::string& path) {
  GameObject* object = scene.find(path);
  if (!object) return error("no object " + path);
  auto* rect = object->get<RectTransform>();
  if (!rect) return error(path + " is not a user-interface element");
  // The rectangle's y runs upwards, so its top edge is max.y: at height 1600 and ratio 2, a max.y
  // of 1500 gives a CSS y of 50.
  Rect r = rect->screenRect();
  double ratio = gPage->pixelRatio();
  return Json{{"active", object->activeInHierarchy()},
              {"x", r.min.x / ratio},
              {"y", (gPage->height() - r.max.y) / ratio},
              {"w", r.size().x / ratio},
              {"h", r.size().y / ratio}};
}

Json object(Scene& scene, const std::string& path) {
  GameObject* o = scene.find(path);
  if (!o) return error("no object " + path);
  Vec3 p = o->transform().position();
  Json answer{{"active", o->activeInHierarchy()}, {"position", Json::array({p.x, p.y, p.z})}};
  // Without a main camera the answer simply has no "screen" key.
  if (Camera* camera = Camera::main(scene)) {
    Vec3 s = camera->worldToScreenPoint(p);
    answer["screen"] = cssPoint(Vec2(s.x, s.y));
  }
  return answer;
}
Json play(Scene& scene, const std::string& path) {
  GameObject* o = scene.find(path);
  AudioSource* source = o ? o->get<AudioSource>() : nullptr;
  if (!source) return error("no audio source on " + path);
  source->play();
  return Json{{"played", true}};
}
// {"component": C, "object": path, "name": field}; without "object" the one C in the scene.
Json field(Scene& scene, const Json& q) {
  if (!q.is_object() || !q.contains("component") || !q.contains("name") || !q["component"].is_string() ||
      !q["name"].is_string())
    return error("field takes {\"component\", \"object\"?, \"name\"}");
  const ClassInfo* info = Registry::instance().find(q["component"].get<std::string>());
  if (!info) return error("unknown component " + q["component"].get<std::string>());
  Component* component = nullptr;
  if (q.contains("object")) {
    GameObject* o = q["object"].is_string() ? scene.find(q["object"].get<std::string>()) : nullptr;
    if (!o) return error("no object " + q["object"].dump());
    component = info->findOn(*o);
  } else {
    // The search goes on past the first match, so that an ambiguous question gets an error instead
    // of whichever object comes first.
    for (auto& o : scene.objects())
      if (Component* c = info->findOn(*o)) {
        if (component) return error("more than one " + info->name + ": name the object");
        component = c;
      }
  }
  if (!component) return error("no " + info->name + " there");
  const FieldInfo* f = info->field(q["name"].get<std::string>());
  if (!f) return error(info->name + " has no field " + q["name"].get<std::string>());
  return Json{{"value", f->write(*component)}};
}
// The house ad card on screen, with its buttons in CSS pixels; null when there is none.
Json adCard() {
  auto* house = dynamic_cast<HouseAdPresenter*>(&gHost->ads.presenter());
  // The card's layout depends on the canvas's shape; a canvas of no height counts as square, which
  // avoids dividing by zero.
  float aspect = gPage->height() > 0 ? static_cast<float>(gPage->width()) / static_cast<float>(gPage->height()) : 1.0f;
  auto view = house ? house->view(aspect) : std::nullopt;
  // Becomes a JSON null, so the caller still gets an object with a "card" key.
  if (!view) return nullptr;
  // Button areas are fractions of the page, so they scale by its CSS size: an x of 0.25 on a page
  // 400 wide is 100. Their y is not flipped as a widget's is.
  double w = gPage->width() / gPage->pixelRatio(), h = gPage->height() / gPage->pixelRatio();
  Json buttons = Json::array();
  for (const auto& b : view->buttons)
    buttons.push_back({{"label", b.label}, {"x", b.area.x * w}, {"y", b.area.y * h}, {"w", b.area.width * w},
                       {"h", b.area.height * h}});
  return Json{{"rewarded", view->kind == HouseAdPresenter::CardKind::Rewarded},
              {"secondsLeft", view->secondsLeft},
              {"buttons", buttons}};
}
}  // namespace

void PageProbe::install(GameHost& host, const WebPage& page) {
  gHost = &host;
  gEngine = &host.engine;
  gPage = &page;
}

void PageProbe::recordFrame(double logicMs, double drawMs, const FrameStats& drawn) {
  gDrawn = drawn;
  // Both lists grow together and share one index. Once they are full, the 121st frame finds gTimed
  // at 120 and overwrites slot 0.
  if (gLogicMs.size() < kTimedFrames) {
    gLogicMs.push_back(logicMs);
    gDrawMs.push_back(drawMs);
  } else {
    gLogicMs[gTimed % kTimedFrames] = logicMs;
    gDrawMs[gTimed % kTimedFrames] = drawMs;
  }
  ++gTimed;
}

std::string PageProbe::answer(const std::string& question) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // checks for.
  Json q = Json::parse(question, nullptr, false);
  if (q.is_discarded() || !q.is_object() || q.size() != 1) return error("a question is one JSON object of one key").dump();
  if (!gEngine || !gPage) return error("the game is not running").dump();
  Scene* scene = gEngine->scene();
  auto [kind, value] = *q.items().begin();
  // The questions down to "ad" work without a scene, so a test can ask for the state while none is
  // there; it then reads scene -1.
  if (kind == "state") return state().dump();
  if (kind == "timing") {
    double longest = gLogicMs.empty() ? 0.0 : *std::max_element(gLogicMs.begin(), gLogicMs.end());
    return Json{{"frames", gLogicMs.size()}, {"logicMs", median(gLogicMs)}, {"drawMs", median(gDrawMs)}, {"longestLogicMs", longest}}
        .dump();
  }
  if (kind == "render")
    return Json{{"scale", gDrawn.worldScale}, {"samples", gDrawn.worldSamples}, {"triangles", gDrawn.triangles},
                {"drawCalls", gDrawn.drawCalls}}
        .dump();
  if (kind == "ad") return Json{{"card", adCard()}}.dump();
  if (!scene) return error("no scene yet").dump();
  // Has to come before the string check, since this question's value is an object.
  if (kind == "field") return field(*scene, value).dump();
  if (!value.is_string()) return error(kind + " takes an object path").dump();
  if (kind == "widget") return widget(*scene, value.get<std::string>()).dump();
  if (kind == "object") return object(*scene, value.get<std::string>()).dump();
  if (kind == "play") return play(*scene, value.get<std::string>()).dump();
  return error("unknown question " + kind).dump();
}

}  // namespace railhead

extern "C" EMSCRIPTEN_KEEPALIVE const char* railhead_probe(const char* question) {
  // Static, so the returned pointer stays valid after the call, until the next question replaces
  // the text. A null question is treated as empty text, which does not parse and gets an error.
  static std::string answer;
  answer = railhead::PageProbe::answer(question ? question : "");
  return answer.c_str();
}
