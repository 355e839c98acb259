#pragma once
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/EngineSystem.h"

namespace railhead {

class Scene;

// A value for a text's placeholder: {"count", "3"} fills "{count}".
using TextArg = std::pair<std::string_view, std::string>;

// Every text the player reads, in the language they chose: one file per language,
// <folder>/<code>.json, an object of keys to texts ("tm.remaining": "Remaining Trains: {count}").
// A key the language lacks reads as English; a key no file has reads as itself (logged once),
// so a missing text shows up on screen instead of hiding.
//
// Labels name their text by `Text.key` (and `Text.args`); as a scene goes live, and whenever the
// language changes, every keyed label of the live scene is written in the language.
class TextTable final : public EngineSystem {
 public:
  explicit TextTable(std::string folder);

  // Loads a language; false (the language stays as it was, with a warning) when its file is
  // missing or not an object of texts. English is always loaded first as the fallback.
  bool setLanguage(std::string_view code);
  const std::string& language() const { return language_; }
  // The language asked for last, whether or not its texts could be read: a host that fetches
  // a language's file when it is first asked for (the web page's) sees here which to fetch.
  const std::string& wanted() const { return wanted_; }

  std::string text(std::string_view key) const;
  std::string format(std::string_view key, std::initializer_list<TextArg> args) const;
  // The same with values kept beside the key (a store notice's).
  std::string formatWith(std::string_view key, const std::vector<std::pair<std::string, std::string>>& args) const;
  // Fills the placeholders of a pattern; a placeholder without a value stays as written.
  static std::string fill(std::string_view pattern, std::initializer_list<TextArg> args);

  // Writes every keyed label of the scene in the current language.
  void relabel(Scene& scene) const;

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;

 private:
  using Texts = std::unordered_map<std::string, std::string>;
  bool read(std::string_view code, Texts& into) const;
  const std::string* find(std::string_view key) const;

  std::string folder_;
  std::string language_;
  std::string wanted_;
  Texts english_, chosen_;
  Scene* live_ = nullptr;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace railhead
