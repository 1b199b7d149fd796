/*
 * Finds the table's six spots by name at Awake and later fills them with copies parented to the
 * spots, registering each food with the level if there is one. InstantiateFood needs Awake to have
 * run, or it finds no spots.
 */
#include "scenes/scene08/scene8_table.h"

#include <string>

#include "engine/log.h"
#include "engine/objects/clone.h"
#include "scenes/scene08/scene8.h"
#include "scenes/scene08/scene8_food.h"

namespace Bomsel {

std::array<engine::Handle<engine::Transform>*, Scene8_Table::kSpots> Scene8_Table::Spots() {
  // Addresses, so that Awake can fill the fields through the array.
  return {&food_1, &food_2, &food_3, &food_4, &food_5, &food_6};
}

void Scene8_Table::Awake() {
  const auto spots = Spots();
  for (engine::Transform* part : gameObject().GetComponentsInChildren<engine::Transform>()) {
    for (int n = 1; n <= kSpots; ++n) {
      if (part->name() == "food_" + std::to_string(n))
        *spots[n - 1] = part;
    }
  }
}

void Scene8_Table::InstantiateFood(const engine::GameObject& food1, const engine::GameObject& food2,
                                   const engine::GameObject& food3) {
  // Index i matches spot i + 1: "food_4" is i = 3 and gets food2.
  const engine::GameObject* sources[] = {&food1, &food1, &food2, &food2, &food3, &food3};
  const auto spots = Spots();
  for (int i = 0; i < kSpots; ++i) {
    engine::Transform* spot = spots[i]->get();
    if (!spot) {
      engine::Log::Warning("Scene8_Table: \"" + name() + "\" has no spot \"food_" +
                           std::to_string(i + 1) + "\"");
      continue;
    }
    engine::GameObject* copy = engine::Instantiate(*sources[i], spot->position(), {}, spot);
    // The tray matches kinds by object name, so a differing name would make a wanted food count as
    // wrong.
    copy->set_name(sources[i]->name());
    if (Scene8* level = Scene8::instance.get()) {
      if (auto* food = copy->GetComponent<Scene8_Food>())
        level->FoodOnSceneAdd(*food);
    }
  }
}

}  // namespace Bomsel
