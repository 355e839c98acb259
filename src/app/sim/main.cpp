// railhead-sim: the game with no window, played from a script; writes a JSON-lines trace.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/sim/SimRun.h"
#include "platform/scenefile/Schema.h"

// The options write straight into the two structs, so whatever the command line leaves out keeps
// the default set there. After parsing, the schema request is answered first, then a missing
// script is turned down, and only then does the simulation run, its result becoming the exit code.
// Messages go to standard error, because the trace may be using standard output.
int main(int argc, char** argv) {
  railhead::SimOptions options;
  railhead::SimPictures pictures;
  CLI::App app{"Plays Railhead headless from a script and writes a JSON-lines trace."};
  app.set_version_flag("--version", "railhead-sim " RAILHEAD_VERSION);
  bool schema = false;
  app.add_flag("--schema", schema, "print the components, their fields and operations as JSON, and exit");
  app.add_option("--script", options.script, "the script to play (JSON)");
  app.add_option("--trace", options.trace, "where the trace goes (default: standard output)");
  app.add_option("--data-dir", options.dataDir,
                 "keep the saved data in DIR/railhead.db (default: a fresh temporary store, removed at exit)");
  app.add_option("--assets", options.assets,
                 "the game's data folder holding scenes/ (default: $RAILHEAD_ASSETS_DIR, else the source tree's assets)");
  app.add_option("--fps", options.fps, "frames a second, in place of the script's own")->check(CLI::Range(1, 1000));
  app.add_option("--screen", options.screen,
                 "the screen to lay out on, over the script's: WxH, WxH@SCALE or WxH@SCALE:L,B,R,T (insets in dp)");
  app.add_option("--locale", options.locale, "the device's language, as de-DE (default en)");
  app.add_option("--render", pictures.folder, "draw frames offscreen into DIR as numbered PNG files");
  app.add_option("--every", pictures.every, "real seconds between drawn frames (default 1)")
      ->check(CLI::PositiveNumber);
  app.add_option("--render-stats", pictures.stats,
                 "with --render: write what each picture cost to draw (triangles, draw calls) to FILE, a line each");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports help and version requests as parse errors too; exit prints the text and
    // returns 0 for those. Every other code is folded into the one for a bad script.
    int code = app.exit(e);
    return code == 0 ? 0 : railhead::kSimBadScript;
  }
  if (schema) {
    std::cout << railhead::registrySchema().dump(1) << "\n";
    return 0;
  }
  // The script is checked here and not marked as required in the parser, so that --schema works
  // without one.
  if (options.script.empty()) {
    std::cerr << "railhead-sim: --script is required\n";
    return railhead::kSimBadScript;
  }
  return railhead::runSimulation(options, std::cerr, pictures);
}
