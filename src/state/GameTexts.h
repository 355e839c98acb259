#pragma once
// The game's texts: the languages it speaks, which one a player gets, and the table that code
// writes its labels from.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/TextTable.h"

namespace railhead {

class Engine;
class KeyValueStore;

// Codes of the languages the game is written in (assets/texts/<code>.json), in the order the
// settings offer them.
inline constexpr std::array<std::string_view, 3> kLanguages = {"en", "de", "es"};

// The language of a device's locale ("de-DE", "de_DE.UTF-8", "es"), or English for one the game
// does not speak.
std::string_view languageOfLocale(std::string_view locale);
// The stored choice when it is one of kLanguages, else the device's.
std::string_view chosenLanguage(const KeyValueStore& store, std::string_view deviceLocale);

// The engine's text table; an engine without one (a test's) reads the game's English table.
const TextTable& gameTexts(const Engine& engine);
// The texts installed with this program (see installedAssetsFolder).
std::string defaultTextsFolder();

}  // namespace railhead
