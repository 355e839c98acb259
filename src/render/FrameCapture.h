#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace railhead {

// Reads the bound read framebuffer (width x height) as RGBA, bottom row first.
void readFramebuffer(int width, int height, std::vector<uint8_t>& rgba);

// Writes RGBA pixels given bottom row first (as GL reads them) as a PNG, top row first.
// False with the reason when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace railhead
