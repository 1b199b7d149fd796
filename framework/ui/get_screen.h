// The visible world's edges and size, through the camera that the layout helpers use.
//
// For the camera found, with s its orthographic size, a its aspect and o its position, the
// visible world spans o - (s*a, s) to o + (s*a, s). The edges and sizes need a camera: without
// one they raise a NullReferenceException (the frame loop logs it and goes on).
//
//   hud->transform().set_position({Kelvo::GetScreen::left() + 1, Kelvo::GetScreen::top() - 1, 0});
#pragma once

#include "engine/camera.h"
#include "engine/math/math.h"

namespace Kelvo {

class GetScreen {
 public:
  // The main camera; else the first camera on an object named "Main Camera"; else the first
  // camera; else null.
  static engine::Camera* FindCamera();

  static engine::Vector3 MinWorld(const engine::Camera& camera);
  static engine::Vector3 MaxWorld(const engine::Camera& camera);

  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width();
  static float height();

  static engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen);
  static engine::Vector2 WorldToScreenPoint(engine::Vector3 world);

 private:
  static const engine::Camera& RequireCamera();
};

}  // namespace Kelvo
