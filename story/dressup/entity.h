// A wearable item of the dress-up: a hat, a shirt, trousers or a bag, on the dressing room's
// shelf or copied from its packaged template onto a wearer in a later scene.
//
// Its settings say which family members may wish for it, which part it dresses and how it sits
// on each of the four wearers (scale, the offset given to the wearer's anchor, rotation), and how
// it shows in the thought cloud. On its first frame it takes its own object and name, its leg
// pieces "Leg_r" and "Leg_l" (leg items) and the animator of its glow child "EntityBloom".
//
//   auto* hat = go->AddComponent<Bomsel::Entity>();
//   hat->currentPart = Bomsel::EntityPart::Head;
//   hat->forTamsi = true;
//   hat->scaleTamsi = 0.8f;
//   float s = hat->GetTargetScaleKoef(*tamsi_wearer);
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "story/dressup/entity_part.h"

namespace Bomsel {

class EntityPlayer;

class Entity : public engine::Cloneable<Entity> {
 public:
  // Who may be given the item as a wish.
  bool forTamsi = false;
  bool forFerlo = false;
  bool forMama = false;
  bool forPApa = false;
  EntityPart currentPart = EntityPart::Head;
  // Given to a wearer as a wish.
  bool reserved = false;
  // The wearer has moved on past this wish.
  bool isWantedEntityGotten = false;
  // The local scale on each wearer's anchor.
  float scaleTamsi = 1;
  float scaleFerlo = 1;
  float scaleMama = 1;
  float scalePApa = 1;
  // The local position each wearer's anchor of this part takes when the item is put on.
  engine::Vector2 delta_Tamsi_BodyClothPos;
  engine::Vector2 delta_Ferlo_BodyClothPos;
  engine::Vector2 delta_Mama_BodyClothPos;
  engine::Vector2 delta_PApa_BodyClothPos;
  // The item's local rotation on each wearer, Euler angles in degrees.
  engine::Vector3 delta_Tamsi_BodyRot;
  engine::Vector3 delta_Ferlo_BodyRot;
  engine::Vector3 delta_Mama_BodyRot;
  engine::Vector3 delta_PApa_BodyRot;
  engine::Handle<engine::GameObject> goResourceCurrentEntity;
  // The scale of the item among the four shown in the cloud.
  float scaleForCloud = 1;
  // The item's place and turn (degrees about the view axis) when shown alone in the cloud.
  engine::Vector2 deltaPosCloud;
  float angleRotationCloud = 0;
  // Leg items: the right and the left leg piece.
  engine::Handle<engine::Transform> leg1;
  engine::Handle<engine::Transform> leg2;
  // The glow that marks a wished item.
  engine::Handle<engine::Animator> EntityBloom;

  void TurnONBloom();
  void TurnOFFBloom();
  // The item's scale, anchor offset and rotation on that wearer, by its character's type; a
  // wearer outside the family (or without a character) gets 1, (0, 0) and (0, 0, 0).
  float GetTargetScaleKoef(const EntityPlayer& wearer) const;
  engine::Vector2 GetTargetDeltaPos(const EntityPlayer& wearer) const;
  engine::Vector3 GetTargetDeltaRotation(const EntityPlayer& wearer) const;
  // Whether that wearer may wish for the item.
  bool AllowedFor(const EntityPlayer& wearer) const;
  void LegOrderWorker() {}

 protected:
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Bomsel
