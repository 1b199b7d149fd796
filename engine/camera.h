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
#include "engine/memory/kept_answer.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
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
    Camera* const* kept = main_kept_.Find({&World::Current(), LayoutChanges::count()});
    return kept ? *kept : FindMain();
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
    if (!placed.parent()) {
      if (const Vector3* kept = screen_point_.Find(Asked(screen, width, height, placed)))
        return *kept;
    }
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
  // from, bit for bit (0 and -0, or a NaN, convert as they are): a resting pointer is converted
  // once, not every frame.
  struct ScreenPointAsked {
    bool asked = false;  // false only in the key nothing is kept for
    Vector3 screen;
    int width = 0, height = 0;
    Vector3 position;
    float turn = 0;
    bool orthographic = false;
    float orthographic_size = 0, field_of_view = 0;
    bool aspect_set = false;
    float aspect = 0;
    bool operator==(const ScreenPointAsked& o) const {
      return asked == o.asked && SameBits(screen, o.screen) && width == o.width &&
             height == o.height && SameBits(position, o.position) && SameBits(turn, o.turn) &&
             orthographic == o.orthographic && SameBits(orthographic_size, o.orthographic_size) &&
             SameBits(field_of_view, o.field_of_view) && aspect_set == o.aspect_set &&
             SameBits(aspect, o.aspect);
    }
  };
  ScreenPointAsked Asked(Vector3 screen, int width, int height, const Transform& placed) const {
    return {true,
            screen,
            width,
            height,
            placed.localPosition,
            placed.localEulerAngles.z,
            orthographic,
            orthographicSize,
            fieldOfView,
            aspect_set_,
            aspect_};
  }
  // Converts anew, and keeps the answer of a camera without a parent (`placed` is its own
  // transform).
  Vector3 ConvertScreenPoint(Vector3 screen, int width, int height, const Transform& placed) const;
  // The main camera found last, with the world and the count of layout changes it was found at.
  struct MainAsked {
    const World* world = nullptr;  // never a world: the first question is always answered
    uint64_t layout_changes = 0;
    bool operator==(const MainAsked&) const = default;
  };
  static KeptAnswer<MainAsked, Camera*> main_kept_;
  static Camera* FindMain();
  mutable KeptAnswer<ScreenPointAsked, Vector3> screen_point_;
};

inline KeptAnswer<Camera::MainAsked, Camera*> Camera::main_kept_;

}  // namespace engine
