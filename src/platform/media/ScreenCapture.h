#pragma once
#include <string>

#include "platform/scene/EngineSystem.h"

namespace railhead {

class Engine;
class Scene;

// Saves a picture of the screen as a PNG file. A host that draws adds a backend to the engine
// that reads its framebuffer; without one (headless runs) the picture is drawn from the scene
// itself: the main camera's background, the footprints of the visible shapes in their colours
// and the user interface's images as rectangles.
class ScreenCapture {
 public:
  class Backend : public EngineSystem {
   public:
    virtual bool capture(const std::string& path, std::string& error) = 0;
  };

  // A picture of what `engine` shows; false with the reason when the file could not be written.
  static bool capture(Engine& engine, const std::string& path, std::string& error);
  // The headless picture of a scene, `width` pixels wide at the main camera's aspect.
  static bool captureScene(Scene& scene, const std::string& path, int width, std::string& error);
};

}  // namespace railhead
