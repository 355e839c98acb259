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

  // Offers the code as a file (and on the clipboard, where there is one). `where`: the file's
  // path or name.
  enum class Offered { SavedFile, Downloaded, Failed };
  virtual Offered offer(const std::string& code, std::string& where) = 0;

  // Asks for a file with a code in it; takeChosen() hands over its text (or why there is none)
  // once the player has chosen one: at once from the data folder, later from a file picker.
  virtual void choose() = 0;
  struct Chosen {
    enum class Problem { None, Missing, Unreadable };
    std::string text;
    Problem problem = Problem::None;
    std::string where;  // the file (and the folder it was looked for in, for Missing)
  };
  virtual std::optional<Chosen> takeChosen() = 0;
};

}  // namespace railhead
