/*
 * Carries the game's calls into the page's script and the browser's own APIs. The C++ functions at
 * the bottom pass pointers and numbers to the EM_JS functions above them, whose bodies run as
 * JavaScript on the module's memory. Answers come back as a return value or in a small buffer on
 * the C++ caller's stack, and no state is kept here between calls.
 */
#include "app/web/PageBridge.h"

#include <cmath>

#include <emscripten.h>

// clang-format off
EM_JS(void, pageFocusText, (), { if (window.railheadPage) window.railheadPage.focusText(); });
EM_JS(void, pageBlurText, (), { if (window.railheadPage) window.railheadPage.blurText(); });
EM_JS(int, pageTextFocused, (), { return window.railheadPage && window.railheadPage.textFocused() ? 1 : 0; });
// Typed text goes into `buffer` (NUL-terminated); the number of erased characters is returned.
EM_JS(int, pageTakeTyped, (char* buffer, int capacity), {
  const taken = window.railheadPage ? window.railheadPage.takeTyped() : { text: "", erased: 0 };
  stringToUTF8(taken.text, buffer, capacity);
  return taken.erased;
});
// The slice copies the bytes out of the module's memory, so the caller may free them as soon as
// this returns. The object URL is kept ten seconds longer, as the browser may still be reading it
// after the click.
EM_JS(void, pageDownload, (const char* name, const uint8_t* bytes, int size, const char* type), {
  const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: UTF8ToString(type) });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});
// The shift turns a byte address into an index of four-byte floats: address 1024 is element 256.
EM_JS(void, pageSafeInsets, (float* out), {
  var insets = window.railheadPage ? window.railheadPage.safeInsets() : [ 0, 0, 0, 0 ];
  for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = insets[i];
});
EM_JS(void, pageFirstFrame, (), { if (window.railheadPage) window.railheadPage.firstFrame(); });
EM_JS(void, pageCannotStart, (const char* why), {
  if (window.railheadPage) window.railheadPage.cannotStart(UTF8ToString(why));
  else console.error("Railhead cannot start: " + UTF8ToString(why));
});
// The browser's language ("de-DE"); "en" where it says none.
EM_JS(void, pageLanguage, (char* buffer, int capacity), {
  stringToUTF8((navigator.language || "en").slice(0, 31), buffer, capacity);
});
// clang-format on

namespace railhead::page {

void focusTextInput() { pageFocusText(); }
void blurTextInput() { pageBlurText(); }
bool textInputFocused() { return pageTextFocused() != 0; }

void takeTyped(std::string& typed, int& erased) {
  char buffer[512];
  erased = pageTakeTyped(buffer, sizeof buffer);
  typed = buffer;
}

void download(const std::string& name, const std::vector<uint8_t>& bytes, const char* mimeType) {
  pageDownload(name.c_str(), bytes.data(), static_cast<int>(bytes.size()), mimeType);
}

std::string language() {
  // The page cuts the tag to 31 characters, which leaves room for the NUL.
  char buffer[32] = {};
  pageLanguage(buffer, sizeof buffer);
  return buffer;
}

void firstFrameDrawn() { pageFirstFrame(); }
void showCannotStart(const std::string& why) { pageCannotStart(why.c_str()); }

PageInsets safeAreaInsets() {
  float in[4] = {};
  pageSafeInsets(in);
  // A page can say anything; a negative or non-finite inset counts as none.
  auto clean = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
  // The page's array has to keep this order: left, bottom, right, top.
  return PageInsets{clean(in[0]), clean(in[1]), clean(in[2]), clean(in[3])};
}

}  // namespace railhead::page
