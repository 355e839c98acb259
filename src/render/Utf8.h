#pragma once
#include <cstdint>
#include <string_view>

namespace railhead {

// Reads the codepoint at `at` and moves past it; a broken sequence reads as one U+FFFD.
inline uint32_t nextCodepoint(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(at);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
  if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) {
    ++at;
    return 0xfffd;
  }
  uint32_t cp = extra == 0 ? lead : lead & (0x3fu >> extra);
  for (int i = 1; i <= extra; ++i) {
    uint8_t next = byte(at + static_cast<size_t>(i));
    if ((next & 0xc0) != 0x80) {
      ++at;
      return 0xfffd;
    }
    cp = cp << 6 | (next & 0x3f);
  }
  at += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace railhead
