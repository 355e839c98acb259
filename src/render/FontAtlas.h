#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace railhead {

enum class FontFace { Regular, Bold, Icons };

// Text glyphs are baked for the code points below this (up to the end of Latin Extended-A).
inline constexpr uint32_t kTextCodepoints = 0x180;

// Where the three faces come from: two text faces and the icon font.
struct FontSources {
  std::string regular, bold, icons;
  // The atlas baked from them at build time (see FontAtlas::save); when it can be read, the
  // faces are not needed at all.
  std::string baked;
  // The baked atlas installed with the program (kBakedAtlasName in installedAssetsFolder()), and
  // the first of the usual places that holds each face (the Debian font packages; fonts/ beside
  // the program).
  static FontSources findInstalled();
  static constexpr const char* kBakedAtlasName = "fonts.atlas";
};

// A glyph's quad relative to the pen on the baseline, in ems (y grows downwards), and its
// place in the atlas.
struct Glyph {
  float left = 0, top = 0, right = 0, bottom = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

// One single-channel texture of signed-distance glyphs: Latin text (Latin-1 and Latin
// Extended-A) in a regular and a bold face, and every icon of the icon table. Distances keep
// edges sharp at any size, so one bake serves every label. Baked at build time on the CPU
// (railhead-bake-font-atlas, save()) and read at start-up (loadOrBuild(), which bakes it there
// only when the file is missing); the UI renderer uploads it.
class FontAtlas {
 public:
  // Bakes what the sources provide. A face that cannot be read is reported in `error` and its
  // glyphs come from the other text face; false when no text face could be read at all.
  bool build(const FontSources& sources, std::string& error);
  // The baked atlas (pixels, glyph tables, kerning, metrics) to a file and back: baking the
  // distance fields is most of a start-up, so builds do it once. load() is false, with the
  // reason, for a file that is missing, short or of another format version.
  bool save(const std::string& path, std::string& error) const;
  bool load(const std::string& path, std::string& error);
  // Bakes from the faces unless the baked atlas loads.
  bool loadOrBuild(const FontSources& sources, std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // The glyph of a codepoint in a face, "?" for one the face lacks; null only for an icon the
  // icon font lacks.
  const Glyph* glyph(FontFace face, uint32_t codepoint) const;
  // Extra advance between two characters, in ems.
  float kerning(FontFace face, uint32_t left, uint32_t right) const;
  // Baseline-to-baseline distance and the ascent above the baseline, in ems.
  float lineHeight(FontFace face) const { return metrics(face).lineHeight; }
  float ascent(FontFace face) const { return metrics(face).ascent; }
  // The distance field's spread in ems: how far outside a glyph its edge fades out.
  float spread() const;

 private:
  struct FaceMetrics {
    float lineHeight = 1.2f, ascent = 0.9f;
  };
  struct TextFace {
    FaceMetrics metrics;
    std::array<Glyph, kTextCodepoints> glyphs{};
    std::array<bool, kTextCodepoints> present{};
    std::unordered_map<uint32_t, float> kerningPairs;  // (left << 8 | right) for Latin-1 pairs
  };
  const FaceMetrics& metrics(FontFace face) const;
  const TextFace& textFace(FontFace face) const { return face == FontFace::Bold ? bold_ : regular_; }

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  TextFace regular_, bold_;
  FaceMetrics iconMetrics_;
  std::unordered_map<uint32_t, Glyph> icons_;
};

}  // namespace railhead
