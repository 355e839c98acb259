#include "platform/services/native/DataFolderTransfer.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace railhead {

namespace {
// A code is a few hundred characters: anything far longer is not one.
constexpr std::streamsize kMaxFileBytes = 64 * 1024;
}  // namespace

std::string DataFolderTransfer::path() const { return (std::filesystem::path(folder_) / kFileName).string(); }

bool DataFolderTransfer::offer(const std::string& code, std::string& told) {
  // Written beside and moved over, so that a full disk never leaves half a code in the file.
  std::string target = path(), partial = target + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << code << '\n';
    out.flush();
    if (!out) {
      std::filesystem::remove(partial);
      told = "The progress file could not be written to " + target + ".";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    told = "The progress file could not be written to " + target + " (" + ec.message() + ").";
    return false;
  }
  told = "Saved as " + target + ".";
  return true;
}

void DataFolderTransfer::choose() {
  std::string file = path();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    chosen_ = Chosen{"", "There is no " + std::string(kFileName) + " in " + folder_ + " to import."};
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
  in.read(text.data(), kMaxFileBytes + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > static_cast<size_t>(kMaxFileBytes))
    chosen_ = Chosen{"", file + " is far too long to be a progress code."};
  else
    chosen_ = Chosen{text, ""};
}

std::optional<ProgressTransfer::Chosen> DataFolderTransfer::takeChosen() { return std::exchange(chosen_, std::nullopt); }

}  // namespace railhead
