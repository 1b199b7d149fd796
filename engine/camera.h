// A camera: what part of the world the screen shows, and conversions between world, viewport
// and screen points.
//
// A camera looks along +z from its object's position, turned only by the object's rotation about
// z. Viewport points run from (0, 0) at the lower-left of the screen to (1, 1) at the upper
// right; screen points are in pixels (Screen::width() by Screen::height()). The z of a viewport
// or screen point is the distance in front of the camera. An orthographic camera shows a box
// `orthographicSize` half-high and `aspect` times as wide; a perspective one shows a pyramid of
// `fieldOfView` degrees top to bottom.
//
//   engine::Camera* camera = engine::Camera::main();
//   engine::Vector3 touched = camera->ScreenToWorldPoint({tap.x, tap.y, 10});
#pragma once

#include <vector>

#include "engine/device.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/watched.h"
#include "engine/objects/world.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Cloneable<Camera> {
 public:
  // The first enabled camera on an active object tagged "MainCamera", in creation order; null
  // when there is none.
  static Camera* main() {
    // Asked several times a frame: the answer is kept while no object, component, switch or tag
    // changed (each a layout change) in the same world.
    if (main_kept_.world == &World::Current() &&
        main_kept_.layout_changes == LayoutChanges::count())
      return main_kept_.camera;
    return FindMain();
  }
  // The enabled cameras on active objects, in creation order.
  static std::vector<Camera*> allCameras();

  bool orthographic = true;
  // Half the visible height in world units, for an orthographic camera.
  float orthographicSize = 5;
  // The vertical angle of view in degrees, for a perspective camera.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Cameras draw in increasing depth.
  float depth = 0;
  Color backgroundColor = Color::Black();
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // The layers drawn, one bit each; all by default.
  int cullingMask = -1;

  // Width over height: the screen's, unless set. A screen without height counts as square.
  float aspect() const;
  void set_aspect(float aspect);
  // Follows the screen's aspect again.
  void ResetAspect() { aspect_set_ = false; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const {
    const int width = Screen::width(), height = Screen::height();
    const Transform& placed = gameObject().transform();
    if (!placed.parent() && KeptFor(screen, width, height, placed))
      return screen_point_world_;
    return ConvertScreenPoint(screen, width, height, placed);
  }
  // The ray from the near plane through a screen point (its z is ignored): along the camera's
  // forward for an orthographic camera, away from the camera's position for a perspective one.
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  // Half the visible height at distance `z` in front of the camera.
  float HalfHeightAt(float z) const;

  float aspect_ = 1;
  bool aspect_set_ = false;

  // A screen point converted by a camera without a parent, kept with everything it was worked out
  // from: a resting pointer is converted once, not every frame.
  struct ScreenPointAsked {
    Vector3 screen;
    int width = 0, height = 0;
    Vector3 position;
    float turn = 0;
    bool orthographic = false;
    float orthographic_size = 0, field_of_view = 0;
    bool aspect_set = false;
    float aspect = 0;
  };
  // Whether the point kept was worked out from these, bit for bit: 0 and -0, or a NaN, convert as
  // they are.
  bool KeptFor(Vector3 screen, int width, int height, const Transform& placed) const {
    const ScreenPointAsked& kept = screen_point_asked_;
    return screen_point_kept_ && SameBits(kept.screen, screen) && kept.width == width &&
           kept.height == height && SameBits(kept.position, placed.localPosition) &&
           SameBits(kept.turn, placed.localEulerAngles.z) && kept.orthographic == orthographic &&
           SameBits(kept.orthographic_size, orthographicSize) &&
           SameBits(kept.field_of_view, fieldOfView) && kept.aspect_set == aspect_set_ &&
           SameBits(kept.aspect, aspect_);
  }
  // Converts anew, and keeps the answer of a camera without a parent (`placed` is its own
  // transform).
  Vector3 ConvertScreenPoint(Vector3 screen, int width, int height, const Transform& placed) const;
  // The main camera found last, and in which world and at which layout change.
  struct MainKept {
    const World* world = nullptr;
    uint64_t layout_changes = 0;  // never a count: the first question is always answered
    Camera* camera = nullptr;
  };
  static MainKept main_kept_;
  static Camera* FindMain();
  mutable bool screen_point_kept_ = false;
  mutable ScreenPointAsked screen_point_asked_;
  mutable Vector3 screen_point_world_;
};

inline Camera::MainKept Camera::main_kept_;

}  // namespace engine
