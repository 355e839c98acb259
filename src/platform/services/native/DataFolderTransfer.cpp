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

ProgressTransfer::Offered DataFolderTransfer::offer(const std::string& code, std::string& where) {
  // Written beside and moved over, so that a full disk never leaves half a code in the file.
  where = path();
  std::string partial = where + ".partial";
  std::error_code ec;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << code << '\n';
    out.flush();
    if (!out) {
      std::filesystem::remove(partial, ec);
      return Offered::Failed;
    }
  }
  std::filesystem::rename(partial, where, ec);
  return ec ? Offered::Failed : Offered::SavedFile;
}

void DataFolderTransfer::choose() {
  std::string file = path();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    chosen_ = Chosen{"", Chosen::Problem::Missing, folder_};
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
  in.read(text.data(), kMaxFileBytes + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  if (!in.eof() || text.size() > static_cast<size_t>(kMaxFileBytes))
    chosen_ = Chosen{"", Chosen::Problem::Unreadable, file};
  else
    chosen_ = Chosen{text, Chosen::Problem::None, file};
}

std::optional<ProgressTransfer::Chosen> DataFolderTransfer::takeChosen() { return std::exchange(chosen_, std::nullopt); }

}  // namespace railhead
