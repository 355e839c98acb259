#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/GameHost.h"
#include "app/sim/SimScript.h"
#include "app/sim/Trace.h"
#include "platform/base/Callable.h"

namespace railhead {

// What script steps work with: the running game, its frames and the trace. A frame always
// lasts 1/fps real seconds, and scenes build in the frame that loads them, so a script and
// seed give the same run every time.
class Simulator {
 public:
  Simulator(const SimScript& script, GameHost& host, Trace& trace);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  Engine& engine() { return host_.engine; }
  GameHost& host() { return host_; }
  // The live scene; null before the first one switched in.
  Scene* scene() { return host_.engine.scene(); }
  Trace& trace() { return trace_; }
  // The script's top-level value for name (null when it has none).
  const Json& setting(std::string_view name) const;
  double frameTime() const { return 1.0 / fps_; }
  // Frames for a span of real seconds (at least 0).
  uint64_t framesFor(double seconds) const;

  // One frame, then the trace of what it changed, then the frame watchers.
  void frame();
  // Runs after every frame (the --render option draws frames with it).
  void watchFrames(Callable<void()> watcher) { frameWatchers_.push_back(std::move(watcher)); }
  // Traces a change of the time scale since the last look (frames do this themselves; a call
  // step does it after its operation).
  void noteTimeScale();
  // Build indices of the scenes that switched in, in order.
  const std::vector<int>& switchedIn() const { return switchedIn_; }
  // A fault that should fail the run once the script has played on (a check that lists what it
  // found and lets the later checks run too).
  void failAtEnd(std::string message) { deferredFaults_.push_back(std::move(message)); }
  const std::vector<std::string>& deferredFaults() const { return deferredFaults_; }
  // The name of a build index as scripts write it ("menu", or the named scene's name).
  std::string sceneName(int buildIndex) const;

 private:
  class SceneWatch;
  GameHost& host_;
  Trace& trace_;
  const Json& settings_;
  int fps_;
  std::string namedScene_;  // a script's scene named by file, at build index -1
  std::vector<int> switchedIn_;
  float lastTimeScale_;
  std::unique_ptr<SceneWatch> watch_;
  std::vector<Callable<void()>> frameWatchers_;
  std::vector<std::string> deferredFaults_;
};

}  // namespace railhead
