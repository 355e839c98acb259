/*
 * Accepts a key name in any letter case, either by its shape (one letter or digit, or a digit in
 * square brackets) or by an exact match in a fixed table.
 */
#include "platform/input/KnownKeys.h"

#include <cctype>
#include <string>

namespace railhead {

namespace {
// Entries have to be in lower case, since the lookup lower-cases only the name it is given.
constexpr std::string_view kNamed[] = {
    "space", "enter", "backspace", "tab", "escape", "delete", "insert", "home", "end", "page up", "page down",
    "up", "down", "left", "right", "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "-", "=", ",", ".", "/", ";", "'", "[", "]", "\\", "`", "[+]", "[-]", "[*]", "[/]", "[.]", "pause", "print",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
}  // namespace

bool isKnownKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return true;
  if (key.size() == 3 && key[0] == '[' && std::isdigit(static_cast<unsigned char>(key[1])) && key[2] == ']') return true;
  for (std::string_view known : kNamed)
    if (key == known) return true;
  return false;
}

}  // namespace railhead
