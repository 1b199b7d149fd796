/*
 * Supplies what a wearer needs to know of an item: its fit, its permission and its glow. Start
 * looks up the child pieces by name, and the glow methods work through the animator found there.
 * The fit and permission getters share one helper, which picks a value by the character type on
 * the wearer's object.
 */
#include "story/dressup/entity.h"

#include "story/characters/player_controller.h"
#include "story/dressup/descendants.h"
#include "story/dressup/entity_player.h"

namespace Bomsel {
namespace {

// The value for the wearer's family member; `other` for anyone else and for a wearer without a
// character.
template <class T>
T ByWearer(const EntityPlayer& wearer, T tamsi, T ferlo, T mama, T papa, T other) {
  // Looked up on each call, so a change of `playerType` takes effect at the next question.
  const auto* character = wearer.gameObject().GetComponent<PlayerController>();
  switch (character ? character->playerType : PlayerType::other) {
    case PlayerType::tAmsi:
      return tamsi;
    case PlayerType::ferlo:
      return ferlo;
    case PlayerType::mama:
      return mama;
    case PlayerType::pApa:
      return papa;
    default:
      return other;
  }
}

}  // namespace

void Entity::Start() {
  goResourceCurrentEntity = &gameObject();
  // Other parts leave both leg handles as they were.
  if (currentPart == EntityPart::Leg) {
    leg1 = LastDescendantNamed(transform(), "Leg_r");
    leg2 = LastDescendantNamed(transform(), "Leg_l");
  }
  if (engine::Transform* bloom = LastDescendantNamed(transform(), "EntityBloom"))
    EntityBloom = bloom->gameObject().GetComponent<engine::Animator>();
}

void Entity::RemapReferences(const engine::CloneMap& map) {
  // These are the handles Start fills with the item's own object and children. Another handle of
  // that kind needs a line here too, so that the clone map can handle it.
  map.Remap(goResourceCurrentEntity);
  map.Remap(leg1);
  map.Remap(leg2);
  map.Remap(EntityBloom);
}

void Entity::TurnONBloom() {
  // An item without a glow animator leaves this handle empty, and both glow methods then do
  // nothing.
  if (engine::Animator* bloom = EntityBloom.get())
    bloom->SetBool("bloom", true);
}

void Entity::TurnOFFBloom() {
  if (engine::Animator* bloom = EntityBloom.get()) {
    bloom->SetBool("bloom", false);
    bloom->gameObject().SetActive(false);
  }
}

float Entity::GetTargetScaleKoef(const EntityPlayer& wearer) const {
  // The four family values share one type, so a swapped pair would still compile: the order is
  // tamsi, ferlo, mama, papa, then the fallback. With `scaleMama` at 1.2, a mama wearer gets 1.2.
  return ByWearer(wearer, scaleTamsi, scaleFerlo, scaleMama, scalePApa, 1.0f);
}

engine::Vector2 Entity::GetTargetDeltaPos(const EntityPlayer& wearer) const {
  return ByWearer(wearer, delta_Tamsi_BodyClothPos, delta_Ferlo_BodyClothPos,
                  delta_Mama_BodyClothPos, delta_PApa_BodyClothPos, engine::Vector2{});
}

engine::Vector3 Entity::GetTargetDeltaRotation(const EntityPlayer& wearer) const {
  return ByWearer(wearer, delta_Tamsi_BodyRot, delta_Ferlo_BodyRot, delta_Mama_BodyRot,
                  delta_PApa_BodyRot, engine::Vector3{});
}

bool Entity::AllowedFor(const EntityPlayer& wearer) const {
  // The false fallback means that a wearer without a character is allowed no item, so it gets no
  // wish.
  return ByWearer(wearer, forTamsi, forFerlo, forMama, forPApa, false);
}

}  // namespace Bomsel
