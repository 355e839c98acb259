#include "app/web/PageProgressTransfer.h"

#include <emscripten.h>

#include <vector>

#include "app/web/PageBridge.h"

// clang-format off
EM_JS(void, pageCopyText, (const char* text), {
  try {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
  } catch (e) {
  }
});
// A file picker for one text file; what it read (or why not) waits in Module.railheadChosen.
EM_JS(void, pageChooseFile, (int maxBytes), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".txt,text/plain";
  input.style.display = "none";
  input.addEventListener("change", () => {
    const file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    if (file.size > maxBytes) {
      Module.railheadChosen = { error: file.name };
      return;
    }
    file.text().then((text) => { Module.railheadChosen = { text: text }; },
                     () => { Module.railheadChosen = { error: file.name }; });
  });
  document.body.appendChild(input);
  input.click();
});
// The UTF-8 size of what was chosen (-1: nothing yet); with a buffer, its text, and it is taken.
// `isError`: the file could not be read (too long, or refused), and the text is its name.
EM_JS(int, pageTakeChosen, (char* buffer, int capacity, int* isError), {
  const chosen = Module.railheadChosen;
  if (!chosen) return -1;
  const text = chosen.error !== undefined ? chosen.error : chosen.text;
  const size = lengthBytesUTF8(text);
  if (buffer) {
    stringToUTF8(text, buffer, capacity);
    HEAP32[isError >> 2] = chosen.error !== undefined ? 1 : 0;
    Module.railheadChosen = null;
  }
  return size;
});
// clang-format on

namespace railhead {

namespace {
constexpr int kMaxFileBytes = 64 * 1024;
}  // namespace

ProgressTransfer::Offered PageProgressTransfer::offer(const std::string& code, std::string& where) {
  std::string file = code + "\n";
  page::download(kFileName, std::vector<uint8_t>(file.begin(), file.end()), "text/plain");
  pageCopyText(code.c_str());
  where = kFileName;
  return Offered::Downloaded;
}

void PageProgressTransfer::choose() { pageChooseFile(kMaxFileBytes); }

std::optional<ProgressTransfer::Chosen> PageProgressTransfer::takeChosen() {
  int size = pageTakeChosen(nullptr, 0, nullptr);
  if (size < 0) return std::nullopt;
  std::vector<char> buffer(static_cast<size_t>(size) + 1);
  int isError = 0;
  pageTakeChosen(buffer.data(), static_cast<int>(buffer.size()), &isError);
  std::string text(buffer.data(), static_cast<size_t>(size));
  return isError ? Chosen{"", Chosen::Problem::Unreadable, text} : Chosen{text, Chosen::Problem::None, ""};
}

}  // namespace railhead
