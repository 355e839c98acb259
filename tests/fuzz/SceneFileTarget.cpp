// One scene file read by the loader, as a level designer's or a modder's file reaches it. Any
// input may be refused with a message; none may crash, hang or leak. Shared by the fuzzer and by
// the replay of its corpus under CTest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace railhead;
  // Made once and never torn down: at exit the registries they use may already be gone.
  static KeyValueStore* store = new KeyValueStore();
  static Engine* engine = new Engine(*store, EngineOptions{});
  static bool quiet = (Log::setConsoleEcho(false), true);
  (void)quiet;
  Scene scene(*engine, -1, "fuzz");
  std::string error;
  SceneFile::buildFromText(scene, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
  return 0;
}
