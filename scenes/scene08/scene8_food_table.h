// The opened tray view "FoodTable": a large picture of the tray with six spots, children
// "FoodPos_1" to "FoodPos_6", where the tray's foods are shown so that the child can tap them
// off again. The spot at index i shows the food of tray place i.
//
//   view->gameObject().SetActive(true);
//   view->OpenTable();
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Bomsel {

class Scene8_Podnos;

struct FoodTablePlace {
  engine::Handle<engine::Transform> position;
};

class Scene8_FoodTable : public engine::Component {
 public:
  std::vector<FoodTablePlace> list_FoodTablePlace;
  engine::Handle<Scene8_Podnos> podnos;

  // The tray's foods glide onto the view's spots.
  void OpenTable();
  // They glide back onto the tray and the view hides.
  void CloseTable();

 protected:
  void Awake() override;
};

}  // namespace Bomsel
