#pragma once
#include <ostream>
#include <string>

namespace railhead {

struct SimOptions {
  std::string script;
  std::string trace;    // empty: standard output
  std::string dataDir;  // empty: a fresh temporary store, removed at the end
  std::string assets;   // empty: assetsFolder()
  int fps = 0;          // 0: the script's own frame rate
  // Overrides the script's "screen": "WxH", "WxH@SCALE" or "WxH@SCALE:L,B,R,T" (safe-area
  // insets in dp), so one script checks many screens.
  std::string screen = {};
  // The device's language ("de-DE"): what a first start speaks.
  std::string locale = "en";
};

// The screen setting that a --screen text stands for; false with a message when it is no
// such text.
bool screenSettingFrom(const std::string& text, std::string& setting, std::string& error);

// Frames drawn as pictures while the script plays (the --render option).
struct SimPictures {
  std::string folder;  // empty: none
  double every = 1.0;  // real seconds between pictures
  std::string stats;   // a JSON-lines file of what each picture cost to draw; empty: none
};

// Exit codes of a run.
enum SimExit { kSimRan = 0, kSimStepFailed = 1, kSimBadScript = 2 };

// Plays a script from its first scene to its last step, writing the trace, and says how it
// went on err. Returns a SimExit.
int runSimulation(const SimOptions& options, std::ostream& err, const SimPictures& pictures = {});

}  // namespace railhead
