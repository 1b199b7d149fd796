// Where a shown object lies on the screen, in pixels from the lower-left corner: where the
// renderer draws it and where a scripted tap aims.
//
// A user-interface element lies at its rectangle (engine/ui/screen_rect.h); a sprite, or else a
// 2D box collider, at its bounds as the main camera shows them. Objects that are none of these,
// and sprites and colliders while no main camera is on, lie nowhere.
//
//   if (auto r = engine::ScreenBoundsOf(*GameObject::Find("Bomsel_mama")))
//     input.Tap(engine::CenterOf(*r));
#pragma once

#include <optional>

#include "engine/camera.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"

namespace engine {

// The object's rectangle on screen, or nullopt when it lies nowhere.
std::optional<Rect> ScreenBoundsOf(const GameObject& object);

// The box on screen around a world rectangle at depth `z`, as `camera` shows it; nullopt when it
// lies behind the camera.
std::optional<Rect> WorldRectOnScreen(const Camera& camera, Rect world, float z);

// The box on screen around a 2D box collider (turned and scaled with its object, moved by its
// offset), as `camera` shows it; nullopt when it lies behind the camera.
std::optional<Rect> ColliderOnScreen(const Camera& camera, const BoxCollider2D& box);

}  // namespace engine
