#include "app/web/LanguageFetch.h"

#include <emscripten.h>

#include "platform/base/Log.h"
#include "platform/ui/TextTable.h"

// clang-format off
// Fetches texts/<code>.json into the file the text table reads; the answer waits in
// Module.railheadTexts[code] (1 arrived, 2 not).
EM_JS(void, pageFetchTexts, (const char* codeText, const char* pathText), {
  const code = UTF8ToString(codeText);
  const path = UTF8ToString(pathText);
  const file = "texts/" + code + ".json";
  Module.railheadTexts = Module.railheadTexts || {};
  Module.railheadTexts[code] = 0;
  fetch(file).then((response) => {
    if (!response.ok) throw new Error(response.status + " " + response.statusText);
    const build = window.railheadBuild;
    if ("caches" in window && build) {
      const copy = response.clone();
      caches.open("railhead-" + build.version).then((cache) => cache.put(file, copy))
        .catch((e) => console.warn("no offline copy of " + file + ": " + e));
    }
    return response.text();
  }).then((text) => {
    FS.writeFile(path, text);
    Module.railheadTexts[code] = 1;
  }).catch((e) => {
    console.warn(file + " did not come: " + e);
    Module.railheadTexts[code] = 2;
  });
});
EM_JS(int, pageTextsAnswer, (const char* codeText), {
  const answers = Module.railheadTexts || {};
  return answers[UTF8ToString(codeText)] | 0;
});
// clang-format on

namespace railhead {

void LanguageFetch::endFrame(Scene&) {
  const std::string& wanted = texts_.wanted();
  if (wanted == texts_.language()) {
    asked_.clear();
    return;
  }
  if (wanted != asked_) {
    asked_ = wanted;
    waiting_ = true;
    pageFetchTexts(wanted.c_str(), (folder_ + "/" + wanted + ".json").c_str());
    return;
  }
  if (!waiting_) return;  // it did not come (or came unreadable): English stays until another is asked for
  int answer = pageTextsAnswer(wanted.c_str());
  if (answer == 0) return;  // on its way
  waiting_ = false;
  if (answer == 1 && !texts_.setLanguage(wanted)) logWarning("texts: " + wanted + " came but cannot be read; English stays");
}

}  // namespace railhead
