/*
 * Plays one simulation script from start to finish and turns the outcome into an exit code.
 * runSimulation loads the script, lets the options override its frame rate and screen, opens the
 * store and the trace, builds the host and the simulator on them, loads the first scene and runs
 * the steps in order until one fails. TraceTaps writes what the game does meanwhile into the trace
 * that finish closes with an "end" record. Its locals refer to one another, so their order of
 * declaration matters: the later ones are destroyed first.
 */
#include "app/sim/SimRun.h"

#include <cstdio>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/common/GameAssets.h"
#include "app/common/GameHost.h"
#include "app/sim/FrameRecorder.h"
#include "app/sim/InputSteps.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/store/native/DataFolder.h"
#include "platform/store/native/SqliteStoreBackend.h"

namespace railhead {

namespace {

// The store of a run without --data-dir: a folder of its own, gone when the run ends.
class TemporaryFolder {
 public:
  bool create(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "railhead-sim-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the XXXXXX in place, so it needs a writable
    // buffer, which pattern then holds as the real path.
    if (!mkdtemp(pattern.data())) {
      error = "cannot create a temporary folder in " + std::filesystem::temp_directory_path().string();
      return false;
    }
    // Set only once the folder exists: an empty path_ tells the destructor there is nothing to
    // remove.
    path_ = pattern;
    return true;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

OrderedJson toJson(const StoreValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return *i;
  return std::get<std::string>(value);
}

const char* levelName(LogLevel level) {
  return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}

// Routes the game's log, analytics events, store writes and the advertising layer's work into
// the trace while it lives.
class TraceTaps {
 public:
  // The sinks keep a reference to trace, so the trace must outlive this object.
  TraceTaps(Trace& trace, KeyValueStore& store, AdsLayer& ads) : store_(store), ads_(ads) {
    log_ = Log::addSink([&trace](LogLevel level, std::string_view line) {
      trace.write("log", {{"level", levelName(level)}, {"text", line}});
    });
    analytics_ = Analytics::addSink([&trace](std::string_view name) -> std::optional<std::string> {
      trace.write("analytics", {{"event", name}});
      return std::nullopt;
    });
    store.setWriteObserver([&trace](const std::string& key, const StoreValue& value) {
      trace.write("store", {{"key", key}, {"value", toJson(value)}});
    });
    adEvents_ = ads.events().subscribe([&trace](const AdEvent& e) {
      switch (e.kind) {
        case AdEvent::Kind::Served:
          trace.write("ad", {{"served", e.flag}});
          break;
        case AdEvent::Kind::Reward:
          trace.write("ad", {{"reward", e.reward}});
          break;
        case AdEvent::Kind::CardShown:
          trace.write("ad", {{"card", "shown"}});
          break;
        case AdEvent::Kind::CardClosed:
          trace.write("ad", {{"card", "closed"}});
          break;
      }
    });
  }
  ~TraceTaps() {
    // Taken down one by one because the log and analytics sinks are registered globally and would
    // otherwise go on calling into a destroyed trace.
    ads_.events().unsubscribe(adEvents_);
    Log::removeSink(log_);
    Analytics::removeSink(analytics_);
    store_.setWriteObserver(nullptr);
  }

 private:
  KeyValueStore& store_;
  AdsLayer& ads_;
  int log_ = 0, analytics_ = 0, adEvents_ = 0;
};

// Returns null with error filled in on failure. The temporary folder belongs to the caller, since
// it has to last as long as the store opened in it.
std::unique_ptr<KeyValueStore> openStore(const SimOptions& options, TemporaryFolder& temporary, std::string& error) {
  std::string folder = options.dataDir;
  if (folder.empty()) {
    if (!temporary.create(error)) return nullptr;
    folder = temporary.path();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  auto backend = SqliteStoreBackend::open((std::filesystem::path(folder) / kStoreFileName).string(), error);
  return backend ? std::make_unique<KeyValueStore>(std::move(backend)) : nullptr;
}

}  // namespace

bool screenSettingFrom(const std::string& text, std::string& setting, std::string& error) {
  int width = 0, height = 0, used = 0;
  double scale = 1.0;
  double inset[4] = {0, 0, 0, 0};
  const char* s = text.c_str();
  // %n is not counted in the result of sscanf, so 2 means both numbers were read.
  if (std::sscanf(s, "%dx%d%n", &width, &height, &used) != 2 || width < 1 || height < 1) {
    error = "expected WxH, WxH@SCALE or WxH@SCALE:LEFT,BOTTOM,RIGHT,TOP";
    return false;
  }
  s += used;
  if (*s == '@') {
    if (std::sscanf(s, "@%lf%n", &scale, &used) != 1 || scale < 0.25) {
      error = "the scale after @ must be a number >= 0.25";
      return false;
    }
    s += used;
  }
  bool insets = false;
  if (*s == ':') {
    if (std::sscanf(s, ":%lf,%lf,%lf,%lf%n", &inset[0], &inset[1], &inset[2], &inset[3], &used) != 4 ||
        inset[0] < 0 || inset[1] < 0 || inset[2] < 0 || inset[3] < 0) {
      error = "the safe area after : must be four insets in dp, each >= 0";
      return false;
    }
    s += used;
    insets = true;
  }
  // Whatever the parts above did not consume is refused: "800x600px" stops here with "px".
  if (*s) {
    error = "unexpected '" + std::string(s) + "'";
    return false;
  }
  Json out = {{"size", {width, height}}, {"scale", scale}};
  if (insets) out["safeArea"] = {inset[0], inset[1], inset[2], inset[3]};
  setting = out.dump();
  return true;
}

int runSimulation(const SimOptions& options, std::ostream& err, const SimPictures& pictures) {
  std::string error;
  SimScript script;
  if (!SimScript::load(options.script, script, error)) {
    err << "railhead-sim: bad script: " << error << "\n";
    return kSimBadScript;
  }
  if (options.fps > 0) script.fps = options.fps;
  if (!options.screen.empty()) {
    std::string setting;
    if (!screenSettingFrom(options.screen, setting, error)) {
      err << "railhead-sim: --screen " << options.screen << ": " << error << "\n";
      return kSimBadScript;
    }
    // Replaces the script's own "screen" setting, and has to come before the simulator is built
    // from the script.
    script.settings["screen"] = Json::parse(setting);
  }
  std::ofstream traceFile;
  if (!options.trace.empty()) {
    traceFile.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      err << "railhead-sim: cannot write the trace to " << options.trace << "\n";
      return kSimStepFailed;
    }
  }
  std::ostream& out = options.trace.empty() ? std::cout : traceFile;

  // Declared before store so that it is destroyed after it: the store is closed before its folder
  // is deleted.
  TemporaryFolder temporary;
  auto store = openStore(options, temporary, error);
  if (!store) {
    // Like a trace that cannot be written: the script is fine, its output has nowhere to go.
    err << "railhead-sim: " << error << "\n";
    return kSimStepFailed;
  }
  // The script's values go on top of what the data folder already holds. They are written before
  // TraceTaps observes the store, so they make no "store" lines in the trace.
  for (auto& [key, value] : script.store) {
    if (auto* i = std::get_if<int32_t>(&value))
      store->setInt(key, *i);
    else
      store->setString(key, std::get<std::string>(value));
  }
  store->save();

  HostSettings settings;
  settings.seed = script.seed;
  settings.backgroundLoading = false;  // scenes build in the frame that loads them: reproducible
  settings.ads = script.ads;
  settings.assets = options.assets.empty() ? assetsFolder() : options.assets;
  settings.locale = options.locale;
  GameHost host(*store, settings);
  Trace trace(out, host.engine.time());
  Simulator sim(script, host, trace);
  applyInputSettings(sim);
  Log::setConsoleEcho(false);
  TraceTaps taps(trace, *store, host.ads);
  std::unique_ptr<FrameRecorder> recorder;
  if (!pictures.folder.empty()) {
    recorder = FrameRecorder::start(sim, pictures, error);
    if (!recorder) {
      err << "railhead-sim: --render: " << error << "\n";
      return kSimBadScript;
    }
  }

  // The order counts: save first, then "error", then "end", and the flush last. A failed save
  // turns only a successful run into a failure; a step's own error keeps its code and message.
  auto finish = [&](int code, std::string message) {
    // The run's last writes: a refused save is progress the script played and the file lacks.
    if (!store->save() && code == kSimRan) {
      code = kSimStepFailed;
      message = "the last progress of the run could not be saved";
    }
    if (code != kSimRan) trace.write("error", {{"message", message}});
    OrderedJson entries = OrderedJson::object();
    for (auto& [key, value] : store->entries()) entries[key] = toJson(value);
    OrderedJson end = {{"store", entries}};
    if (auto notices = store->notices(); !notices.empty()) {
      OrderedJson lines = OrderedJson::array();
      for (const StoreNotice& notice : notices) lines.push_back(host.texts.formatWith(notice.key, notice.args));
      end["notices"] = lines;
    }
    trace.write("end", end);
    // A stream stays failed after a bad write, so this one check also catches earlier trace lines
    // that were lost.
    if (!out.flush()) {
      err << "railhead-sim: cannot write the trace to " << (options.trace.empty() ? "standard output" : options.trace) << "\n";
      // The cast gives both returns of the lambda the same type, int, as its deduced return type
      // requires.
      return static_cast<int>(kSimStepFailed);
    }
    err << "railhead-sim: " << message << "\n";
    return code;
  };

  int sceneIndex = script.scene.is_number_integer() ? script.scene.get<int>() : -1;
  if (script.scene.is_string()) {
    std::string name = script.scene.get<std::string>();
    sceneIndex = buildIndexOf(name);
    // A name without a build index is loaded from its scene file instead, through a builder
    // registered under -1.
    if (sceneIndex < 0) host.engine.setSceneBuilder(-1, SceneFile::builder(sceneFilePath(settings.assets, name)));
  }
  auto load = host.engine.loadSceneAsync(sceneIndex);
  host.engine.switchInPending();
  // Asked before the first step, so no step plays on a scene that failed to load.
  if (load->failed()) return finish(kSimStepFailed, "the first scene did not load: " + load->error());

  for (size_t i = 0; i < script.steps.size(); ++i) {
    const SimScript::Step& step = script.steps[i];
    // The first failing step ends the run, and steps are counted from 1 in the message. The result
    // of step() is used directly, so every kind that gets here must be registered, as
    // RAILHEAD_SIM_STEP does.
    if (!SimRegistry::step(step.kind)->run(sim, step.body, error))
      return finish(kSimStepFailed, "step " + std::to_string(i + 1) + " (" + step.kind + "): " + error);
  }
  // Faults that let the script play on, such as those of the layout step, are joined into one
  // message here. A step that fails outright returns earlier, and then they are not reported.
  if (!sim.deferredFaults().empty()) {
    std::string message;
    for (const std::string& f : sim.deferredFaults()) message += (message.empty() ? "" : "\n") + f;
    return finish(kSimStepFailed, message);
  }
  return finish(kSimRan, "ran " + std::to_string(script.steps.size()) + " steps in " +
                             std::to_string(host.engine.time().frameCount) + " frames");
}

}  // namespace railhead
