// The game in a phone's browser: a WebGL 2 canvas, touch (and mouse and keys for laptops), the
// store in localStorage, one frame per animation frame of the page.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/GameHost.h"
#include "app/web/ConsoleLog.h"
#include "app/web/FirstPicture.h"
#include "app/web/LanguageFetch.h"
#include "app/web/NoQuitButton.h"
#include "app/web/PageBridge.h"
#include "app/web/PageProbe.h"
#include "app/web/PageProgressTransfer.h"
#include "app/web/PictureDownload.h"
#include "app/web/StoragePersistence.h"
#include "app/web/WebPage.h"
#include "platform/media/ScreenCapture.h"
#include "platform/media/openal/OpenAlOutput.h"
#include "platform/scene/GameObject.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/web/LocalStorageBackend.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiSystem.h"
#include "render/FrameCapture.h"
#include "render/FrameScreenshots.h"
#include "render/Gl.h"
#include "render/Renderer.h"

using namespace railhead;

namespace {

struct WebGame {
  std::unique_ptr<WebPage> page;
  std::unique_ptr<OpenAlOutput> sound;
  KeyValueStore store{std::make_unique<LocalStorageBackend>()};
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<FrameScreenshots> screenshots;
  NoQuitButton noQuit;
  PageProgressTransfer progressFiles;
  StoragePersistence persistence{store};
  FirstPicture firstPicture;
  std::unique_ptr<LanguageFetch> languages;
  bool wasInFront = true;
  double last = 0.0;
  bool drawnOnce = false;
  int startStep = 0;
  uint64_t shown = 0;  // what the canvas shows (Renderer::fingerprint)

  void makeRenderer() {
    if (renderer) host->engine.removeSystem(*renderer);
    renderer = std::make_unique<Renderer>();
    host->engine.addSystem(*renderer);
    shown = 0;
  }

  // A frame that would show what the canvas shows already is not drawn: the page keeps its
  // picture and a still menu costs the phone's GPU nothing. `always` for a picture to read back.
  void draw(bool always = false) {
    int width = page->width(), height = page->height();
    renderer->prepare(host->engine, width, height);
    uint64_t frame = renderer->fingerprint(width, height);
    if (!always && frame == shown) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer->submit(width, height);
    shown = frame;
  }

  // The first frame is rehearsed off screen (FirstPicture) until the GPU is through with it.
  bool firstPictureReady() {
    int width = page->width(), height = page->height();
    return firstPicture.ready(width, height, [this, width, height] { renderer->draw(host->engine, width, height); });
  }

  // The page's text input follows the game's text field: focused (keyboard up) from the
  // gesture that pressed a field until the field lets go of the keys.
  void pointerReleased(Vec2 at) {
    Scene* scene = host->engine.scene();
    GameObject* target = scene ? UiSystem::pressTarget(*scene, at) : nullptr;
    bool onField = false;
    for (GameObject* o = target; o && !onField; o = o->parent()) onField = o->get<InputField>() != nullptr;
    if (onField) page::focusTextInput();
  }

  // One part of the start a frame; false until the game runs.
  bool started() {
    switch (startStep++) {
      case 0:
        // The page's audio context is made at the first touch (a long stall now, and a browser
        // lets it play only from a touch anyway).
        sound = OpenAlOutput::openAtFirstGesture();
        return false;
      case 1: {
        HostSettings settings;
        settings.interactive = true;
        settings.backgroundLoading = true;
        settings.assets = "/assets";
        settings.locale = page::language();
        settings.audioOutput = sound.get();
        host = std::make_unique<GameHost>(store, settings);
        host->engine.addSystem(noQuit);
        host->engine.addSystem(progressFiles);
        host->engine.addSystem(persistence);
        languages = std::make_unique<LanguageFetch>(host->texts, settings.assets + "/texts");
        host->engine.addSystem(*languages);
        // Browsers let sound start only from inside a gesture's handler.
        host->audio.waitForGesture();
        page->setOnGesture([](void* g) { static_cast<WebGame*>(g)->host->audio.gesture(); }, this);
        page->setOnPointerRelease([](void* g, Vec2 at) { static_cast<WebGame*>(g)->pointerReleased(at); }, this);
        PageProbe::install(*host, *page);
        return false;
      }
      case 2:
        makeRenderer();
        screenshots = std::make_unique<FrameScreenshots>([this](int& width, int& height, std::vector<uint8_t>& rgba) {
          width = page->width();
          height = page->height();
          draw(true);
          readFramebuffer(width, height, rgba);
        }, offerPictureAsDownload);
        host->engine.addSystem(*screenshots);
        return false;
      case 3:
        host->engine.loadScene(0);
        last = emscripten_get_now() / 1000.0;
        return false;
      default:
        startStep = 4;
        return true;
    }
  }

  void frame() {
    if (!started()) return;
    double now = emscripten_get_now() / 1000.0;
    // With a target rate the game keeps to it on faster displays (90 and 120 Hz phones).
    int target = host->engine.time().targetFrameRate;
    if (target > 0 && now - last < 1.0 / target - 0.002) return;
    // A stall (a background tab, a breakpoint) counts as a quarter second at most.
    double delta = std::clamp(now - last, 0.0, 0.25);
    last = now;

    bool inFront = page->inFront();
    if (inFront != wasInFront) {
      wasInFront = inFront;
      host->focusChanged(inFront);
      host->audio.setFocused(inFront);
    }
    if (page->takeRestored()) {
      log("the GPU is back: drawing again");
      makeRenderer();
    }
    page->fitCanvas();
    host->setInputFeed(page->takeFeed());
    double started = emscripten_get_now();
    host->engine.frame(delta);
    double logicMs = emscripten_get_now() - started;
    if (!host->ui.focusedField() && page::textInputFocused()) page::blurTextInput();
    if (page->contextLost() || page->width() <= 0 || page->height() <= 0) return;
    if (!drawnOnce && !firstPictureReady()) return;
    started = emscripten_get_now();
    draw();
    PageProbe::recordFrame(logicMs, emscripten_get_now() - started, renderer->stats());
    if (!drawnOnce) {
      drawnOnce = true;
      page::firstFrameDrawn();
    }
  }
};

WebGame* gGame = nullptr;

}  // namespace

int main() {
  logToBrowserConsole();
  std::string error;
  auto page = WebPage::open(error);
  if (!page) {
    page::showCannotStart(error);
    return 1;
  }
  gGame = new WebGame();  // lives as long as the page
  gGame->page = std::move(page);
  // The page's animation frames drive the game; a hidden tab gets none, so it idles. The first
  // few set the game up, one part each, so the page keeps answering while it starts.
  emscripten_set_main_loop([] { gGame->frame(); }, 0, false);
  return 0;
}
