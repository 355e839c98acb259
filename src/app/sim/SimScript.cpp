/*
 * Turns a script's text into a checked SimScript, or into a message that starts with the file's
 * name. load caps the size and passes the text to parse, which caps the nesting, parses the JSON
 * with its key order kept, then checks the settings and after them the steps. The first fault ends
 * the reading, so a refused script can leave out partly filled. Step kinds and extra settings are
 * looked up in SimRegistry, so they must be registered before a script is parsed.
 */
#include "app/sim/SimScript.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/common/GameAssets.h"
#include "app/sim/SimStep.h"
#include "app/sim/Trace.h"

namespace railhead {

namespace {

// Letters, digits, '_' and '-' only, so "menu" passes while "../menu" and "menu.json" do not: the
// name cannot carry a path or an extension.
bool isSceneName(const std::string& s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-') return false;
  return true;
}

// How deep the brackets of a JSON text go, outside its strings; stops counting past `limit`.
int nestingOf(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    char ch = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it are still not counted.
      if (ch == '\\')
        ++i;
      else if (ch == '"')
        inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (ch == ']' || ch == '}') {
      --depth;
    }
  }
  return deepest;
}

// Everything but the steps; false with the message (without the file name).
bool readSettings(const Json& doc, SimScript& out, std::string& error) {
  if (!doc.contains("scene")) return refuse(error, "\"scene\" is missing");
  const Json& scene = doc["scene"];
  if (!checkSceneValue(scene, error)) return false;
  out.scene = scene;
  if (doc.contains("seed")) {
    // Only a non-negative whole number parses as unsigned: -1 and 7.0 are both refused. An absent
    // key keeps the default of SimScript, here and below.
    if (!doc["seed"].is_number_unsigned()) return refuse(error, "\"seed\" must be a whole number >= 0");
    out.seed = doc["seed"].get<uint64_t>();
  }
  if (doc.contains("fps")) {
    const Json& fps = doc["fps"];
    if (!isWholeIn(fps, 1, 1000))
      return refuse(error, "\"fps\" must be a whole number from 1 to 1000, got " + describeJson(fps));
    out.fps = fps.get<int>();
  }
  if (doc.contains("ads")) {
    const Json& ads = doc["ads"];
    // A value that is not a string compares unequal to all four words and is refused here, so the
    // get below cannot throw.
    if (ads != "watch" && ads != "skip" && ads != "unavailable" && ads != "house")
      return refuse(error, "\"ads\" must be \"watch\", \"skip\", \"unavailable\" or \"house\", got " + describeJson(ads));
    out.ads = ads.get<std::string>();
  }
  if (doc.contains("store")) {
    if (!doc["store"].is_object()) return refuse(error, "\"store\" must be an object of keys");
    for (auto& [key, value] : doc["store"].items()) {
      if (value.is_string()) {
        // The range is checked before the cast to 32 bits, so 2147483648 is refused instead of
        // wrapping to a negative number.
        out.store.emplace_back(key, value.get<std::string>());
      } else if (isWholeIn(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) {
        out.store.emplace_back(key, static_cast<int32_t>(value.get<int64_t>()));
      } else {
        return refuse(error, "store key \"" + key + "\" must be a 32-bit whole number or a text, got " + describeJson(value));
      }
    }
  }
  // A second pass looks for keys not handled above. One without a registered check refuses the
  // script, so a misspelt "sed" is reported instead of leaving the seed at its default.
  for (auto& [key, value] : doc.items()) {
    if (key == "scene" || key == "seed" || key == "fps" || key == "ads" || key == "store" || key == "steps") continue;
    const SimSettingCheck* check = SimRegistry::setting(key);
    if (!check) return refuse(error, "unknown key '" + key + "'");
    std::string why;
    if (!(*check)(value, why)) return refuse(error, "\"" + key + "\": " + why);
  }
  out.settings = doc;
  return true;
}

bool readSteps(const OrderedJson& steps, SimScript& out, std::string& error) {
  if (!steps.is_array()) return refuse(error, "\"steps\" must be a list");
  for (size_t i = 0; i < steps.size(); ++i) {
    std::string where = "step " + std::to_string(i + 1);
    const OrderedJson& step = steps[i];
    if (!step.is_object() || step.empty())
      return refuse(error, where + ": a step is an object such as {\"wait\": 1}, got " + describeJson(Json(step)));
    // Needs the ordered object: {"until": {...}, "timeout": 5} must give "until", where sorted
    // keys would give "timeout".
    std::string kind = step.begin().key();
    const SimStepKind* handler = SimRegistry::step(kind);
    if (!handler)
      return refuse(error, where + ": step '" + kind + "' is not supported yet (supported: " + SimRegistry::stepNames() + ")");
    // The checks take a Json, so the kind is stored beside the body instead of being read from it
    // again.
    Json body(step);
    std::string why;
    if (!handler->check(body, why)) return refuse(error, where + " (" + kind + "): " + why);
    out.steps.push_back({kind, std::move(body)});
  }
  return true;
}

}  // namespace

bool checkSceneValue(const Json& scene, std::string& error) {
  if (!scene.is_number_integer() && !(scene.is_string() && isSceneName(scene.get<std::string>())))
    return refuse(error, "\"scene\" must be a build index or a scene name, got " + describeJson(scene));
  // The range test comes first because get<int> would narrow a larger number before sceneNameOf
  // saw it.
  if (scene.is_number_integer() && !(isWholeIn(scene, 0, std::numeric_limits<int>::max()) && sceneNameOf(scene.get<int>())))
    return refuse(error, "\"scene\" " + scene.dump() + " is not one of the game's scenes (0 menu, 1 driving, 2 tm)");
  return true;
}

bool SimScript::parse(std::string_view text, const std::string& file, SimScript& out, std::string& error) {
  out = SimScript{};
  out.file = file;
  // Ordered, because a step's first key is its kind.
  if (nestingOf(text, kMaxNesting) > kMaxNesting) {
    error = file + ": bad JSON: nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return false;
  }
  OrderedJson doc;
  try {
    doc = OrderedJson::parse(text.begin(), text.end());
  } catch (const OrderedJson::exception& e) {
    // Not only syntax: a number past a double's range (1e999) is refused too.
    error = file + ": bad JSON: " + e.what();
    return false;
  }
  if (!doc.is_object()) {
    error = file + ": a script is a JSON object";
    return false;
  }
  std::string why;
  // Settings go first, so a fault there is reported before one in a step. A script without "steps"
  // is accepted and has an empty list.
  if (!readSettings(Json(doc), out, why) || (doc.contains("steps") && !readSteps(doc["steps"], out, why))) {
    error = file + ": " + why;
    return false;
  }
  return true;
}

bool SimScript::load(const std::string& path, SimScript& out, std::string& error) {
  // A folder opens as a stream that reads nothing, which would pass for an empty script.
  std::error_code ec;
  // With ec a path that cannot be examined does not throw; it goes on to the open below, which
  // reports it.
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": cannot read the script: it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the script";
    return false;
  }
  // One byte more than the limit is asked for: a file of exactly kMaxBytes passes, a longer one
  // shows itself by the extra byte without being read to its end.
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxBytes) {
    error = path + ": not a script: longer than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB";
    return false;
  }
  return parse(text, path, out, error);
}

}  // namespace railhead
