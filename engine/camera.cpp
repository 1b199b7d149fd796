/*
 * Finds the cameras in use and converts points between world, viewport and screen. The conversions
 * meet in viewport space: one direction moves a point into the camera's unturned frame and divides
 * by the visible size, the other multiplies and turns back. Answers for the main camera and for a
 * screen point are kept under keys, and worked out here when the inline lookups miss.
 */
#include "engine/camera.h"

#include <cmath>
#include <numbers>

#include "engine/device.h"
#include "engine/objects/components_of_type.h"
#include "engine/objects/game_object.h"

namespace engine {
namespace {

Vector3 TurnedAboutZ(Vector3 v, float degrees) {
  if (degrees == 0)
    return v;  // exact, so an unturned camera converts without rounding from the turn
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

namespace {

bool Counts(const Camera& camera) {
  return !camera.gameObject().destroy_requested() && camera.isActiveAndEnabled();
}

}  // namespace

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : ComponentsOfType<Camera>()) {
    if (Counts(*camera))
      cameras.push_back(camera);
  }
  return cameras;
}

Camera* Camera::FindMain() {
  Camera* found = nullptr;
  for (Camera* camera : ComponentsOfType<Camera>()) {
    if (Counts(*camera) && camera->gameObject().tag == "MainCamera") {
      found = camera;
      break;
    }
  }
  // A null result is kept as well, so a world without a main camera is not searched again until
  // its layout changes.
  return main_kept_.Keep({&World::Current(), LayoutChanges::count()}, found);
}

float Camera::aspect() const {
  if (aspect_set_)
    return aspect_;
  const int height = Screen::height();
  return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

void Camera::set_aspect(float aspect) {
  aspect_ = aspect;
  aspect_set_ = true;
}

float Camera::HalfHeightAt(float z) const {
  if (orthographic)
    return orthographicSize;
  // Dividing by 360 halves the angle and turns it to radians at once: 60 degrees at z = 10 gives
  // 10 * tan(30 degrees), about 5.77.
  return z * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // The offset is taken before turning back, so that the turn is about the camera and not the
  // world's origin.
  const Vector3 local = TurnedAboutZ(world - transform().position(), -transform().worldRotationZ());
  const float half_height = HalfHeightAt(local.z);
  const float half_width = half_height * aspect();
  return {local.x / (2 * half_width) + 0.5f, local.y / (2 * half_height) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float half_height = HalfHeightAt(viewport.z);
  const float half_width = half_height * aspect();
  // With orthographicSize 5 and aspect 2, viewport x = 1 is 0.5 * 2 * 10 = 10 units right of the
  // centre.
  const Vector3 local{(viewport.x - 0.5f) * 2 * half_width, (viewport.y - 0.5f) * 2 * half_height,
                      viewport.z};
  return transform().position() + TurnedAboutZ(local, transform().worldRotationZ());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
          v.z};
}

Vector3 Camera::ConvertScreenPoint(Vector3 screen, int width, int height,
                                   const Transform& placed) const {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const Vector3 world =
      ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
  // The key holds the local position and turn, which give the world placement only without a
  // parent; a parent's move would leave the key unchanged.
  if (!placed.parent())
    screen_point_.Keep(Asked(screen, width, height, placed), world);
  return world;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic)
    return {origin, {0, 0, 1}};
  const Vector3 out = origin - transform().position();
  return {origin, out * (1 / out.magnitude())};
}

}  // namespace engine
