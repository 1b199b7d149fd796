/*
 * Passes the six spots, gathered by name in order from 1 to 6, to the tray, which does the moving;
 * without a tray nothing glides.
 */
#include "scenes/scene08/scene8_food_table.h"

#include <string>

#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "scenes/scene08/scene8_podnos.h"

namespace Bomsel {

void Scene8_FoodTable::Awake() {
  podnos = engine::FindObjectOfType<Scene8_Podnos>();
  for (int n = 1; n <= 6; ++n)
    list_FoodTablePlace.push_back({transform().Find("FoodPos_" + std::to_string(n))});
}

void Scene8_FoodTable::OpenTable() {
  if (podnos)
    podnos->OpenTable(list_FoodTablePlace);
}

void Scene8_FoodTable::CloseTable() {
  if (podnos)
    podnos->ReturnFromTable();
  // The glides back are the tray's routines, not this view's.
  gameObject().SetActive(false);
}

}  // namespace Bomsel
