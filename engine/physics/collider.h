// 3D colliders: boxes in space that ray casts meet (engine/physics/physics.h) and that report
// other colliders entering them when marked as triggers.
//
// A box collider covers `size` around `center` in its object's local space: it moves and scales
// with its object and turns with it about z (the game's only turn). Only an enabled collider on an
// object active in the hierarchy is met by rays or takes part in triggers.
//
// Triggers: after each fixed step's FixedUpdate walk, every pair of colliders of which at least
// one is a trigger and which began to overlap since the last step (touching counts) is reported
// once: each side's object hears OnTriggerEnter with the other collider, on its active, enabled
// components that implement ITriggerHandler; the trigger's side first, pairs in the creation order
// of their colliders. A pair that stops overlapping, or whose collider is switched off, hidden or
// destroyed, is forgotten, so it reports again when it overlaps again. Two colliders of one object
// never pair.
//
//   auto* coin = go->AddComponent<engine::BoxCollider>();
//   coin->isTrigger = true;
//   class CoinPickup : public engine::Component, public engine::ITriggerHandler {
//     void OnTriggerEnter(engine::Collider& other) override { ... other.gameObject().name() ... }
//   };
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/memory/forgotten_on_copy.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_geometry.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;

  // How far along `ray` it is met, within `max_distance`; 0 when the ray starts inside, none when
  // it misses. Whether or not the collider is enabled.
  virtual std::optional<float> Raycast(const Ray& ray, float max_distance) const = 0;
};

// The one kind of collider, and so the kind the physics world keeps: each registers there when
// made (a copy too) and leaves when destroyed.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  BoxCollider();
  BoxCollider(const BoxCollider& other);
  ~BoxCollider() override;

  Vector3 center = {};
  Vector3 size = {1, 1, 1};

  std::optional<float> Raycast(const Ray& ray, float max_distance) const override;

  // Its box in the world, valid until the collider is next asked or changed. Kept while the
  // placement, `center` and `size` stay: every fixed step asks every collider for it.
  const physics::TurnedBox& WorldBox() const {
    WorldBoxNumber();
    return kept_->box;
  }
  // A number that stays while WorldBox() gives the box it gave: each box worked out anew gets a
  // new one, never 0. A step that kept the number knows the box unchanged without reading it.
  uint64_t WorldBoxNumber() const {
    // Read in place, inline: the placement's version and the shape, compared bit for bit.
    const KeptBox& kept = *kept_;
    if (kept.placement_version != gameObject().transform().placementVersion() ||
        !SameBits(kept.center_in, center) || !SameBits(kept.size_in, size)) {
      PlaceWorldBox();
    }
    return kept.number;
  }

 private:
  // The world box, kept with the shape and placement it was worked out for; compared where the
  // fields stand rather than through KeptAnswer, whose key would be copied first.
  struct KeptBox {
    uint64_t placement_version = 0;  // 0: nothing kept
    Vector3 center_in, size_in;      // the shape it was worked out for, bit for bit
    physics::TurnedBox box;
    uint64_t number = 0;
  };
  // Works the box out anew from the placement and the shape, and keeps it under a new number.
  void PlaceWorldBox() const;
  mutable ForgottenOnCopy<KeptBox> kept_;
};

// What a component implements to hear colliders entering its object's colliders.
class ITriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~ITriggerHandler() = default;
};

}  // namespace engine
