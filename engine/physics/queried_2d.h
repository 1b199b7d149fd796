// The 2D colliders a query asks, in the order it asks them, for the queries of Physics2D and the
// kept point test.
//
//   ForEachQueried2D(layer_mask, [&](Collider2D& c) { if (c.OverlapPoint(p)) found.push_back(&c);
//   });
#pragma once

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Calls `f` on each 2D collider in queries on a layer of `layer_mask`: the one made last first.
template <class F>
void ForEachQueried2D(int layer_mask, F&& f) {
  const std::vector<Collider2D*>& colliders = PhysicsWorld::Current().colliders2D();
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    if (InQuery(**it, layer_mask))
      f(**it);
  }
}

}  // namespace engine
