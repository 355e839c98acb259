/*
 * Passes a quit request to the current engine, if any.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Engine.h"

namespace railhead {

void Application::quit() {
  if (Engine* engine = Engine::currentOrNull()) engine->quit();
}

}  // namespace railhead
