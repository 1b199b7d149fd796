// A buffet table of the lunch tray: six spots, its descendants "food_1" to "food_6", on which it
// puts out three foods twice each, spots 1-2, 3-4 and 5-6, each copy named exactly as its
// source and handed to the level controller.
//
//   table->InstantiateFood(*apple, *soup, *bread);
#pragma once

#include <array>

#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Bomsel {

class Scene8_Table : public engine::Cloneable<Scene8_Table> {
 public:
  static constexpr int kSpots = 6;

  engine::Handle<engine::Transform> food_1, food_2, food_3, food_4, food_5, food_6;

  // Copies each source onto two spots in turn; a missing spot is skipped with a warning.
  void InstantiateFood(const engine::GameObject& food1, const engine::GameObject& food2,
                       const engine::GameObject& food3);

 protected:
  void Awake() override;

 private:
  std::array<engine::Handle<engine::Transform>*, kSpots> Spots();
};

}  // namespace Bomsel
