/*
 * Derives the visible world's edges and size from a camera's position and half extent. Each call
 * looks the camera up again through RequireCamera, so nothing is cached and a changed camera or
 * aspect counts at once. MinWorld and MaxWorld take the camera as given and do no lookup.
 */
#include "framework/ui/get_screen.h"

#include "engine/exception.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"

namespace Kelvo {
namespace {

// Half the visible width and height.
engine::Vector3 HalfExtent(const engine::Camera& camera) {
  // The orthographic size is half the height: size 5 with aspect 1.6 gives (8, 5, 0). The zero z
  // leaves the camera's own z in the corner points.
  return {camera.orthographicSize * camera.aspect(), camera.orthographicSize, 0};
}

}  // namespace

engine::Camera* GetScreen::FindCamera() {
  if (engine::Camera* main = engine::Camera::main())
    return main;
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  for (engine::Camera* camera : cameras) {
    if (camera->gameObject().name() == "Main Camera")
      return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

const engine::Camera& GetScreen::RequireCamera() {
  const engine::Camera* camera = FindCamera();
  if (!camera)
    throw engine::NullReferenceException("GetScreen: there is no camera");
  return *camera;
}

engine::Vector3 GetScreen::MinWorld(const engine::Camera& camera) {
  // With that extent and a camera at x = 1, the left edge is -7 and the right edge 9.
  return camera.transform().position() - HalfExtent(camera);
}

engine::Vector3 GetScreen::MaxWorld(const engine::Camera& camera) {
  return camera.transform().position() + HalfExtent(camera);
}

float GetScreen::left() {
  return MinWorld(RequireCamera()).x;
}
float GetScreen::right() {
  return MaxWorld(RequireCamera()).x;
}
float GetScreen::bottom() {
  return MinWorld(RequireCamera()).y;
}
float GetScreen::top() {
  return MaxWorld(RequireCamera()).y;
}
float GetScreen::width() {
  // Independent of where the camera stands, unlike the edges.
  return 2 * HalfExtent(RequireCamera()).x;
}
float GetScreen::height() {
  return 2 * HalfExtent(RequireCamera()).y;
}

engine::Vector3 GetScreen::ScreenToWorldPoint(engine::Vector3 screen) {
  return RequireCamera().ScreenToWorldPoint(screen);
}

engine::Vector2 GetScreen::WorldToScreenPoint(engine::Vector3 world) {
  const engine::Vector3 screen = RequireCamera().WorldToScreenPoint(world);
  // The depth in z is dropped.
  return {screen.x, screen.y};
}

}  // namespace Kelvo
