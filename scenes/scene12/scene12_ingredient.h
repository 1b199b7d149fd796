// An ingredient item of the ice-cream counter (and of its packaged template): its kind and
// ingredient, and for a cone the parts an order colours and decorates: the ice-cream sprite
// "iceCream", the syrup sprite "Sirop" and the anchors where each decoration sits.
//
//   cone->SetRojokIceCreamColor(Bomsel::IngredientType::icecream_Cherry);   // red ice cream
//   engine::Transform* anchor = cone->GetFineryPos(*cherry_piece);
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/transform.h"
#include "scenes/scene12/ingredients.h"

namespace Bomsel {

class DragGame_Child;

class Scene12_Ingredient : public engine::Component {
 public:
  // Scene settings.
  IngredientBaseType currentIngreientBaseType = IngredientBaseType::rojok;
  IngredientType currentIngredientType = IngredientType::rojok_BigVaffle;
  // In the drag mode: a correctly dropped copy still flies back.
  bool isNeedMoveBackAfterTrueMove = false;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::SpriteRenderer> spriteCurRojok;
  engine::Handle<engine::SpriteRenderer> spriteCurSyrup;
  engine::Handle<engine::Transform> FineryPos_cherry, FineryPos_star, FineryPos_umbrella,
      FineryPos_lemon;
  // The copy's uniform scale in the wish cloud.
  float cloudScaleFactor = 1;

  // Colour the cone's ice cream or syrup, fully opaque; a type of another kind changes nothing.
  void SetRojokIceCreamColor(IngredientType wantedIcecream);
  void SetRojokSiropColor(IngredientType wantedIcecream);
  void AnimPlay(std::string_view name);
  bool CheckAnim(std::string_view animNameCompare) const;
  // This cone's anchor for the decoration piece, by the piece's own ingredient; none for
  // another kind.
  engine::Transform* GetFineryPos(const DragGame_Child& finery) const;

 protected:
  void Awake() override;
};

// The cart's picture: its animator's "isMove" switch.
class Scene12_Telega : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  void SetMove(bool move);

 protected:
  void Awake() override;
};

}  // namespace Bomsel
