#pragma once
#include <atomic>
#include <memory>
#include <string>

namespace railhead {

class Scene;

// A scene being loaded in the background. progress reaches 0.9 when the scene's data is read
// and built, and 1 when it has switched in (isDone then turns true).
class SceneLoad {
 public:
  explicit SceneLoad(int buildIndex) : buildIndex_(buildIndex) {}
  virtual ~SceneLoad() = default;
  int buildIndex() const { return buildIndex_; }
  virtual bool isDone() const { return done_; }
  virtual float progress() const { return progress_.load(); }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 protected:
  friend class Engine;
  int buildIndex_;
  bool done_ = false;
  std::atomic<float> progress_{0.0f};  // written by the loading thread
  std::string error_;
  std::unique_ptr<Scene> built_;
};

}  // namespace railhead
