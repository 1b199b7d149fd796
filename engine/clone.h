// Copies of object hierarchies (Instantiate).
//
// A copy repeats the original object and its descendants: names (the top one gets "(Clone)"
// appended), tags, layers, active flags, local placement, the order of children, and every
// component whose type can be copied (engine/objects/cloneable.h), in the same order and with the
// same enabled flags. References into the copied hierarchy point into the copy; references outside
// are kept. A component that cannot be copied is left out of the copy with a warning.
//
// The copy is made like a template's build: its creation hooks (Awake, OnEnable) run inside the
// Instantiate call, once every reference is remapped, and Start runs before the frame's
// end-of-frame waits (or at the next frame's start phase when made after them).
//
//   GameObject* food = engine::Instantiate(*source, spot->position());
//   food->set_name(source->name());
//   GameObject* hat = engine::Instantiate(*wardrobe_hat, &head->transform());
#pragma once

#include "engine/math/math.h"
#include "engine/math/quaternion.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_object.h"

namespace engine {

// A copy of `original` and its descendants. Without a parent it stands at the top level of the
// active scene (or the scene being built) where the original stands in the world: the same world
// position and rotation, the original's local scale. Under `parent` it keeps the original's local
// placement, or with `world_position_stays` its world position, rotation and scale.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool world_position_stays = false);
// A copy at a world position and rotation, at the top level or under `parent`; it keeps the
// original's local scale.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation = {},
                        Transform* parent = nullptr);

}  // namespace engine
