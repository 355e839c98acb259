// Steps that let time pass: {"wait": seconds}, {"frames": n} and
// {"until": {"event": "L_C_3"} | {"log": "Completed!"} | {"scene": 0}, "timeout": seconds}.
#include <cmath>
#include <memory>
#include <string>

#include "app/common/GameAssets.h"
#include "app/sim/SimScript.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace railhead {

namespace {

// Seconds of simulated time, not real time: runUntil turns them into a number of frames.
constexpr double kDefaultTimeout = 60.0;

// With n at 0 no frame runs, so {"frames": 0} passes and leaves the game where it was.
void runFrames(Simulator& sim, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) sim.frame();
}

bool checkWait(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"wait"}, error)) return false;
  if (!isStepSeconds(step["wait"])) return refuse(error, "\"wait\" must be a number of seconds from 0 to 86400");
  return true;
}
bool runWait(Simulator& sim, const Json& step, std::string&) {
  runFrames(sim, sim.framesFor(step["wait"].get<double>()));
  return true;
}
RAILHEAD_SIM_STEP(wait, checkWait, runWait);

bool checkFrames(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"frames"}, error)) return false;
  if (!isWholeIn(step["frames"], 0, kMaxStepFrames))
    return refuse(error, "\"frames\" must be a whole number from 0 to " + std::to_string(kMaxStepFrames));
  return true;
}
bool runFramesStep(Simulator& sim, const Json& step, std::string&) {
  // The unsigned read relies on checkFrames, which has already refused negatives and fractions.
  runFrames(sim, step["frames"].get<uint64_t>());
  return true;
}
RAILHEAD_SIM_STEP(frames, checkFrames, runFramesStep);

// The scene an until step waits for: a build index, or a name ("menu", a named scene).
int sceneIndexOf(const Json& scene) {
  // An integer is taken as the build index itself; anything else is read as a string, so
  // checkSceneValue has to refuse other types first.
  if (scene.is_number_integer()) return scene.get<int>();
  return buildIndexOf(scene.get<std::string>());
}

bool checkUntil(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"until", "timeout"}, error)) return false;
  const Json& until = step["until"];
  // Exactly one condition: begin(), here and in runUntil, needs an entry to read and would pass
  // over a second one.
  if (!until.is_object() || until.size() != 1)
    return refuse(error, "\"until\" takes one of {\"event\": name}, {\"log\": line}, {\"scene\": index}");
  auto [key, value] = *until.items().begin();
  if (key == "event" || key == "log") {
    if (!value.is_string()) return refuse(error, "\"" + key + "\" must be a text");
  } else if (key == "scene") {
    if (!checkSceneValue(value, error)) return false;
  } else {
    return refuse(error, "unknown condition '" + key + "' (event, log or scene)");
  }
  // The type test comes first because get<double>() throws on a text.
  if (step.contains("timeout") && (!isStepSeconds(step["timeout"]) || step["timeout"].get<double>() <= 0))
    return refuse(error, "\"timeout\" must be a number of seconds above 0, at most 86400");
  return true;
}

// Registers a sink or notes the scene switches so far, then runs frames until the condition holds
// or the timeout's worth of frames is spent.
bool runUntil(Simulator& sim, const Json& step, std::string& error) {
  const Json& until = step["until"];
  // Named copies, not a structured binding: the lambdas below capture them, which clang 14 refuses.
  const std::string key = until.begin().key();
  const Json& value = until.begin().value();
  double timeout = step.value("timeout", kDefaultTimeout);
  bool seen = false;
  std::string wanted = value.is_string() ? value.get<std::string>() : std::string();
  // Only what happens from now on counts, seen by sinks that live as long as the step.
  int analyticsSink = key == "event" ? Analytics::addSink([&](std::string_view name) -> std::optional<std::string> {
    // Once true it stays true, so a later name in the same frame cannot undo a match.
    seen = seen || name == wanted;
    return std::nullopt;
  })
                                     : 0;
  // The whole line must match, not a part of it. An id of 0 means no sink was added, which the
  // removal below tests.
  int logSink = key == "log" ? Log::addSink([&](LogLevel, std::string_view line) { seen = seen || line == wanted; }) : 0;
  size_t switchesBefore = sim.switchedIn().size();
  int scene = key == "scene" ? sceneIndexOf(value) : 0;
  auto done = [&] {
    if (key != "scene") return seen;
    // Looks at each switch since the step began: with 2 before and 4 now, entries 2 and 3 are
    // compared, so a scene that came and went within one frame still counts.
    for (size_t i = switchesBefore; i < sim.switchedIn().size(); ++i)
      if (sim.switchedIn()[i] == scene) return true;
    // Already there, with no other load on the way.
    return switchesBefore == sim.switchedIn().size() && sim.scene() && sim.scene()->buildIndex() == scene &&
           !sim.engine().loadPending();
  };
  // At least one frame runs, even when the timeout is shorter than a frame.
  uint64_t limit = std::max<uint64_t>(1, sim.framesFor(timeout));
  uint64_t frames = 0;
  // The condition is asked before the first frame, so a scene already live passes without running
  // any.
  while (!done() && frames < limit) {
    sim.frame();
    ++frames;
  }
  bool ok = done();
  // The sinks hold references to this function's locals, so they must go before it returns, on
  // success and on timeout alike.
  if (analyticsSink) Analytics::removeSink(analyticsSink);
  if (logSink) Log::removeSink(logSink);
  if (!ok) {
    char seconds[32];
    // %g drops trailing zeros, giving "timed out after 60 s waiting for event "L_C_3"".
    std::snprintf(seconds, sizeof seconds, "%g", timeout);
    error = "timed out after " + std::string(seconds) + " s waiting for " + key + " " + value.dump();
  }
  return ok;
}
RAILHEAD_SIM_STEP(until, checkUntil, runUntil);

}  // namespace

}  // namespace railhead
