#include "app/web/PageProbe.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/web/WebPage.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

namespace {
using Json = nlohmann::json;
Engine* gEngine = nullptr;
const WebPage* gPage = nullptr;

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
  double r = gPage->pixelRatio();
  return Json::array({p.x / r, (gPage->height() - p.y) / r});
}

Json widget(Scene& scene, const std::string& path) {
  GameObject* object = scene.find(path);
  if (!object) return error("no object " + path);
  auto* rect = object->get<RectTransform>();
  if (!rect) return error(path + " is not a user-interface element");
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
  if (Camera* camera = Camera::main(scene)) {
    Vec3 s = camera->worldToScreenPoint(p);
    answer["screen"] = cssPoint(Vec2(s.x, s.y));
  }
  return answer;
}
}  // namespace

void PageProbe::install(Engine& engine, const WebPage& page) {
  gEngine = &engine;
  gPage = &page;
}

std::string PageProbe::answer(const std::string& question) {
  Json q = Json::parse(question, nullptr, false);
  if (q.is_discarded() || !q.is_object() || q.size() != 1) return error("a question is one JSON object of one key").dump();
  if (!gEngine || !gPage) return error("the game is not running").dump();
  Scene* scene = gEngine->scene();
  auto [kind, value] = *q.items().begin();
  if (kind == "state") return state().dump();
  if (!scene) return error("no scene yet").dump();
  if (!value.is_string()) return error(kind + " takes an object path").dump();
  if (kind == "widget") return widget(*scene, value.get<std::string>()).dump();
  if (kind == "object") return object(*scene, value.get<std::string>()).dump();
  return error("unknown question " + kind).dump();
}

}  // namespace railhead

extern "C" EMSCRIPTEN_KEEPALIVE const char* railhead_probe(const char* question) {
  static std::string answer;
  answer = railhead::PageProbe::answer(question ? question : "");
  return answer.c_str();
}
