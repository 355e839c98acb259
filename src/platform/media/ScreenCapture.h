#pragma once
#include <string>

namespace railhead {

class Scene;

// Saves a picture of the screen as a PNG file. The renderer installs a backend that reads its
// framebuffer; without one (headless runs) the picture is drawn from the scene itself: the main
// camera's background, the footprints of the visible shapes in their colours and the user
// interface's images as rectangles.
class ScreenCapture {
 public:
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual bool capture(const std::string& path, std::string& error) = 0;
  };

  // False with the reason when the file could not be written.
  static bool capture(const std::string& path, std::string& error);
  // Installs the backend (null: the headless picture). The caller keeps it alive while installed.
  static void setBackend(Backend* backend);
  // The headless picture of a scene, `width` pixels wide at the main camera's aspect.
  static bool captureScene(Scene& scene, const std::string& path, int width, std::string& error);
};

}  // namespace railhead
