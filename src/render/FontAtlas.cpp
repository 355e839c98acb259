#include "render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "platform/base/ProgramFiles.h"
#include "render/IconNames.h"

namespace railhead {

namespace {

// Pixels per em of the baked text and icons, and the distance field's spread in pixels. A
// distance field keeps its edges sharp when drawn a few times larger, so the atlas stays small
// enough for a phone's first download.
constexpr float textPixels = 32.0f;
constexpr float iconPixels = 40.0f;
constexpr int padding = 5;
constexpr int atlasWidth = 1024;
// The distances the drawing can tell apart: the text shader's edge, its smoothing at the
// smallest sizes, bold's shift and the soft shadow's spread all read values between about 64
// and 192 (a quarter and three quarters of the range). Distances further from the edge are
// clamped a third of a pixel outside that: glyph interiors and the space around them become
// flat, which the transfer's compression packs into a quarter less. At a phone's pixel density
// the drawn text is the same to the pixel; only the fringes of the smallest labels on a screen
// of one pixel per point move by a few levels.
constexpr uint8_t fieldFloor = 56;
constexpr uint8_t fieldCeiling = 200;

// The target must stay put until packing has written its texture coordinates. It points into a
// face's fixed array or at an unordered_map element, and neither moves when more glyphs are added.
struct Bitmap {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0, x = 0, y = 0;
  Glyph* target = nullptr;
};

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !out.empty();
}

std::string firstExisting(std::initializer_list<std::string> candidates) {
  for (const std::string& c : candidates)
    if (std::filesystem::exists(c)) return c;
  return *candidates.begin();
}

// Renders one glyph's distance field; its quad is set once the atlas places it.
void bake(const stbtt_fontinfo& font, int glyphIndex, float scale, float emPixels, Glyph& glyph,
          std::vector<Bitmap>& bitmaps) {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&font, glyphIndex, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale / emPixels;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&font, scale, glyphIndex, padding, 128, 128.0f / padding, &w, &h, &xoff, &yoff);
  if (!sdf) return;  // blank glyphs (space) have an advance only
  Bitmap b;
  // Distances kept in steps of 4 (the edge, 128, among them): a quarter of the levels is still
  // six to a pixel, which the drawing's smoothing cannot show, and the atlas downloads a third
  // smaller. Both clamps are multiples of 4, so the steps stay the same.
  b.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::transform(sdf, sdf + w * h, b.pixels.begin(), [](unsigned char d) {
    return std::clamp(static_cast<uint8_t>(std::min(255, d + 2) & ~3), fieldFloor, fieldCeiling);
  });
  b.width = w;
  b.height = h;
  b.target = &glyph;
  glyph.left = static_cast<float>(xoff) / emPixels;
  glyph.top = static_cast<float>(yoff) / emPixels;
  glyph.right = static_cast<float>(xoff + w) / emPixels;
  glyph.bottom = static_cast<float>(yoff + h) / emPixels;
  stbtt_FreeSDF(sdf, nullptr);
  bitmaps.push_back(std::move(b));
}

// Printable ASCII, Latin-1 and Latin Extended-A: every letter of the languages the game speaks,
// and of most others written in Latin letters.
bool isBakedLatin(uint32_t c) { return (c >= 32 && c < 127) || (c >= 160 && c < kTextCodepoints); }

}  // namespace

FontSources FontSources::findInstalled() {
  FontSources s;
  if (std::string assets = installedAssetsFolder(); !assets.empty()) s.baked = assets + "/" + kBakedAtlasName;
  // A copy of the game that carries its own faces keeps them in fonts/ beside the program.
  std::string beside = programFolder() + "/fonts/";
  s.regular = firstExisting({"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                             "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf", beside + "Roboto-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  s.bold = firstExisting({"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                          "/usr/share/fonts/truetype/roboto/hinted/Roboto-Bold.ttf", beside + "Roboto-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  s.icons = firstExisting({"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
                           beside + "MaterialIcons-Regular.ttf"});
  return s;
}

bool FontAtlas::build(const FontSources& sources, std::string& error) {
  std::vector<Bitmap> bitmaps;
  std::vector<uint8_t> regularData, boldData, iconData;
  stbtt_fontinfo regularFont{}, boldFont{}, iconFont{};
  auto open = [&](const std::string& path, std::vector<uint8_t>& data, stbtt_fontinfo& font, const char* what) {
    if (readFile(path, data) && stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
      return true;
    error += std::string(error.empty() ? "" : "; ") + "cannot read the " + what + " font " + path;
    return false;
  };
  bool haveRegular = open(sources.regular, regularData, regularFont, "regular");
  bool haveBold = open(sources.bold, boldData, boldFont, "bold");
  bool haveIcons = open(sources.icons, iconData, iconFont, "icon");
  if (!haveRegular && !haveBold) return false;

  auto bakeText = [&](const stbtt_fontinfo& font, TextFace& face, uint32_t below) {
    float scale = stbtt_ScaleForMappingEmToPixels(&font, textPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    face.metrics.ascent = static_cast<float>(ascent) * scale / textPixels;
    face.metrics.lineHeight = static_cast<float>(ascent - descent + gap) * scale / textPixels;
    for (uint32_t c = 0; c < kTextCodepoints; ++c) {
      if (!isBakedLatin(c) || c >= below) continue;
      int index = stbtt_FindGlyphIndex(&font, static_cast<int>(c));
      if (index == 0 && c != ' ') continue;
      face.present[c] = true;
      bake(font, index, scale, textPixels, face.glyphs[c], bitmaps);
    }
    for (uint32_t a = 32; a < 127; ++a)
      for (uint32_t b = 32; b < 127; ++b) {
        int k = stbtt_GetCodepointKernAdvance(&font, static_cast<int>(a), static_cast<int>(b));
        if (k != 0) face.kerningPairs[a << 8 | b] = static_cast<float>(k) * scale / textPixels;
      }
  };
  bakeText(haveRegular ? regularFont : boldFont, regular_, kTextCodepoints);
  // Latin Extended-A in the regular face only: none of the game's own languages needs it, and a
  // bold one would cost the first download a tenth more. Bold text draws those letters regular.
  bakeText(haveBold ? boldFont : regularFont, bold_, kBoldCodepoints);

  if (haveIcons) {
    float scale = stbtt_ScaleForMappingEmToPixels(&iconFont, iconPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&iconFont, &ascent, &descent, &gap);
    // Icons are placed by the centre of their em square, so every icon sits centred in its box.
    float centreY = -static_cast<float>(ascent + descent) * 0.5f * scale / iconPixels;
    icons_.reserve(iconNames().size());
    for (const IconName& icon : iconNames()) {
      int index = stbtt_FindGlyphIndex(&iconFont, static_cast<int>(icon.codepoint));
      if (index == 0 || icons_.count(icon.codepoint)) continue;
      Glyph& g = icons_[icon.codepoint];
      bake(iconFont, index, scale, iconPixels, g, bitmaps);
      float centreX = g.advance * 0.5f;
      g.left -= centreX;
      g.right -= centreX;
      g.top -= centreY;
      g.bottom -= centreY;
    }
  }

  // Shelf packing, tallest first; the atlas is as tall as the shelves need.
  std::vector<Bitmap*> order;
  for (auto& b : bitmaps) order.push_back(&b);
  std::sort(order.begin(), order.end(), [](const Bitmap* a, const Bitmap* b) { return a->height > b->height; });
  int x = 1, y = 1, shelf = 0;
  for (Bitmap* b : order) {
    if (x + b->width + 1 > atlasWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    b->x = x;
    b->y = y;
    x += b->width + 1;
    shelf = std::max(shelf, b->height);
  }
  width_ = atlasWidth;
  height_ = 64;
  while (height_ < y + shelf + 1) height_ *= 2;
  // The space between glyphs reads as far outside every edge.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fieldFloor);
  for (const Bitmap& b : bitmaps) {
    for (int row = 0; row < b.height; ++row)
      std::copy_n(b.pixels.begin() + row * b.width, b.width,
                  pixels_.begin() + static_cast<ptrdiff_t>((b.y + row) * width_ + b.x));
    b.target->u0 = static_cast<float>(b.x) / static_cast<float>(width_);
    b.target->v0 = static_cast<float>(b.y) / static_cast<float>(height_);
    b.target->u1 = static_cast<float>(b.x + b.width) / static_cast<float>(width_);
    b.target->v1 = static_cast<float>(b.y + b.height) / static_cast<float>(height_);
  }
  return true;
}

namespace {

// The baked file: a tag with the format's version, then plain little-endian values (every
// platform the game runs on is little-endian), sizes before the lists they count. The pixels
// are stored as each row's difference from the row above: a distance field changes smoothly,
// so the differences are small numbers that the transfer's compression packs far better.
constexpr char kAtlasTag[8] = {'R', 'H', 'A', 'T', 'L', 'A', 'S', '3'};

// The first row is stored as it is. Differences wrap modulo 256 without loss: 10 under 250 is
// stored as 16, and 250 + 16 wraps back to 10.
std::vector<uint8_t> rowDifferences(const std::vector<uint8_t>& pixels, size_t width) {
  std::vector<uint8_t> out(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i)
    out[i] = static_cast<uint8_t>(pixels[i] - (i >= width ? pixels[i - width] : 0));
  return out;
}

// Runs from the top down because each row needs the row above already restored.
void undoRowDifferences(std::vector<uint8_t>& pixels, size_t width) {
  for (size_t i = width; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(pixels[i] + pixels[i - width]);
}

// Writes values byte for byte as they lie in memory, so changing a field of Glyph or FaceMetrics
// changes the file format and calls for a new tag.
class Writer {
 public:
  explicit Writer(std::ofstream& out) : out_(out) {}
  template <class T>
  void put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out_.write(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void bytes(const std::vector<uint8_t>& data) { out_.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size())); }

 private:
  std::ofstream& out_;
};

class Reader {
 public:
  explicit Reader(std::ifstream& in) : in_(in) {}
  template <class T>
  bool get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return static_cast<bool>(in_.read(reinterpret_cast<char*>(&value), sizeof value));
  }
  bool bytes(std::vector<uint8_t>& data, size_t count) {
    data.resize(count);
    return static_cast<bool>(in_.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(count)));
  }

 private:
  std::ifstream& in_;
};

// Latin-1 kerning pairs and icon codepoints are small; more than this is a damaged file.
constexpr uint32_t kMaxEntries = 1u << 20;

}  // namespace

bool FontAtlas::save(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  Writer w(out);
  w.put(kAtlasTag);
  w.put(static_cast<int32_t>(width_));
  w.put(static_cast<int32_t>(height_));
  w.bytes(rowDifferences(pixels_, static_cast<size_t>(width_)));
  for (const TextFace* face : {&regular_, &bold_}) {
    w.put(face->metrics);
    w.put(face->glyphs);
    w.put(face->present);
    w.put(static_cast<uint32_t>(face->kerningPairs.size()));
    for (const auto& [pair, advance] : face->kerningPairs) {
      w.put(pair);
      w.put(advance);
    }
  }
  w.put(iconMetrics_);
  w.put(static_cast<uint32_t>(icons_.size()));
  for (const auto& [codepoint, glyph] : icons_) {
    w.put(codepoint);
    w.put(glyph);
  }
  // Writes are not checked one by one, since a failed stream stays failed. Flushing first brings
  // out errors still waiting in the buffer.
  out.flush();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool FontAtlas::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "no baked font atlas at " + path;
    return false;
  }
  Reader r(in);
  // Everything is read into a separate atlas and moved over at the end, so a damaged file leaves
  // this one as it was.
  FontAtlas a;
  char tag[8] = {};
  int32_t width = 0, height = 0;
  auto damaged = [&] {
    error = "the baked font atlas " + path + " is damaged or of another version";
    return false;
  };
  if (!r.get(tag) || !std::equal(std::begin(tag), std::end(tag), std::begin(kAtlasTag))) return damaged();
  // The size is checked before memory is taken for it, which caps the pixels at 8192 x 8192 bytes,
  // or 64 MiB.
  if (!r.get(width) || !r.get(height) || width <= 0 || height <= 0 || width > 8192 || height > 8192) return damaged();
  if (!r.bytes(a.pixels_, static_cast<size_t>(width) * static_cast<size_t>(height))) return damaged();
  undoRowDifferences(a.pixels_, static_cast<size_t>(width));
  a.width_ = width;
  a.height_ = height;
  for (TextFace* face : {&a.regular_, &a.bold_}) {
    uint32_t pairs = 0;
    if (!r.get(face->metrics) || !r.get(face->glyphs) || !r.get(face->present) || !r.get(pairs) || pairs > kMaxEntries)
      return damaged();
    for (uint32_t i = 0; i < pairs; ++i) {
      uint32_t pair = 0;
      float advance = 0;
      if (!r.get(pair) || !r.get(advance)) return damaged();
      face->kerningPairs[pair] = advance;
    }
  }
  uint32_t icons = 0;
  if (!r.get(a.iconMetrics_) || !r.get(icons) || icons > kMaxEntries) return damaged();
  for (uint32_t i = 0; i < icons; ++i) {
    uint32_t codepoint = 0;
    Glyph glyph;
    if (!r.get(codepoint) || !r.get(glyph)) return damaged();
    a.icons_[codepoint] = glyph;
  }
  *this = std::move(a);
  return true;
}

bool FontAtlas::loadOrBuild(const FontSources& sources, std::string& error) {
  std::string why = "no baked atlas installed with the program";
  if (!sources.baked.empty() && load(sources.baked, why)) return true;
  bool built = build(sources, error);
  // A build without its baked atlas still plays, a little slower to start.
  error += std::string(error.empty() ? "" : "; ") + why + " (baked the faces instead)";
  return built;
}

const Glyph* FontAtlas::glyph(FontFace face, uint32_t codepoint) const {
  if (face == FontFace::Icons) {
    auto it = icons_.find(codepoint);
    return it == icons_.end() ? nullptr : &it->second;
  }
  const TextFace& f = textFace(face);
  if (codepoint < kTextCodepoints && f.present[codepoint]) return &f.glyphs[codepoint];
  if (face == FontFace::Bold && codepoint < kTextCodepoints && regular_.present[codepoint]) return &regular_.glyphs[codepoint];
  return &f.glyphs['?'];
}

float FontAtlas::kerning(FontFace face, uint32_t left, uint32_t right) const {
  if (face == FontFace::Icons || left >= 127 || right >= 127) return 0.0f;
  const TextFace& f = textFace(face);
  auto it = f.kerningPairs.find(left << 8 | right);
  return it == f.kerningPairs.end() ? 0.0f : it->second;
}

const FontAtlas::FaceMetrics& FontAtlas::metrics(FontFace face) const {
  return face == FontFace::Icons ? iconMetrics_ : textFace(face).metrics;
}

// The padding of 5 pixels over a text em of 32 gives 0.15625 em.
float FontAtlas::spread() const { return static_cast<float>(padding) / textPixels; }

}  // namespace railhead
