// The wearer's anchors, its wishes, the outfit keys and the developer's reload key. Putting
// items on is in entity_player_placing.cpp.
#include "story/dressup/entity_player.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/platform.h"
#include "framework/services/next_frame_call.h"
#include "story/characters/player_controller.h"
#include "story/dressup/descendants.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// The sorting order and layer of the sprite on a default drawing; none keeps the record's.
void ReadDefault(const engine::Transform* drawing, int& order, std::string& layer) {
  if (!drawing)
    return;
  if (const auto* sprite = drawing->gameObject().GetComponent<engine::SpriteRenderer>()) {
    order = sprite->sortingOrder;
    layer = sprite->sortingLayerName;
  }
}

// Every handle in the record is passed through the clone map, so that a cloned wearer points at
// its own copied parts. A handle added to the record needs its line here too; the numbers and
// layer names are plain values and need none.
void RemapPart(EntityPlayer::EntityPlayerPartParams& params, const engine::CloneMap& map) {
  map.Remap(params.currentEntityPart);
  map.Remap(params.curParentPosition);
  map.Remap(params.curParentPosition2);
  map.Remap(params.curBodyNaked);
  map.Remap(params.DefaultDress);
  map.Remap(params.DefaultDress2);
}

}  // namespace

// Only the legs fill the second anchor and the second drawing, and only the body fills the bare
// body. The other records keep those handles empty, which is why the code using them tests for
// null first.
void EntityPlayer::Awake() {
  const engine::Transform& root = transform();
  paramHead.curParentPosition = LastDescendantNamed(root, "Entity_head");
  paramHead.DefaultDress = LastDescendantNamed(root, "head_sprite");
  paramBody.curParentPosition = LastDescendantNamed(root, "Entity_body");
  paramBody.DefaultDress = LastDescendantNamed(root, "a_0006");
  paramBody.curBodyNaked = LastDescendantNamed(root, "BodyNaked");
  paramLeg.curParentPosition = LastDescendantNamed(root, "Entity_leg1");
  paramLeg.curParentPosition2 = LastDescendantNamed(root, "Entity_leg2");
  paramLeg.DefaultDress = LastDescendantNamed(root, "a_0001");
  paramLeg.DefaultDress2 = LastDescendantNamed(root, "a_0003");
  paramHand.curParentPosition = LastDescendantNamed(root, "Entity_hand");
  paramHand.DefaultDress = LastDescendantNamed(root, "a_0013");
}

// Runs after Awake, which has to find the default drawings before their sorting can be read.
void EntityPlayer::Start() {
  LoadDefEntityParams();
}

void EntityPlayer::Update() {
  if (engine::Application::isDebugBuild() &&
      engine::Input::Current().GetKeyDown(engine::KeyCode::A))
    LoadPlayerEntity(true, true, true, true);
}

void EntityPlayer::RemapReferences(const engine::CloneMap& map) {
  RemapPart(paramHead, map);
  RemapPart(paramLeg, map);
  RemapPart(paramHand, map);
  RemapPart(paramBody, map);
}

// Returns a reference, so callers change the wearer's own record. Head leaves the switch and
// shares the final return, which also gives a value outside the enumeration a valid record.
EntityPlayer::EntityPlayerPartParams& EntityPlayer::ParamsOf(EntityPart part) {
  switch (part) {
    case EntityPart::Body:
      return paramBody;
    case EntityPart::Leg:
      return paramLeg;
    case EntityPart::Hand:
      return paramHand;
    case EntityPart::Head:
      break;
  }
  return paramHead;
}

// Assigns and never adds, so it can be repeated: LoadPlayerEntity calls it again and gets the same
// numbers as long as the drawings are unchanged. Only the legs read two drawings, since each leg
// is sorted by its own default.
void EntityPlayer::LoadDefEntityParams() {
  ReadDefault(paramBody.DefaultDress.get(), paramBody.defaultOrderInLayer,
              paramBody.defaultOrderName);
  ReadDefault(paramHand.DefaultDress.get(), paramHand.defaultOrderInLayer,
              paramHand.defaultOrderName);
  ReadDefault(paramHead.DefaultDress.get(), paramHead.defaultOrderInLayer,
              paramHead.defaultOrderName);
  ReadDefault(paramLeg.DefaultDress.get(), paramLeg.defaultOrderInLayer, paramLeg.defaultOrderName);
  ReadDefault(paramLeg.DefaultDress2.get(), paramLeg.defaultOrderInLayer2,
              paramLeg.defaultOrderName2);
}

// The list keeps every wish in call order, while the handle for the part keeps only the latest.
// After two body items both are in the list, but WantedEntity_body is the second. Nothing filters
// duplicates.
void EntityPlayer::AddWantedEntedEntity(Entity* item) {
  if (!item)
    return;
  list_MyWantedEntities.emplace_back(item);
  switch (item->currentPart) {
    case EntityPart::Head:
      WantedEntity_head = item;
      break;
    case EntityPart::Body:
      WantedEntity_body = item;
      break;
    case EntityPart::Leg:
      WantedEntity_leg = item;
      break;
    case EntityPart::Hand:
      WantedEntity_Hand = item;
      break;
  }
}

// Compares objects, not names, so another copy of a wished item does not count, while a wish
// already gotten still does. The null test comes first because an empty handle in the list would
// otherwise match a null item.
bool EntityPlayer::CheckAmIWanThisEntity(const Entity* item) const {
  return item &&
         std::any_of(list_MyWantedEntities.begin(), list_MyWantedEntities.end(),
                     [item](const engine::Handle<Entity>& wanted) { return wanted.get() == item; });
}

Entity* EntityPlayer::WhatIsNextEntity() const {
  for (const engine::Handle<Entity>& wanted : list_MyWantedEntities) {
    // A wish whose object is gone is passed over like one already gotten, so it cannot block the
    // wishes behind it.
    if (Entity* item = wanted.get(); item && !item->isWantedEntityGotten)
      return item;
  }
  return nullptr;
}

// The current wish must be marked before the lookup, or the lookup would return it again. With the
// wishes shirt and hat, the first call makes the shirt current, the second marks it and moves to
// the hat, and the third leaves none.
void EntityPlayer::SetNextEntity() {
  if (Entity* current = currentWantedEntity.get())
    current->isWantedEntityGotten = true;
  currentWantedEntity = WhatIsNextEntity();
}

void EntityPlayer::SetCloud() {
  WhatIsNextEntity();
}

// Saving and loading both take their key from here, which keeps them in agreement. A change to the
// format would leave outfits already stored under the old keys unread.
std::string EntityPlayer::OutfitKey(EntityPart part) const {
  // A wearer without a character keys its outfit as a background character.
  const auto* character = gameObject().GetComponent<PlayerController>();
  const PlayerType type = character ? character->playerType : PlayerType::other;
  return ToString(type) + ToString(part);
}

void EntityPlayer::SaveEntity(const Entity* item) {
  if (!item)
    return;
  // The object's name is stored because LoadPart later builds the template path from it. The item
  // must therefore carry its template's name, or the next scene will not find it.
  engine::Preferences::Current().SetString(OutfitKey(item->currentPart), item->gameObject().name());
  // A chosen outfit is kept for the later levels: it reaches the disk at the next frame.
  Kelvo::NextFrameCall::SavePrefs();
}

// The defaults are read first because placing an item adds the record's sorting order to its
// sprites. The parts are only started here: each item is put on at the end of the frame, so it is
// not yet worn when this returns.
void EntityPlayer::LoadPlayerEntity(bool body, bool head, bool hands, bool legs) {
  LoadDefEntityParams();
  if (body)
    LoadPart(EntityPart::Body);
  if (head)
    LoadPart(EntityPart::Head);
  if (hands)
    LoadPart(EntityPart::Hand);
  if (legs)
    LoadPart(EntityPart::Leg);
}

void EntityPlayer::LoadPart(EntityPart part) {
  const engine::Preferences& prefs = engine::Preferences::Current();
  const std::string key = OutfitKey(part);
  const std::string name = prefs.GetString(key);
  if (part == EntityPart::Head)
    engine::Log::Info("name   " + name);
  // An empty name would ask for the bare folder, such as "Scene7/Body/", so it skips the lookup
  // and counts as no template.
  const engine::ObjectTemplate* resource =
      name.empty() ? nullptr
                   : engine::Resources::Current().LoadTemplate(EntityResourcePath(part, name));
  // Started even without a template, because the routine is what logs that case.
  StartCoroutine(DropLoadedEntity(resource));
  // A key that is there but names no item (an item since removed, a value that is no name at
  // all) leaves the part in its default; the key is left for whoever wrote it.
  if (prefs.HasKey(key) && !resource) {
    engine::Log::Warning("EntityPlayer: \"" + key + "\" names no " + ToString(part) + " item (\"" +
                         name + "\"); " + gameObject().name() + " keeps its own");
  }
}

// The template is held as a plain pointer across the wait and may be read after it, so it must
// stay loaded until the end of the frame.
engine::Routine EntityPlayer::DropLoadedEntity(const engine::ObjectTemplate* resource) {
  if (!resource) {
    engine::Log::Info("CANT LOAD ENTITY");
    co_return;
  }
  // The copy is named after the template, like the dressing room's item.
  const engine::Handle<engine::GameObject> copy =
      engine::Instantiate(*resource, transform().position(), {});
  // The copy may be destroyed during the wait, so it is kept as a handle and looked up again
  // afterwards.
  co_yield engine::WaitForEndOfFrame();
  engine::GameObject* placed = copy.get();
  if (!placed)
    co_return;
  Entity* item = placed->GetComponent<Entity>();
  if (!item) {
    engine::Log::Warning("EntityPlayer: the template \"" + resource->path + "\" is no item");
    co_return;
  }
  // This way saves nothing, so dressing from the outfit keys never rewrites them.
  PlaceCorrectEntityCLOUD(item);
  if (auto* box = placed->GetComponent<engine::BoxCollider2D>())
    box->set_enabled(false);
}

engine::Routine EntityPlayer::DropLoadedEntityCloud(const engine::ObjectTemplate* resource) {
  return DropLoadedEntity(resource);
}

engine::Routine EntityPlayer::PlaceEntity(engine::Handle<Entity> item, TransformRef target) {
  return StaticParams::MoveToCorrectPlace(item ? &item->transform() : nullptr, target, 5);
}

}  // namespace Bomsel
