#pragma once
#include <optional>
#include <string>

#include "platform/scene/EngineSystem.h"

namespace railhead {

// Where the player's progress code goes as a file and where one comes from: a file in the
// desktop's data folder, the browser's downloads and its file picker. A host adds one to the
// engine; without one (the simulator) the code is only shown on screen.
class ProgressTransfer : public EngineSystem {
 public:
  static constexpr const char* kFileName = "railhead-progress.txt";

  // Offers the code as a file (and on the clipboard, where there is one). `told`: where it went,
  // or why it could not go, in the player's words; false when it could not.
  virtual bool offer(const std::string& code, std::string& told) = 0;

  // Asks for a file with a code in it; takeChosen() hands over its text (or why there is none)
  // once the player has chosen one: at once from the data folder, later from a file picker.
  virtual void choose() = 0;
  struct Chosen {
    std::string text;
    std::string error;  // empty when `text` is the file's
  };
  virtual std::optional<Chosen> takeChosen() = 0;
};

}  // namespace railhead
