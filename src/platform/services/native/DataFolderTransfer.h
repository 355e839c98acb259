#pragma once
#include <optional>
#include <string>

#include "platform/services/ProgressTransfer.h"

namespace railhead {

// The progress code as a file in the data folder, beside the saved data: export writes it,
// import reads it (the player carries it over to the other machine's data folder).
class DataFolderTransfer final : public ProgressTransfer {
 public:
  explicit DataFolderTransfer(std::string folder) : folder_(std::move(folder)) {}

  Offered offer(const std::string& code, std::string& where) override;
  void choose() override;
  std::optional<Chosen> takeChosen() override;

 private:
  std::string path() const;
  std::string folder_;
  std::optional<Chosen> chosen_;
};

}  // namespace railhead
