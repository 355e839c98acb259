#pragma once
// What the game asks of its page (web/page.js): the hidden text input that brings up a phone's
// keyboard, downloads, and the page's own loading screen. Every call is safe on a page without
// the script (a bare test page): it then does nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace railhead::page {

// Focuses the page's hidden text input (inside a gesture: the phone shows its keyboard).
void focusTextInput();
// Takes the input's focus away (the keyboard goes).
void blurTextInput();
bool textInputFocused();
// What was typed into the input since the last call, and how many characters were erased.
void takeTyped(std::string& typed, int& erased);

// How far the screen's notches and rounded corners reach in, in CSS pixels (the page's
// env(safe-area-inset-*)); all 0 on a plain screen.
struct PageInsets {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};
PageInsets safeAreaInsets();

// Offers the bytes as a file download named `name`.
void download(const std::string& name, const std::vector<uint8_t>& bytes, const char* mimeType);

// The browser's language, as navigator.language says it ("de-DE").
std::string language();

// The first frame is on the canvas: the page's loading screen goes.
void firstFrameDrawn();
// The game cannot start: the page says so in the player's language, with `why`, instead of a
// blank canvas.
void showCannotStart(const std::string& why);

}  // namespace railhead::page
