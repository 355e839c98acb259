/*
 * Keeps English and the chosen language in two maps, so falling back is a second lookup rather
 * than a merge. Text from either passes through fillPairs(), which labels, format() and
 * formatWith() share. A language change swaps the chosen map and then rewrites the labels of the
 * live scene, whose pointer is held from sceneStarting() until sceneEnding().
 */
#include "platform/ui/TextTable.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace railhead {

namespace {
constexpr std::string_view kEnglish = "en";

// A label's arguments are written "name=value" in the scene.
std::vector<std::pair<std::string, std::string>> argsOf(const Text& label) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& a : label.args) {
    size_t eq = a.find('=');
    // An entry without '=' is dropped. Only the first '=' splits, so "sum=a=b" gives sum the value
    // "a=b".
    if (eq == std::string::npos) continue;
    out.emplace_back(a.substr(0, eq), a.substr(eq + 1));
  }
  return out;
}

// Copies the pattern in one pass and never scans a value again, so braces inside a value stay
// plain text. With count=3, "Left: {count}!" becomes "Left: ", then "3", then the tail "!".
std::string fillPairs(std::string_view pattern, const std::vector<std::pair<std::string, std::string>>& args) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    size_t open = pattern.find('{', i);
    size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // A '{' that is never closed ends the loop too, and the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    out.append(pattern, i, open - i);
    std::string_view name = pattern.substr(open + 1, close - open - 1);
    const std::string* value = nullptr;
    for (const auto& [n, v] : args)
      if (n == name) value = &v;
    if (value)
      out += *value;
    else
      out.append(pattern, open, close - open + 1);
    i = close + 1;
  }
  out.append(pattern.substr(i));
  return out;
}
}  // namespace

TextTable::TextTable(std::string folder) : folder_(std::move(folder)) {
  if (read(kEnglish, english_)) language_ = wanted_ = kEnglish;
}

bool TextTable::read(std::string_view code, Texts& into) const {
  std::string path = folder_ + "/" + std::string(code) + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logWarning("texts: no file " + path);
    return false;
  }
  std::string content{std::istreambuf_iterator<char>(in), {}};
  nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    logWarning("texts: " + path + " is not a JSON object of texts");
    return false;
  }
  // Filled apart from `into`, so one bad entry rejects the whole file and leaves the caller's map
  // untouched.
  Texts texts;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_string()) {
      logWarning("texts: " + path + ": \"" + it.key() + "\" is not a text");
      return false;
    }
    texts[it.key()] = it.value().get<std::string>();
  }
  into = std::move(texts);
  return true;
}

bool TextTable::setLanguage(std::string_view code) {
  wanted_ = code;
  if (code == kEnglish) {
    chosen_.clear();
    language_ = kEnglish;
  } else {
    Texts texts;
    if (!read(code, texts)) return false;
    chosen_ = std::move(texts);
    language_ = code;
  }
  if (live_) relabel(*live_);
  return true;
}

// The pointer is into one of the maps, so a result from chosen_ holds only until setLanguage()
// next replaces that map.
const std::string* TextTable::find(std::string_view key) const {
  std::string k(key);
  if (auto it = chosen_.find(k); it != chosen_.end()) return &it->second;
  if (auto it = english_.find(k); it != english_.end()) return &it->second;
  return nullptr;
}

std::string TextTable::text(std::string_view key) const {
  if (const std::string* t = find(key)) return *t;
  // Once per key: a label written again and again must not flood the log.
  if (reported_.insert(std::string(key)).second) logWarning("texts: no text for \"" + std::string(key) + "\"");
  return std::string(key);
}

std::string TextTable::format(std::string_view key, std::initializer_list<TextArg> args) const {
  return fill(text(key), args);
}

std::string TextTable::formatWith(std::string_view key,
                                  const std::vector<std::pair<std::string, std::string>>& args) const {
  return fillPairs(text(key), args);
}

std::string TextTable::fill(std::string_view pattern, std::initializer_list<TextArg> args) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [name, value] : args) pairs.emplace_back(std::string(name), value);
  return fillPairs(pattern, pairs);
}

// Starts from key and args each time, not from the text already shown, so it can run again in
// another language. Labels without a key keep their text.
void TextTable::relabel(Scene& scene) const {
  for (Text* label : scene.findAll<Text>(true))
    if (!label->key.empty()) label->text = fillPairs(text(label->key), argsOf(*label));
}

void TextTable::sceneStarting(Scene& scene) {
  live_ = &scene;
  relabel(scene);
}

void TextTable::sceneEnding(Scene& scene) {
  // The check keeps a newer scene's pointer if that one started before this one ended.
  if (live_ == &scene) live_ = nullptr;
}

}  // namespace railhead
