#pragma once
#include <optional>
#include <string>

#include "platform/services/ProgressTransfer.h"

namespace railhead {

// The progress code in the browser: export offers it as a small file download (and puts it on
// the clipboard where the page may); import opens the browser's file picker.
class PageProgressTransfer final : public ProgressTransfer {
 public:
  Offered offer(const std::string& code, std::string& where) override;
  void choose() override;
  std::optional<Chosen> takeChosen() override;
};

}  // namespace railhead
