// The wearer: a family member's component beside its PlayerController that knows where head,
// body, legs and hands are dressed, keeps the character's wishes, puts items on and remembers
// the outfit in the preferences store for the scenes after the dressing room.
//
// When it is created it takes its anchors and default drawings by exact name from all the
// character's descendants, inactive ones included: "Entity_head", "head_sprite", "Entity_body",
// "a_0006" (the default body dress), "BodyNaked", "Entity_leg1", "Entity_leg2", "a_0001",
// "a_0003" (the default legs), "Entity_hand", "a_0013" (the default hands).
//
// An item is put on in one of three ways: PlaceCorrectEntity flies it onto the anchor, fades the
// old dress and saves the outfit key (the dressing room's drop); PlaceCorrectEntityWithoutSave
// puts it there at once without saving (a cone handed over); PlaceCorrectEntityCLOUD puts it
// there at once, not saved (reloading, and the copy in the thought cloud). An outfit key is the
// character type's name and the part's name ("tAmsiBody"), holding the item's object name; no
// write saves the store by itself.
//
//   wearer->PlaceCorrectEntity(shirt);              // flies, then "tAmsiBody" = "Shirt_green"
//   wearer->LoadPlayerEntity(true, true, false, false);   // a later scene: body and head again
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/resources.h"
#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_part.h"

namespace Bomsel {

class EntityPlayer : public engine::Cloneable<EntityPlayer> {
 public:
  using TransformRef = engine::Handle<engine::Transform>;

  // What the wearer knows of one body part.
  struct EntityPlayerPartParams {
    engine::Handle<Entity> currentEntityPart;
    // The anchor (legs: the first leg's) and, for legs, the second leg's.
    TransformRef curParentPosition;
    TransformRef curParentPosition2;
    // Body: the bare body shown under a new body item.
    TransformRef curBodyNaked;
    // The default drawing (legs: the first leg's) and, for legs, the second leg's.
    TransformRef DefaultDress;
    TransformRef DefaultDress2;
    int defaultOrderInLayer = 0;
    std::string defaultOrderName = "Default";
    int defaultOrderInLayer2 = 0;
    std::string defaultOrderName2 = "Default";
    float targetScale = 1;
  };

  EntityPlayerPartParams paramHead;
  EntityPlayerPartParams paramLeg;
  EntityPlayerPartParams paramHand;
  EntityPlayerPartParams paramBody;
  // The wishes in the order given: body, then head.
  std::vector<engine::Handle<Entity>> list_MyWantedEntities;
  engine::Handle<Entity> WantedEntity_head;
  engine::Handle<Entity> WantedEntity_body;
  engine::Handle<Entity> WantedEntity_leg;
  engine::Handle<Entity> WantedEntity_Hand;
  // The wish the character asks for now.
  engine::Handle<Entity> currentWantedEntity;

  void AddWantedEntedEntity(Entity* item);
  bool CheckAmIWanThisEntity(const Entity* item) const;
  // The first wish not yet gotten, or null.
  Entity* WhatIsNextEntity() const;
  // The current wish is gotten; the next one becomes current (none after the last).
  void SetNextEntity();
  // Only looks the next wish up.
  void SetCloud();

  void PlaceCorrectEntity(Entity* item);
  void PlaceCorrectEntityWithoutSave(Entity* item);
  void PlaceCorrectEntityCLOUD(Entity* item);
  // Writes the outfit key of the item's part (the item's object name) and queues a save for
  // the next frame.
  void SaveEntity(const Entity* item);
  // Dresses the character from the outfit keys of the chosen parts, in the order body, head,
  // hands, legs. A part without a key is logged ("CANT LOAD ENTITY") and keeps its default
  // drawing; a key that names no packaged item, or holds no name, keeps the default with one
  // warning and stays as it is in the store.
  void LoadPlayerEntity(bool body, bool head, bool hands, bool legs);
  // Copies the packaged item at the wearer and puts it on at once at the end of the frame; a
  // missing template is logged ("CANT LOAD ENTITY") and nothing is placed.
  engine::Routine DropLoadedEntity(const engine::ObjectTemplate* resource);
  // The same drop under the name the thought cloud's code knows it by.
  engine::Routine DropLoadedEntityCloud(const engine::ObjectTemplate* resource);
  // Glides the item's plane position towards `target` by 5 x dt a frame, until within 0.005.
  static engine::Routine PlaceEntity(engine::Handle<Entity> item, TransformRef target);
  // Does nothing: LoadPlayerEntity has put everything on.
  void LoadExistanceEntity() {}
  // Reads the default drawings' sorting orders and layers.
  void LoadDefEntityParams();
  // Adds `order` + `delta` to the sorting order of every sprite under the item (inactive ones
  // included) or under the piece (active ones only) and gives them the layer.
  static void SetOrderInLayer(const Entity* item, int order, int delta, std::string_view layer);
  static void SetOrderInLayer(engine::Transform* piece, int order, int delta,
                              std::string_view layer);
  // Eases the piece's uniform local scale from its width scale to `target` by 3 (or `speed`)
  // x dt a frame, until within 0.005.
  static engine::Routine Scale(TransformRef piece, float target);
  static engine::Routine Scale(TransformRef piece, float target, float speed);
  // Sets the item's local rotation at the end of the current frame.
  static engine::Routine Rotate(engine::Handle<Entity> item, engine::Vector3 angles);
  // The body change: once the item is on its anchor, the old dress fades out and the bare body
  // shows.
  engine::Routine DisableOldEntity(TransformRef oldDress, TransformRef naked,
                                   engine::Handle<Entity> item, TransformRef anchor);

  // The record of that part.
  EntityPlayerPartParams& ParamsOf(EntityPart part);
  // The outfit key of that part for this wearer's character.
  std::string OutfitKey(EntityPart part) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  enum class PlaceWay { Fly, AtOnce, Cloud };
  void Place(Entity& item, PlaceWay way);
  void PlaceLegs(Entity& item, PlaceWay way, EntityPlayerPartParams& params, float scale);
  void ChangeBodyDress(Entity& item, PlaceWay way);
  // Loads one part's outfit key and starts dressing it.
  void LoadPart(EntityPart part);
};

}  // namespace Bomsel
