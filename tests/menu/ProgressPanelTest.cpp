// The settings' progress card on the shipped menu: export, start over, import from the desktop's
// file and from a pasted code, and codes that must be refused.
#include "menu/ProgressPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/MenuSceneFixture.h"
#include "platform/services/native/DataFolderTransfer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

// The path ends in a slash, so a control's name is simply appended to it.
constexpr const char* kCard = "Canvas/Settings/Progress/Card/Card/";

// The transfer system must be in the engine before a test opens the menu. It is taken out in the
// destructor because files is destroyed before the engine, which belongs to a base class.
class ProgressCard : public testing::MenuSceneFixture {
 protected:
  ProgressCard() { engine.addSystem(files); }
  ~ProgressCard() override { engine.removeSystem(files); }

  // Call open() first. Each click needs its button to be active, so the settings have to be open
  // before the progress row can be pressed.
  void openCard() {
    click("Canvas/MainMenu/IconRow/SettingsButton");
    click("Canvas/Settings/ProgressRow");
    ASSERT_TRUE(shown(std::string(kCard) + "ExportButton"));
  }
  void press(const std::string& button) {
    click(kCard + button);
    frames(2);
  }
  std::string status() { return at(std::string(kCard) + "Status").get<Text>()->text; }
  InputField& field() { return *at(std::string(kCard) + "CodeField").get<InputField>(); }

  // Declared before files, whose initialiser reads this folder's path; members are built in
  // declaration order.
  testing::TempDir folder;
  DataFolderTransfer files{folder.path().string()};
};

// A game well away from a fresh start. Music and Language are settings and must outlive a start
// over, while the other keys must come back through the import.
const std::vector<std::pair<std::string, StoreValue>> kPlayed = {
    {"CurrentDriver", 2},  {"CurrentCompany", 4},    {"CurrentCash", 4200},   {"LevelsUnlocked", 5},
    {"TMLevelsUnlocked", 2}, {"Train1Unlocked", 1}, {"Train2Unlocked", 0},   {"CurrentTrain", 1},
    {"DriverName", "Ann"}, {"CompanyName", "Northern Lines"}, {"Music", 0}, {"Language", "de"}};

TEST_F(ProgressCard, ExportStartOverAndImportTheFileBringsEverythingBack) {
  open(kPlayed);
  openCard();
  press("ExportButton");
  const std::string code = field().text;
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(code.rfind("RH1.", 0), 0u) << code;
  EXPECT_LT(code.size(), 120u) << code;  // short enough to copy by hand
  std::ifstream file(folder.path() / ProgressTransfer::kFileName);
  std::string saved;
  std::getline(file, saved);
  EXPECT_EQ(saved, code);
  EXPECT_NE(status().find("Saved as"), std::string::npos) << status();

  // Start over asks twice; the settings stay, the rest starts afresh.
  press("StartOverButton");
  // The first two presses only ask, which is why the cash is still 4200 after them; the third one
  // wipes the progress.
  press("StartOverButton");
  EXPECT_EQ(store.getInt("CurrentCash"), 4200);
  press("StartOverButton");
  frames(2);
  EXPECT_EQ(store.getInt("CurrentCash"), 1000);
  EXPECT_EQ(store.getInt("LevelsUnlocked"), 0);
  EXPECT_EQ(store.getString("DriverName"), "");
  EXPECT_EQ(store.getInt("Music"), 0);
  EXPECT_EQ(store.getString("Language"), "de");
  EXPECT_TRUE(shown("Canvas/AvatarSettings"));  // a first start again

  click("Canvas/AvatarSettings/AvatarCreator/DoneButton");
  openCard();
  EXPECT_EQ(field().text, "");
  press("ImportButton");  // an empty field: the file in the data folder
  // The summary is worked out from kPlayed. LevelsUnlocked 5 reads as levels 1 to 6 and
  // TMLevelsUnlocked 2 as levels 1 to 3, because the stored numbers count from zero. Locomotive 0
  // needs no unlock key, so with Train1Unlocked at 1 and Train2Unlocked at 0 the player has 2 of
  // 3.
  EXPECT_NE(status().find("cash 4200, driving levels 1 to 6, TM levels 1 to 3, 2 of 3 locomotives, driver Ann."),
            std::string::npos) << status();
  EXPECT_EQ(store.getInt("CurrentCash"), 1000);  // nothing applied before the player's yes
  press("ApplyButton");
  frames(2);
  // Store values compare by type as well as content, so a number brought back as a string would
  // fail here.
  for (auto& [key, value] : kPlayed) EXPECT_EQ(store.entries().at(key), value) << key;
  EXPECT_EQ(at("Canvas/MainMenu/Profile/DriverName").get<Text>()->text, "Ann");
}

TEST_F(ProgressCard, DamagedOrForeignCodesAreRefusedWithAReasonAndNothingApplied) {
  open(kPlayed);
  openCard();
  press("ExportButton");
  const std::string code = field().text;
  std::string changed = code;
  // Index 10 lies behind the four characters of the prefix. Choosing between two letters makes
  // sure the character really changes, whatever it was.
  changed[10] = changed[10] == 'A' ? 'B' : 'A';
  struct Case {
    std::string code;
    const char* reason;
  };
  // One altered character, two truncated codes, plain foreign text, and a code with the real
  // prefix and the real last 8 characters but another middle.
  const Case cases[] = {
      {changed, "damaged or was changed"},
      {code.substr(0, code.size() - 3), "damaged"},
      {code.substr(0, 30), "damaged"},
      {"hello there", "not a Railhead progress code"},
      {"RH1.e30." + code.substr(code.size() - 8), "damaged or was changed"},
  };
  // The exported code carries 4200, so a refused code that was applied anyway would show up as a
  // change from 900.
  store.setInt("CurrentCash", 900);
  for (const Case& c : cases) {
    field().setText(c.code);
    press("ImportButton");
    EXPECT_NE(status().find(c.reason), std::string::npos) << c.code << ": " << status();
    EXPECT_NE(status().find("Nothing was changed."), std::string::npos) << status();
    EXPECT_FALSE(shown(std::string(kCard) + "ApplyButton")) << c.code;
    EXPECT_EQ(store.getInt("CurrentCash"), 900) << c.code;
  }
  // The code itself, pasted with the spaces a copy picks up, is good.
  field().setText("  " + code + "\n");
  // This also shows that the Apply button can appear on this card, which gives the checks for its
  // absence in the loop their meaning.
  press("ImportButton");
  EXPECT_TRUE(shown(std::string(kCard) + "ApplyButton")) << status();
}

}  // namespace
}  // namespace railhead
