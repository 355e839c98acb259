#include "platform/base/Math.h"

#include <cmath>

namespace railhead {

Quat quatFromEuler(Vec3 degrees) {
  Vec3 r = glm::radians(degrees);
  Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

namespace {
float wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0.0f;
  return w;
}
}  // namespace

Vec3 eulerFromQuat(Quat q) {
  // Rotation matrix of qy*qx*qz; read pitch from m[2][1] and the other two around it.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  float sinPitch = -m[2][1];
  sinPitch = glm::clamp(sinPitch, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold roll into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return Vec3(wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll)));
}

}  // namespace railhead
