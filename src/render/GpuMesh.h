#pragma once
#include "render/Gl.h"
#include "render/MeshData.h"

namespace railhead {

// Some of a mesh's indices, `count` of them from `first`: a part of a mesh drawn on its own.
struct IndexRange {
  GLsizei first = 0;
  GLsizei count = 0;
};

// A mesh uploaded once: vertex array, vertex and index buffers. Vertex attributes 0 (position)
// and 1 (colour) come from the mesh; the instance attributes are pointed by whoever draws it.
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  GLuint vertexArray() const { return vao_; }
  GLsizei indexCount() const { return indexCount_; }
  IndexRange whole() const { return {0, indexCount_}; }
  // Radius around the mesh origin that holds every vertex; for culling.
  float boundingRadius() const { return radius_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  float radius_ = 0;
};

}  // namespace railhead
