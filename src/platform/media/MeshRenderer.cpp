/*
 * Places a renderer's shape in the world and registers its scene-file fields.
 */
#include "platform/media/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scenefile/Registry.h"

namespace railhead {

// Applied right to left, so offset is not multiplied by size: on an axis with size 2 and offset 1,
// the edge at 0.5 lands at 2.
Mat4 MeshRenderer::shapeToWorld() const {
  return transform().localToWorld() * glm::translate(Mat4(1.0f), offset) * glm::scale(Mat4(1.0f), size);
}

RAILHEAD_COMPONENT(MeshRenderer) {
  c.field("mesh", &MeshRenderer::mesh)
      .field("material", &MeshRenderer::material)
      .field("size", &MeshRenderer::size)
      .field("offset", &MeshRenderer::offset)
      .field("visible", &MeshRenderer::visible);
}

}  // namespace railhead
