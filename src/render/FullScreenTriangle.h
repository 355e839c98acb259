#pragma once

namespace railhead {

// A vertex shader for one triangle that covers the screen (drawn with glDrawArrays(3) and no
// vertex data), on the far plane, so that a depth test keeps it behind anything drawn before.
// It hands the fragment shader vNdc, the point's place on the screen from -1 to 1.
inline constexpr const char* fullScreenTriangleVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vNdc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

}  // namespace railhead
