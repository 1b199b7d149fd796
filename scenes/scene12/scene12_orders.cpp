#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "scenes/scene12/scene12.h"
#include "story/toolkit/helpers.h"

// The orders and machines of the ice-cream stand: drawing an order, the cone riding the cart,
// the levers and the machines' effects.

namespace Bomsel {
namespace {

// An entry drawn uniformly from the list. The layout fills every list; an empty one is logged
// and gives the first ingredient without a line, so the level goes on.
Ingredient Draw(const std::vector<Ingredient>& list) {
  if (list.empty()) {
    engine::Log::Error("Scene12: an ingredient list is empty; the order takes rojok_BigVaffle");
    return {};
  }
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

OrderParams Scene12::GenerateOrder() {
  OrderParams order;
  order.rojok = Draw(list_rojok);
  order.finery = Draw(list_finery);
  order.iceCream = Draw(list_icecream);
  order.syrup = Draw(list_syrup);
  if (engine::GameObject* place = engine::GameObject::Find("IceCreamPlace"))
    order.bcIcecreamPlace = place->GetComponent<engine::BoxCollider2D>();
  return order;
}

void Scene12::StoreCurrentRojok(engine::GameObject* goRojok) {
  if (!goRojok)
    return;
  currentOrder.currentRojok = &goRojok->transform();
  if (auto* animator = goRojok->GetComponent<engine::Animator>())
    currentOrder.animRojok = animator;
}

void Scene12::Lever(IngredientType icecreamType) {
  if (mas_AnimLevers.empty()) {
    for (engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) {
      if (animator->gameObject().name().find("Lever") != std::string::npos)
        mas_AnimLevers.emplace_back(animator);
    }
  }
  const std::string flavour = ToString(icecreamType);
  for (const engine::Handle<engine::Animator>& lever : mas_AnimLevers) {
    if (lever && lever->gameObject().name().find(flavour) != std::string::npos) {
      lever->Play("Lever");
      return;
    }
  }
}

engine::Routine Scene12::IcecreamEffect(IngredientType type) {
  const engine::Handle<engine::GameObject> effect =
      Helpers::Find("IcecreamEffect_" + ToString(type));
  if (!effect)
    co_return;
  effect->SetActive(true);
  co_yield engine::WaitForSeconds(2);
  if (effect)
    effect->SetActive(false);
}

}  // namespace Bomsel
