#pragma once

namespace railhead {

// The running program as the game sees it.
class Application {
 public:
  // Ends the application: the host stops after the current frame (the store commits first).
  static void quit();
};

}  // namespace railhead
