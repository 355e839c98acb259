/*
 * Draws a whole batch with one shader program and one indexed draw call. The constructor uploads
 * the atlas and records the vertex layout in vertexArray_; draw() then fetches the picture sheet
 * if it is needed, enlarges the index buffer if it is too short, refills the vertex buffer and
 * sets the blending state. The shape's x picks the path inside the fragment shader, so rectangles,
 * glyphs and pictures can mix in any order without a change of state. The renderer owns its GL
 * objects, so a context must be current when it is made, used and destroyed.
 */
#include "render/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "render/LevelPictures.h"

namespace railhead {

namespace {

// Maps pixels from the top left to clip space, with y flipped: on a 1280 by 720 screen (0, 0)
// becomes (-1, 1) and (1280, 720) becomes (1, -1). The pixel position is also passed on, for the
// fragment shader to compare with the clip. The attribute locations must match those set in the
// constructor, and the version line has to stay first in the string.
const char* uiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aClip;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;
out vec4 vShape;
out vec2 vPixel;
flat out vec4 vClip;
void main() {
  vUv = aUv;
  vPixel = aPosition;
  vClip = aClip;
  vColour = aColour;
  vShape = aShape;
  gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// Rectangles are a rounded-box distance evaluated per pixel; glyphs read the atlas's
// distance field. Both give a one-pixel smooth edge at any size.
const char* uiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
in vec4 vShape;
in vec2 vPixel;
flat in vec4 vClip;
uniform sampler2D uAtlas;
uniform sampler2D uPictures;
out vec4 fragColour;
void main() {
  if (vPixel.x < vClip.x || vPixel.y < vClip.y || vPixel.x > vClip.z || vPixel.y > vClip.w) discard;
  if (vShape.x > 1.5) {
    fragColour = texture(uPictures, vUv) * vColour;
    return;
  }
  float alpha;
  if (vShape.x < 0.5) {
    vec2 q = abs(vUv) - vShape.yz + vShape.w;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.w;
    alpha = clamp(0.5 - d, 0.0, 1.0);
  } else {
    float s = texture(uAtlas, vUv).r;
    float w = max(fwidth(s) * 0.7, vShape.y);
    float edge = 0.5 - vShape.z;
    alpha = smoothstep(edge - w, edge + w, s);
  }
  fragColour = vec4(vColour.rgb, vColour.a * alpha);
}
)";

}  // namespace

UiRenderer::UiRenderer(const FontAtlas& atlas) : program_("ui", uiVertex, uiFragment) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are packed with one byte per pixel. At GL's default alignment of 4, a width that is not a
  // multiple of 4 would be read with padding and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The index buffer's binding is stored in the vertex array, so this must happen while the array
  // is bound; draw() then gets it back by binding the array alone. The GL_ARRAY_BUFFER binding is
  // not stored, which is why draw() binds that buffer again before filling it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
  // Normalised, so the packed colour's four bytes reach the shader as values from 0 to 1.
  attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, colour));
  attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
  attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
  glBindVertexArray(0);
  screenSizeUniform_ = program_.uniform("uScreenSize");
  atlasUniform_ = program_.uniform("uAtlas");
  picturesUniform_ = program_.uniform("uPictures");
}

void UiRenderer::uploadPictures(const UiBatch& batch) {
  if (picturesTexture_) return;
  // Only once a frame shows a level picture: the menu's first frames never wait for the sheet.
  bool wanted = false;
  // One vertex per quad is enough, since all four share a shape. The threshold is the one the
  // fragment shader uses for pictures.
  for (size_t i = 0; i < batch.vertices().size() && !wanted; i += 4) wanted = batch.vertices()[i].shape.x > 1.5f;
  if (!wanted) return;
  const LevelPictures* sheet = LevelPictures::get();
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &picturesTexture_);
  glBindTexture(GL_TEXTURE_2D, picturesTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Without a sheet a single white pixel takes its place, so pictures appear as plain tinted
  // rectangles. The texture then exists, and later frames do not ask for the sheet again.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sheet ? sheet->width() : 1, sheet ? sheet->height() : 1, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, sheet ? sheet->rgba().data() : white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &texture_);
  if (picturesTexture_) glDeleteTextures(1, &picturesTexture_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

// Returns the number of draw calls made: 0 for an empty batch or an unusable program, otherwise 1.
int UiRenderer::draw(const UiBatch& batch, int width, int height) {
  size_t quads = batch.quadCount();
  if (quads == 0 || !program_.valid()) return 0;
  // Comes before the textures are bound below, because creating the sheet binds it on whichever
  // unit is active.
  uploadPictures(batch);
  glBindVertexArray(vertexArray_);
  if (quads > quadCapacity_) {
    // The index pattern only grows; it is rebuilt when a frame has more quads than ever.
    quadCapacity_ = std::max(quads, quadCapacity_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(quadCapacity_ * 6);
    for (uint32_t q = 0; q < quadCapacity_; ++q)
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  size_t bytes = batch.vertices().size() * sizeof(UiVertex);
  vertexCapacity_ = std::max(vertexCapacity_, bytes);
  // Asking for new storage with no data lets the driver keep the old block for draws still reading
  // it, instead of making this frame wait. The size never shrinks.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.vertices().data());

  glViewport(0, 0, width, height);
  // Without a depth test the order of the quads alone decides what lies on top. This and culling
  // stay off afterwards, so a pass that needs them must enable them itself.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: half-transparent over opaque stays at 1,
  // where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(screenSizeUniform_, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(atlasUniform_, 0);
  if (picturesTexture_) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, picturesTexture_);
    glActiveTexture(GL_TEXTURE0);
  }
  // The sampler gets its own unit even while no sheet is loaded; unit 0 belongs to the atlas.
  glUniform1i(picturesUniform_, 1);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace railhead
