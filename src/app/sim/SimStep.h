#pragma once
// The kinds of script step, by the name a step starts with: {"wait": 2}, {"until": {...},
// "timeout": 5}. Each kind registers itself from its own .cpp under src/app/sim/ (the layer is
// an object library, so no registration is dropped by the linker):
//
//   namespace {
//   bool checkSlider(const Json& step, std::string& error) { ... }
//   bool runSlider(Simulator& sim, const Json& step, std::string& error) { ... }
//   }  // namespace
//   RAILHEAD_SIM_STEP(slider, checkSlider, runSlider);
//
// check sees the step before anything runs: false refuses the whole script (exit 2). run plays
// it, running frames with sim.frame(); false fails the run (exit 1). Both set error to what is
// wrong; the simulator adds which step it was.
//
// Top-level script settings other than the simulator's own (scene, seed, fps, ads, store,
// steps) register the same way with RAILHEAD_SIM_SETTING(name, check) and are read with
// Simulator::setting("name").
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Callable.h"
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

class Simulator;

struct SimStepKind {
  Callable<bool(const Json& step, std::string& error)> check;
  Callable<bool(Simulator& sim, const Json& step, std::string& error)> run;
};

using SimSettingCheck = Callable<bool(const Json& value, std::string& error)>;

class SimRegistry {
 public:
  static bool addStep(std::string name, SimStepKind kind) { return steps().emplace(std::move(name), std::move(kind)).second; }
  static const SimStepKind* step(std::string_view name) {
    auto it = steps().find(name);
    return it == steps().end() ? nullptr : &it->second;
  }
  // "call, frames, probe, ..." for messages.
  static std::string stepNames() {
    std::string out;
    for (auto& [name, kind] : steps()) out += (out.empty() ? "" : ", ") + name;
    return out;
  }
  static bool addSetting(std::string name, SimSettingCheck check) {
    return settings().emplace(std::move(name), std::move(check)).second;
  }
  static const SimSettingCheck* setting(std::string_view name) {
    auto it = settings().find(name);
    return it == settings().end() ? nullptr : &it->second;
  }

 private:
  static std::map<std::string, SimStepKind, std::less<>>& steps() {
    static std::map<std::string, SimStepKind, std::less<>> kinds;
    return kinds;
  }
  static std::map<std::string, SimSettingCheck, std::less<>>& settings() {
    static std::map<std::string, SimSettingCheck, std::less<>> checks;
    return checks;
  }
};

// Sets error and answers false: `return refuse(error, "\"wait\" must be a number");`
inline bool refuse(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// The longest a step may last: a day of play. Anything longer is a slip of the keyboard (1e300)
// and would run for about as long; the run would never end.
inline constexpr double kMaxStepSeconds = 86400.0;
inline constexpr int64_t kMaxStepFrames = 86400 * 1000;  // a day at the highest frame rate

// A number of seconds from 0 to kMaxStepSeconds.
inline bool isStepSeconds(const Json& j) {
  if (!j.is_number()) return false;
  double s = j.get<double>();
  return std::isfinite(s) && s >= 0.0 && s <= kMaxStepSeconds;
}

// A whole number from lo to hi. Reading it as int64_t first would take 2^63 for -2^63 and
// 2^64 - 1 for -1.
inline bool isWholeIn(const Json& j, int64_t lo, int64_t hi) {
  if (j.is_number_unsigned()) {
    uint64_t v = j.get<uint64_t>();
    return hi >= 0 && v <= static_cast<uint64_t>(hi) && (lo <= 0 || v >= static_cast<uint64_t>(lo));
  }
  if (!j.is_number_integer()) return false;
  int64_t v = j.get<int64_t>();
  return v >= lo && v <= hi;
}

// A finite number no further than `limit` from 0 (a screen coordinate, a wheel movement): beyond
// it the float the game gets is infinite.
inline bool isNumberWithin(const Json& j, double limit) {
  return j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= limit;
}

// For checks: refuses a key of the step other than the kind's own and those allowed.
inline bool onlyKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string& error) {
  for (auto& [key, value] : object.items()) {
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (!known) {
      error = "unknown key '" + key + "'";
      return false;
    }
  }
  return true;
}

}  // namespace railhead

#define RAILHEAD_SIM_STEP(kind, check, run) \
  [[maybe_unused]] static const bool railheadSimStep_##kind = ::railhead::SimRegistry::addStep(#kind, {check, run})
#define RAILHEAD_SIM_SETTING(name, check) \
  [[maybe_unused]] static const bool railheadSimSetting_##name = ::railhead::SimRegistry::addSetting(#name, check)
