// railhead: the game in a window. Mouse and keyboard stand in for the touch screen; the store
// is an SQLite file in the player's data folder.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/common/GameAssets.h"
#include "app/common/GameHost.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/WindowIcon.h"
#include "platform/media/ScreenCapture.h"
#include "platform/base/Log.h"
#include "platform/media/openal/OpenAlOutput.h"
#include "platform/services/native/DataFolderTransfer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/native/DataFolder.h"
#include "platform/store/native/SqliteStoreBackend.h"
#include "render/FrameCapture.h"
#include "render/FrameScreenshots.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "state/Keys.h"

using namespace railhead;

namespace {

using Clock = std::chrono::steady_clock;

// The saved game; a file that cannot be used leaves the game playable without saving, and says
// so on the screen as well as here.
std::unique_ptr<StoreBackend> openStore() {
  std::string path = (std::filesystem::path(dataFolder()) / kStoreFileName).string();
  std::string error;
  auto backend = SqliteStoreBackend::open(path, error);
  if (!backend) std::fprintf(stderr, "railhead: progress will not be saved: %s\n", error.c_str());
  return backend;
}

// The language the desktop speaks, as the C library reads it: LC_ALL over LC_MESSAGES over LANG.
std::string deviceLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "en";
}

// A session ended from outside (logging out, `kill`) saves like a closed window.
std::atomic<bool> stopSignalled{false};
extern "C" void onStopSignal(int) { stopSignalled = true; }

struct Launch {
  bool fullscreen = false, windowed = false;
  std::string dataDir;
  std::optional<std::pair<int, int>> size;
};

// "1280x720" -> {1280, 720}; nothing for anything else, or a size no window can have.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return std::nullopt;
  if (!keys::WindowWidth.holds(w) || !keys::WindowHeight.holds(h)) return std::nullopt;
  return std::make_pair(w, h);
}

// The window's size and mode: what the command line says, else what the player left.
void restoreWindow(const Launch& launch, const KeyValueStore& store, int& width, int& height, bool& fullscreen) {
  width = launch.size ? launch.size->first : keys::WindowWidth.read(store);
  height = launch.size ? launch.size->second : keys::WindowHeight.read(store);
  fullscreen = launch.fullscreen || (!launch.windowed && keys::Fullscreen.read(store) == 1);
}

void rememberWindow(const DesktopWindow& window, KeyValueStore& store) {
  auto keep = [&](const SavedKey& key, int value) {
    if (key.holds(value) && store.getInt(key, key.defaultInt) != value) store.setInt(key, value);
  };
  keep(keys::WindowWidth, window.windowedWidth());
  keep(keys::WindowHeight, window.windowedHeight());
  keep(keys::Fullscreen, window.fullscreen() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Railhead: drive trains through twelve levels, or run a whole network of them.\n"
               "F11 toggles full screen, Esc goes back, F9 saves a picture."};
  app.set_version_flag("--version", "railhead " RAILHEAD_VERSION);
  Launch launch;
  CLI::Option* full = app.add_flag("--fullscreen", launch.fullscreen, "start full screen");
  app.add_flag("--windowed", launch.windowed, "start in a window")->excludes(full);
  app.add_option("--data-dir", launch.dataDir,
                 "keep progress, settings and pictures in DIR (default: $RAILHEAD_DATA_DIR, else "
                 "$XDG_DATA_HOME/railhead, else ~/.local/share/railhead)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size",
         [&](const std::string& text) {
           launch.size = parseSize(text);
           if (!launch.size) throw CLI::ValidationError("--size", "\"" + text + "\" is not WIDTHxHEIGHT (from 320x240 to 16384x16384)");
         },
         "the window's size in screen units, e.g. 1280x720 (default: as it was left)")
      ->type_name("WxH");
  CLI11_PARSE(app, argc, argv);
  // The data folder has one source of truth, its variable; the option spells it for one run.
  if (!launch.dataDir.empty()) setenv("RAILHEAD_DATA_DIR", launch.dataDir.c_str(), 1);
  std::signal(SIGTERM, onStopSignal);
  std::signal(SIGINT, onStopSignal);

  Log::setConsoleEcho(true);
  std::unique_ptr<StoreBackend> backend = openStore();
  bool saving = backend != nullptr;
  KeyValueStore store(std::move(backend));
  if (!saving) store.addNotice({"store.not_opened", {}});

  std::string error;
  int width = 0, height = 0;
  bool fullscreen = false;
  restoreWindow(launch, store, width, height, fullscreen);
  auto window = DesktopWindow::open("Railhead", width, height, fullscreen, error);
  if (!window) {
    std::fprintf(stderr, "railhead: %s\n", error.c_str());
    return 1;
  }
  window->setIcon(loadWindowIcons());
  HostSettings settings;
  settings.interactive = true;
  settings.backgroundLoading = true;
  settings.assets = assetsFolder();
  settings.locale = deviceLocale();
  auto sound = OpenAlOutput::open();
  settings.audioOutput = sound.get();
  // The progress panel's export and import go through a file beside the saved data.
  DataFolderTransfer progressFiles(dataFolder());
  GameHost host(store, settings);
  Engine& engine = host.engine;

  Renderer renderer;
  engine.addSystem(renderer);
  FrameScreenshots screenshots([&](int& width, int& height, std::vector<uint8_t>& rgba) {
    width = window->framebufferWidth();
    height = window->framebufferHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.draw(engine, width, height);
    readFramebuffer(width, height, rgba);
  });
  engine.addSystem(screenshots);
  engine.addSystem(progressFiles);

  bool wasFocused = window->focused();
  host.audio.setFocused(wasFocused);
  engine.loadScene(0);
  Clock::time_point last = Clock::now();
  // The display paces every frame; a level's target rate caps it below the display's own.
  window->setSwapInterval(1);
  bool still = false;  // the last frame showed what the one before it did
  uint64_t shown = 0;
  Clock::time_point drawnAt = last;
  while (!window->closeRequested() && !engine.quitRequested() && !stopSignalled) {
    // In the background the game is paused: a few frames a second keep the ad countdowns and
    // the picture alive without burning a core. A still screen waits for the next event, or
    // the next frame's time, whichever comes first.
    int cap = std::min(engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : 1000, window->refreshRate());
    if (!window->focused()) window->waitEvents(0.1);
    else if (still) window->waitEvents(1.0 / cap);
    else window->pollEvents();
    if (window->focused() != wasFocused) {
      wasFocused = window->focused();
      host.focusChanged(wasFocused);
      host.audio.setFocused(wasFocused);
    }

    Clock::time_point now = Clock::now();
    // A stall (the window dragged, a breakpoint) counts as a quarter second at most.
    double delta = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
    last = now;
    host.setInputFeed(window->takeFeed());
    rememberWindow(*window, store);
    engine.frame(delta);

    int width = window->framebufferWidth(), height = window->framebufferHeight();
    if (width <= 0 || height <= 0) continue;
    renderer.prepare(engine, width, height);
    // Nothing on the screen changed: keep the picture (once a second it is drawn anyway, for
    // a window system that lost it).
    uint64_t frame = renderer.fingerprint(width, height);
    still = frame == shown && Clock::now() - drawnAt < std::chrono::seconds(1);
    if (still) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.submit(width, height);
    window->swapBuffers();
    shown = frame;
    drawnAt = Clock::now();
    // Where the swap does not wait for the display (no vertical sync), the loop keeps the cap.
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap)));
  }

  engine.removeSystem(screenshots);
  engine.removeSystem(renderer);
  // The last writes of the session: a refusal here is progress the player saw and will not find.
  if (!store.save()) {
    std::fprintf(stderr, "railhead: the last progress of this session could not be saved\n");
    return 1;
  }
  return 0;
}
