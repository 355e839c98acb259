/*
 * Checks chosenLanguage against a table of stored settings and device locales, with a fresh store
 * per row so no earlier choice carries over.
 */
#include "state/GameTexts.h"

#include <gtest/gtest.h>

#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {
namespace {

TEST(GameTexts, AFirstStartSpeaksTheDevicesLanguageAndThenThePlayersChoice) {
  struct Case {
    const char* stored;
    const char* locale;
    const char* spoken;
  };
  // Only the locale's language part counts, whatever its case or separator: "de_DE.UTF-8" gives
  // "de", "ES" gives "es", and an unsupported "fr-FR" falls back to "en".
  const Case cases[] = {
      {"", "de-DE", "de"},       {"", "de_DE.UTF-8", "de"}, {"", "ES", "es"},   {"", "es-419", "es"},
      {"", "fr-FR", "en"},       {"", "C.UTF-8", "en"},     {"", "", "en"},     {"de", "es-ES", "de"},
      {"en", "de-DE", "en"},     {"klingon", "es", "es"},   // a stored value the game does not speak: the device's
  };
  for (const Case& c : cases) {
    KeyValueStore store;
    store.setString(keys::Language, c.stored);
    EXPECT_EQ(chosenLanguage(store, c.locale), c.spoken) << "stored '" << c.stored << "', device " << c.locale;
  }
}

}  // namespace
}  // namespace railhead
