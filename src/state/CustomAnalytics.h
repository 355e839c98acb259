#pragma once
#include <string_view>

namespace railhead {

// The game's one way to send an analytics event ("L_S_3" and the like).
class CustomAnalytics {
 public:
  // Sends eventName with every space turned into "_" and logs "Analytics: <name>"; when the
  // service reports an error it logs "Analytics: Error in Analytics: <error>" instead and the
  // game carries on.
  static void eventMessage(std::string_view eventName);
};

}  // namespace railhead
