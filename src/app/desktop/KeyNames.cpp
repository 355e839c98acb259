/*
 * Translates GLFW key codes into the names the input layer uses. Keys whose codes run in sequence
 * are found by their offset into a table, and the rest by a search through a list of pairs. The
 * returned views point at string constants, so they stay valid for the whole run.
 */
#include "app/desktop/KeyNames.h"

#include <GLFW/glfw3.h>

#include <array>

namespace railhead {

namespace {

struct Named {
  int key;
  std::string_view name;
};

// The size is written out, so it must grow with the list: too many entries do not compile. Both
// enter keys give the same name, so a caller cannot tell them apart.
constexpr std::array<Named, 40> special = {{
    {GLFW_KEY_SPACE, "space"},        {GLFW_KEY_ENTER, "enter"},          {GLFW_KEY_KP_ENTER, "enter"},
    {GLFW_KEY_BACKSPACE, "backspace"}, {GLFW_KEY_TAB, "tab"},              {GLFW_KEY_ESCAPE, "escape"},
    {GLFW_KEY_DELETE, "delete"},      {GLFW_KEY_INSERT, "insert"},        {GLFW_KEY_HOME, "home"},
    {GLFW_KEY_END, "end"},            {GLFW_KEY_PAGE_UP, "page up"},      {GLFW_KEY_PAGE_DOWN, "page down"},
    {GLFW_KEY_UP, "up"},              {GLFW_KEY_DOWN, "down"},            {GLFW_KEY_LEFT, "left"},
    {GLFW_KEY_RIGHT, "right"},        {GLFW_KEY_LEFT_SHIFT, "left shift"}, {GLFW_KEY_RIGHT_SHIFT, "right shift"},
    {GLFW_KEY_LEFT_CONTROL, "left ctrl"}, {GLFW_KEY_RIGHT_CONTROL, "right ctrl"},
    {GLFW_KEY_LEFT_ALT, "left alt"},  {GLFW_KEY_RIGHT_ALT, "right alt"},  {GLFW_KEY_MINUS, "-"},
    {GLFW_KEY_EQUAL, "="},            {GLFW_KEY_COMMA, ","},              {GLFW_KEY_PERIOD, "."},
    {GLFW_KEY_SLASH, "/"},            {GLFW_KEY_SEMICOLON, ";"},          {GLFW_KEY_APOSTROPHE, "'"},
    {GLFW_KEY_LEFT_BRACKET, "["},     {GLFW_KEY_RIGHT_BRACKET, "]"},      {GLFW_KEY_BACKSLASH, "\\"},
    {GLFW_KEY_GRAVE_ACCENT, "`"},     {GLFW_KEY_KP_ADD, "[+]"},           {GLFW_KEY_KP_SUBTRACT, "[-]"},
    {GLFW_KEY_KP_MULTIPLY, "[*]"},    {GLFW_KEY_KP_DIVIDE, "[/]"},        {GLFW_KEY_KP_DECIMAL, "[.]"},
    {GLFW_KEY_PAUSE, "pause"},        {GLFW_KEY_PRINT_SCREEN, "print"},
}};

// Letters, digits, function keys and the number pad by their place in GLFW's table.
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789";
// Order matters here and in the tables around it, because the position is the key's offset: "f9"
// sits at index 8.
constexpr std::array<std::string_view, 12> functions = {"f1", "f2", "f3", "f4", "f5", "f6",
                                                        "f7", "f8", "f9", "f10", "f11", "f12"};
// The brackets keep the number pad apart from the digit row: "[1]" against "1".
constexpr std::array<std::string_view, 10> pad = {"[0]", "[1]", "[2]", "[3]", "[4]",
                                                  "[5]", "[6]", "[7]", "[8]", "[9]"};

}  // namespace

// Each range check also keeps the index inside its table. GLFW_KEY_C is 2 past GLFW_KEY_A, so it
// gives the single letter at position 2, "c". A key past F12 matches no range or pair and gets the
// empty name.
std::string_view keyName(int key) {
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return letters.substr(static_cast<size_t>(key - GLFW_KEY_A), 1);
  if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return digits.substr(static_cast<size_t>(key - GLFW_KEY_0), 1);
  if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return functions[static_cast<size_t>(key - GLFW_KEY_F1)];
  if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) return pad[static_cast<size_t>(key - GLFW_KEY_KP_0)];
  for (const Named& n : special)
    if (n.key == key) return n.name;
  return "";
}

}  // namespace railhead
