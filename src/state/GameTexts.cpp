/*
 * Settles which language the player gets and where code finds its labels. A stored choice counts
 * only if it is in kLanguages; otherwise the device's locale decides, with the first entry as the
 * last resort.
 */
#include "state/GameTexts.h"

#include <algorithm>
#include <cctype>

#include "platform/base/ProgramFiles.h"
#include "platform/scene/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

std::string_view languageOfLocale(std::string_view locale) {
  // The language is the letters before the region ("de" of "de-DE" and of "de_DE.UTF-8").
  size_t end = 0;
  while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  // Returns the entry of kLanguages, since a view of the local `code` would dangle. "DE-at" gives
  // "de"; "deu" or an empty locale matches nothing and gives "en".
  for (std::string_view language : kLanguages)
    if (language == code) return language;
  return kLanguages[0];
}

std::string_view chosenLanguage(const KeyValueStore& store, std::string_view deviceLocale) {
  std::string stored = store.getString(keys::Language);
  for (std::string_view language : kLanguages)
    if (language == stored) return language;
  return languageOfLocale(deviceLocale);
}

std::string defaultTextsFolder() { return installedAssetsFolder() + "/texts"; }

const TextTable& gameTexts(const Engine& engine) {
  if (const TextTable* table = engine.system<TextTable>()) return *table;
  // Loaded on the first call that needs it and kept until the program ends.
  static const TextTable english(defaultTextsFolder());
  return english;
}

}  // namespace railhead
