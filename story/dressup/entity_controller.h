// The dressing room's dress-up controller: it gathers the scene's wearers and items, gives every
// wearer one body wish and one head wish at random, and shows in the thought cloud a small copy
// of a character dressed in its wishes (or one item, or up to four items).
//
// The random orders of each part's items are drawn once, from the engine's random source, when
// the controller is created; a wish is the first item in that order that is free and allowed
// for the wearer, and stays reserved, so no two wearers wish for the same item. The cloud's
// opening animation reaches CloudTimeToShowEntity through the animation-event relay, which shows
// the waiting copy in its place "CloudEntityPos".
//
//   EntityController::instance->CloudSetWantedEntity(tamsi);   // the dressed copy, then the cloud
//   EntityController::instance->CloudHide();                   // "cloud_finish"
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_player.h"

namespace Bomsel {

class PlayerController;

class EntityController : public engine::Component {
 public:
  using EntityRef = engine::Handle<Entity>;

  static inline engine::GameStatic<engine::Handle<EntityController>> instance;

  std::vector<EntityRef> list_allEntities;
  std::vector<engine::Handle<EntityPlayer>> list_players;
  std::vector<EntityRef> mas_head;
  std::vector<EntityRef> mas_body;
  std::vector<EntityRef> mas_leg;
  std::vector<EntityRef> mas_hand;
  // A random order of the indices of the matching part list.
  std::vector<int> mas_rand_mas_head;
  std::vector<int> mas_rand_mas_body;
  std::vector<int> mas_rand_mas_leg;
  std::vector<int> mas_rand_mas_hand;
  // The thought cloud (a scene setting) and its pieces, found by name.
  engine::Handle<engine::GameObject> goCloud;
  engine::Handle<engine::Animator> animCloud;
  engine::Handle<engine::Transform> gocloud_base;
  engine::Handle<engine::Transform> CloudEntityPos;
  // What the cloud shows now.
  engine::Handle<engine::GameObject> currentCloudEntity;
  std::vector<engine::Handle<engine::GameObject>> list_currentCloudEntities;

  // Gives every wearer, in list order, a body wish and then a head wish.
  void SetWantedEntities();
  // The first item in `order` that is free and allowed for the wearer, now reserved; null (with
  // "NO ONE RANDOM THING FOUND") when there is none.
  Entity* RandomOne(const std::vector<EntityRef>& items, const EntityPlayer& wearer,
                    const std::vector<int>& order);
  static bool CompareGender(const Entity& item, const EntityPlayer& wearer);
  // The numbers 0 .. `max` - 1 ordered by one random key each.
  static std::vector<int> RandomRawEntity(int max);
  // Puts the items into their parts' lists and draws the parts' random orders.
  void Sort();

  // The character's dressed copy in the cloud, replacing what it showed.
  void CloudSetWantedEntity(PlayerController* character);
  // One item in the cloud at `scale`.
  void CloudSetWantedEntity(engine::GameObject* item, float scale);
  // Up to four items in the cloud, each in the cloud's place for its part.
  void CloudSetWantedEntity(const std::vector<Entity*>& items);
  // The cloud has opened: what waits is shown, the copy in its place.
  void CloudTimeToShowEntity();
  void CloudHide();

 protected:
  void Awake() override;

 private:
  engine::Routine Wear(engine::Handle<PlayerController> character);
  void DestroyCurrentFigure();
  bool CloudShown() const;
  void ShowCloud();
  // A copy of `item` at `place`, untouchable, parented there and drawn on "Default" one order
  // up; hidden while the cloud is not shown.
  engine::GameObject* CloudCopy(const engine::GameObject& item, engine::Transform& place);
};

}  // namespace Bomsel
