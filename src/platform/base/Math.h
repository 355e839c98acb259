#pragma once
// Vector and rotation types for the whole game. Conventions: +y up, +z forward, +x right;
// Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace railhead {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), the inverse of quatFromEuler.
Vec3 eulerFromQuat(Quat q);
// The squared-distance test that decides whether two vectors "are equal" for the tweened movers.
inline bool nearlyEqual(Vec3 a, Vec3 b) { Vec3 d = a - b; return glm::dot(d, d) < 1e-10f; }
inline bool nearlyEqual(Vec2 a, Vec2 b) { Vec2 d = a - b; return glm::dot(d, d) < 1e-10f; }

}  // namespace railhead
