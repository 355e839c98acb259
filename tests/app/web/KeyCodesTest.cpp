// The browser's key map (KeyboardEvent.code to the input layer's key names) is plain code, so it
// is held here to the names the rest of the game uses: every default driving binding has its
// key on a browser's keyboard, and every name the map gives is one the input layer knows.
#include "app/web/KeyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driving/TrainInputSettings.h"
#include "platform/input/KnownKeys.h"

namespace railhead {
namespace {

TEST(WebKeyCodes, KeysMapByTheirPlaceAndUnknownCodesMapToNothing) {
  const struct {
    const char* code;
    const char* name;
  } cases[] = {
      {"KeyW", "w"},           {"KeyS", "s"},         {"KeyA", "a"},          {"KeyZ", "z"},
      {"Digit0", "0"},         {"Digit4", "4"},       {"Numpad0", "[0]"},     {"Numpad9", "[9]"},
      {"Space", "space"},      {"PageUp", "page up"}, {"PageDown", "page down"}, {"ArrowLeft", "left"},
      {"ShiftLeft", "left shift"}, {"NumpadEnter", "enter"}, {"NumpadAdd", "[+]"},
      {"F1", "f1"},            {"F9", "f9"},          {"F10", "f10"},         {"F12", "f12"},
      // Nothing the game names: the page ignores them rather than send a name no binding has.
      {"F13", ""},             {"F0", ""},            {"KeyAB", ""},          {"Keyw", ""},
      {"IntlBackslash", ""},   {"", ""},              {"Digit", ""},          {"space", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(keyNameOfCode(c.code), c.name) << c.code;
}

TEST(WebKeyCodes, EveryDrivingBindingHasAKeyAndEveryMappedNameIsKnown) {
  std::vector<std::string> codes = {"Space", "Enter", "NumpadEnter", "Backspace", "Tab", "Escape", "Delete",
                                    "Insert", "Home", "End", "PageUp", "PageDown", "ArrowUp", "ArrowDown",
                                    "ArrowLeft", "ArrowRight", "ShiftLeft", "ShiftRight", "ControlLeft",
                                    "ControlRight", "AltLeft", "AltRight", "Minus", "Equal", "Comma", "Period",
                                    "Slash", "Semicolon", "Quote", "BracketLeft", "BracketRight", "Backslash",
                                    "Backquote", "NumpadAdd", "NumpadSubtract", "NumpadMultiply",
                                    "NumpadDivide", "NumpadDecimal", "Pause", "PrintScreen"};
  for (char c = 'A'; c <= 'Z'; ++c) codes.push_back(std::string("Key") + c);
  for (char c = '0'; c <= '9'; ++c) {
    codes.push_back(std::string("Digit") + c);
    codes.push_back(std::string("Numpad") + c);
  }
  for (const char* f : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"}) codes.push_back(f);
  std::vector<std::string> names;
  for (const std::string& code : codes) {
    std::string name(keyNameOfCode(code));
    EXPECT_FALSE(name.empty()) << code;
    EXPECT_TRUE(isKnownKey(name)) << code << " -> " << name;
    names.push_back(name);
  }
  const TrainInputSettings bindings;
  for (const std::string* bound :
       {&bindings.toggleEngine, &bindings.forward, &bindings.reverse, &bindings.increaseSpeed, &bindings.decreaseSpeed,
        &bindings.brakes, &bindings.lights, &bindings.internalLights, &bindings.honk, &bindings.bell,
        &bindings.cabinLeftDoor, &bindings.cabinRightDoor, &bindings.passengerLeftDoor, &bindings.passengerRightDoor})
    EXPECT_NE(std::find(names.begin(), names.end(), *bound), names.end()) << "no browser key gives \"" << *bound << "\"";
}

}  // namespace
}  // namespace railhead
