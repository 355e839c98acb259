/*
 * Translates a key code such as "KeyA" or "ArrowUp" into the key name used by the game. Regular
 * families are worked out from the code's last character, and the rest are looked up in a table.
 * The returned views point at static text, so they stay valid after the call.
 */
#include "app/web/KeyCodes.h"

#include <array>

namespace railhead {

namespace {

struct Named {
  std::string_view code, name;
};

// Matched exactly, including case. F11 and F12 are here because the function key rule below stops
// at F10.
constexpr std::array<Named, 42> special = {{
    {"Space", "space"},          {"Enter", "enter"},           {"NumpadEnter", "enter"},
    {"Backspace", "backspace"},  {"Tab", "tab"},               {"Escape", "escape"},
    {"Delete", "delete"},        {"Insert", "insert"},         {"Home", "home"},
    {"End", "end"},              {"PageUp", "page up"},        {"PageDown", "page down"},
    {"ArrowUp", "up"},           {"ArrowDown", "down"},        {"ArrowLeft", "left"},
    {"ArrowRight", "right"},     {"ShiftLeft", "left shift"},  {"ShiftRight", "right shift"},
    {"ControlLeft", "left ctrl"}, {"ControlRight", "right ctrl"}, {"AltLeft", "left alt"},
    {"AltRight", "right alt"},   {"Minus", "-"},               {"Equal", "="},
    {"Comma", ","},              {"Period", "."},              {"Slash", "/"},
    {"Semicolon", ";"},          {"Quote", "'"},               {"BracketLeft", "["},
    {"BracketRight", "]"},       {"Backslash", "\\"},          {"Backquote", "`"},
    {"NumpadAdd", "[+]"},        {"NumpadSubtract", "[-]"},    {"NumpadMultiply", "[*]"},
    {"NumpadDivide", "[/]"},     {"NumpadDecimal", "[.]"},     {"Pause", "pause"},
    {"PrintScreen", "print"},    {"F11", "f11"},               {"F12", "f12"},
}};

constexpr std::array<std::string_view, 10> functions = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"};
constexpr std::array<std::string_view, 10> pad = {"[0]", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]"};
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789";

// A text shorter than the prefix gives a shorter substr, so it compares unequal without reading
// past the end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string_view keyNameOfCode(std::string_view code) {
  // The length is tested first, so indexing is in range even for an empty code. "KeyC" gives 'C' -
  // 'A' = 2, hence "c".
  if (code.size() == 4 && startsWith(code, "Key") && code[3] >= 'A' && code[3] <= 'Z')
    return letters.substr(static_cast<size_t>(code[3] - 'A'), 1);
  if (code.size() == 6 && startsWith(code, "Digit") && code[5] >= '0' && code[5] <= '9')
    return digits.substr(static_cast<size_t>(code[5] - '0'), 1);
  if (code.size() == 7 && startsWith(code, "Numpad") && code[6] >= '0' && code[6] <= '9')
    return pad[static_cast<size_t>(code[6] - '0')];
  // "F1" gives index 0. "F10" passes the digit test through its '1' and is then sent to index 9 by
  // name.
  if ((code.size() == 2 || code == "F10") && code[0] == 'F' && code[1] >= '1' && code[1] <= '9')
    return functions[code == "F10" ? 9 : static_cast<size_t>(code[1] - '1')];
  for (const Named& n : special)
    if (n.code == code) return n.name;
  // An unknown code gives an empty name.
  return "";
}

}  // namespace railhead
