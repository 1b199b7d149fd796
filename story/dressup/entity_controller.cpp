/*
 * Hands out random clothing wishes and stages figures in the thought cloud. Awake collects wearers
 * and items, sorts the items by part and then reserves the wishes. Each CloudSetWantedEntity
 * overload first removes the current figure, then builds new copies, hidden if the cloud is
 * closed, and activates the cloud. CloudTimeToShowEntity later reveals them. The copies are shared
 * through `currentCloudEntity` and `list_currentCloudEntities`, whose handles are tested before
 * use because an object may be gone by then.
 */
#include "story/dressup/entity_controller.h"

#include <algorithm>
#include <utility>

#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/clone.h"
#include "engine/objects/lookup.h"
#include "engine/physics/collider2d.h"
#include "story/characters/player_controller.h"
#include "story/dressup/descendants.h"
#include "story/relay/animator_event_targets.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// Where the dressed copy waits, out of sight, until the cloud has opened.
constexpr engine::Vector3 kCopyWaits = {-20, -20, 0};
constexpr int kCloudItemsAtMost = 4;

void DisableBox(engine::GameObject& object) {
  if (auto* box = object.GetComponent<engine::BoxCollider2D>())
    box->set_enabled(false);
}

// Drawn on "Default", one order above where it was.
void DrawInCloud(engine::GameObject& object) {
  StaticParams::SetLayer(&object.transform(), "Default");
  StaticParams::SetOrderInLayer(&object.transform(), 1);
}

// The cloud shows a wearer's copy by the middle of its body: scaling keeps that middle where it
// is.
void ScaleAboutMiddle(engine::GameObject& copy, float factor) {
  const auto* character = copy.GetComponent<PlayerController>();
  engine::Transform& placed = copy.transform();
  // The middle has to be read before the scale changes, as it is the point to restore afterwards.
  // A copy without a character keeps its position and scales about its own origin.
  const engine::Vector3 middle = character ? character->BodyMiddle() : placed.position();
  placed.localScale = placed.localScale * factor;
  if (character)
    placed.set_position(character->FeetFor(middle));
}

}  // namespace

void EntityController::Awake() {
  // A piece that isn't found leaves its handle as it was; the cloud methods test the handles they
  // use.
  if (auto* base = Helpers::Find<engine::Transform>("cloud_base"))
    gocloud_base = base;
  if (auto* animator = Helpers::Find<engine::Animator>("cloud1_ctrlr_"))
    animCloud = animator;
  if (auto* place = Helpers::Find<engine::Transform>("CloudEntityPos"))
    CloudEntityPos = place;
  instance = this;
  AnimatorEventTargets::entityControllerCloudOpened = {this,
                                                       &EntityController::CloudTimeToShowEntity};

  for (EntityPlayer* wearer : engine::FindObjectsOfType<EntityPlayer>())
    list_players.emplace_back(wearer);
  for (Entity* item : engine::FindObjectsOfType<Entity>())
    list_allEntities.emplace_back(item);
  // The order matters: wishes are picked through the part lists and random orders that Sort builds
  // from the items gathered above.
  Sort();
  SetWantedEntities();
}

void EntityController::Sort() {
  // Items are appended without clearing the part lists, so a second call would enter them twice.
  for (const EntityRef& item : list_allEntities) {
    if (!item)
      continue;
    switch (item->currentPart) {
      case EntityPart::Head:
        mas_head.push_back(item);
        break;
      case EntityPart::Body:
        mas_body.push_back(item);
        break;
      case EntityPart::Leg:
        mas_leg.push_back(item);
        break;
      case EntityPart::Hand:
        mas_hand.push_back(item);
        break;
    }
  }
  // The orders hold positions in the part lists, so they are drawn once the lists are complete.
  mas_rand_mas_head = RandomRawEntity(static_cast<int>(mas_head.size()));
  mas_rand_mas_body = RandomRawEntity(static_cast<int>(mas_body.size()));
  mas_rand_mas_leg = RandomRawEntity(static_cast<int>(mas_leg.size()));
  mas_rand_mas_hand = RandomRawEntity(static_cast<int>(mas_hand.size()));
}

std::vector<int> EntityController::RandomRawEntity(int max) {
  std::vector<std::pair<float, int>> keyed;
  for (int index = 0; index < max; ++index)
    keyed.emplace_back(engine::Random::Value(), index);
  // Sorting by key shuffles the indices: keys 0.7, 0.2 and 0.5 for 0, 1 and 2 give the order 1, 2,
  // 0. Equal keys keep their index order, and a `max` of 0 gives an empty list.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  for (const auto& [key, index] : keyed)
    order.push_back(index);
  return order;
}

void EntityController::SetWantedEntities() {
  for (const engine::Handle<EntityPlayer>& handle : list_players) {
    EntityPlayer* wearer = handle.get();
    if (!wearer)
      continue;
    // Earlier wearers choose first, so later ones pick from what is left. RandomOne may return
    // null, which is passed on as it is.
    wearer->AddWantedEntedEntity(RandomOne(mas_body, *wearer, mas_rand_mas_body));
    wearer->AddWantedEntedEntity(RandomOne(mas_head, *wearer, mas_rand_mas_head));
  }
}

Entity* EntityController::RandomOne(const std::vector<EntityRef>& items, const EntityPlayer& wearer,
                                    const std::vector<int>& order) {
  for (int index : order) {
    // An index past the end of `items` counts as no item, as does an empty handle. With order 2,
    // 0, 1, where item 2 is reserved and item 0 is not allowed, item 1 is chosen.
    Entity* item = index < static_cast<int>(items.size()) ? items[index].get() : nullptr;
    if (item && !item->reserved && CompareGender(*item, wearer)) {
      // Nothing in this class clears the flag, so calling SetWantedEntities again passes over the
      // items already given out.
      item->reserved = true;
      return item;
    }
  }
  engine::Log::Info("NO ONE RANDOM THING FOUND");
  return nullptr;
}

bool EntityController::CompareGender(const Entity& item, const EntityPlayer& wearer) {
  return item.AllowedFor(wearer);
}

bool EntityController::CloudShown() const {
  const engine::GameObject* cloud = goCloud.get();
  // A cloud that is active itself still counts as closed while one of its parents is inactive.
  return cloud && cloud->activeInHierarchy();
}

void EntityController::ShowCloud() {
  if (engine::GameObject* cloud = goCloud.get())
    cloud->SetActive(true);
}

void EntityController::DestroyCurrentFigure() {
  if (engine::GameObject* figure = currentCloudEntity.get())
    engine::Destroy(figure);
  // Emptied at once, so that CloudTimeToShowEntity can't pick up the figure being destroyed.
  currentCloudEntity = {};
}

void EntityController::CloudSetWantedEntity(PlayerController* character) {
  // Done before the null test, so a null character simply empties the figure's place.
  DestroyCurrentFigure();
  if (character)
    StartCoroutine(Wear(character));
}

engine::Routine EntityController::Wear(engine::Handle<PlayerController> character) {
  if (!character)
    co_return;
  engine::GameObject* copy = engine::Instantiate(character->gameObject(), kCopyWaits, {});
  currentCloudEntity = copy;
  if (auto* wearer = copy->GetComponent<EntityPlayer>()) {
    // The wishes are read from the copy, and the clothes go onto the copy; the character in the
    // scene stays as it is.
    for (const EntityRef& wanted : wearer->list_MyWantedEntities) {
      if (const Entity* item = wanted.get()) {
        // The path is built from the object's name, so an item in the scene must carry the name of
        // its template.
        const std::string path = EntityResourcePath(item->currentPart, item->gameObject().name());
        wearer->StartCoroutine(
            wearer->DropLoadedEntity(engine::Resources::Current().LoadTemplate(path)));
      }
    }
  }
  // The copy stays active during this wait, which gives the dressing routines started above a
  // tenth of a second before it may be switched off.
  co_yield engine::WaitForSeconds(0.1);

  // Read again through the handle, since the figure can be destroyed during the wait.
  engine::GameObject* figure = currentCloudEntity.get();
  if (!figure)
    co_return;
  // Must come before ShowCloud, after which the cloud would count as open and the figure would not
  // be hidden.
  if (!CloudShown())
    figure->SetActive(false);
  DisableBox(*figure);
  DrawInCloud(*figure);
  ShowCloud();
  co_yield engine::WaitForSeconds(0.1);

  if (engine::GameObject* shown = currentCloudEntity.get())
    ScaleAboutMiddle(*shown, 0.8f);
}

engine::GameObject* EntityController::CloudCopy(const engine::GameObject& item,
                                                engine::Transform& place) {
  // The copy is hidden before the caller opens the cloud. Layer and order are left to the caller,
  // which calls DrawInCloud once the copy is placed.
  engine::GameObject* copy = engine::Instantiate(item, place.position(), {});
  if (!CloudShown())
    copy->SetActive(false);
  DisableBox(*copy);
  copy->transform().SetParent(&place);
  return copy;
}

void EntityController::CloudSetWantedEntity(engine::GameObject* item, float scale) {
  DestroyCurrentFigure();
  engine::Transform* place = CloudEntityPos.get();
  if (!item || !place)
    return;
  engine::GameObject* copy = CloudCopy(*item, *place);
  currentCloudEntity = copy;
  // An object without an Entity is still shown, with no offset and no turn.
  const Entity* settings = item->GetComponent<Entity>();
  const engine::Vector2 at = settings ? settings->deltaPosCloud : engine::Vector2{};
  engine::Transform& placed = copy->transform();
  // Set after the copy has its parent, so scale, offset and angle are relative to
  // `CloudEntityPos`.
  placed.localScale = {scale, scale, scale};
  placed.localPosition = {at.x, at.y, 0};
  placed.localEulerAngles = {0, 0, settings ? settings->angleRotationCloud : 0};
  DrawInCloud(*copy);
  ShowCloud();
}

void EntityController::CloudSetWantedEntity(const std::vector<Entity*>& items) {
  for (const engine::Handle<engine::GameObject>& shown : list_currentCloudEntities) {
    if (engine::GameObject* object = shown.get()) {
      // Detached before destruction, so that the search by name further down can't meet these old
      // copies inside the cloud.
      object->transform().SetParent(nullptr);
      engine::Destroy(object);
    }
  }
  list_currentCloudEntities.clear();
  DestroyCurrentFigure();
  engine::GameObject* cloud = goCloud.get();
  // Six items give 4, so the last two are ignored. A null entry still uses up one of the four
  // turns.
  const int count = std::min(static_cast<int>(items.size()), kCloudItemsAtMost);
  for (int i = 0; i < count && cloud; ++i) {
    const Entity* item = items[i];
    if (!item)
      continue;
    // The place is a descendant of the cloud whose name contains the part's name; an item without
    // one is skipped and the rest go on.
    engine::Transform* place =
        LastDescendantNaming(cloud->transform(), ToString(item->currentPart));
    if (!place) {
      engine::Log::Warning("EntityController: the cloud has no place for " +
                           ToString(item->currentPart) + " items");
      continue;
    }
    engine::Log::Info("posInCloud " + place->gameObject().name());
    engine::GameObject* copy = CloudCopy(item->gameObject(), *place);
    // `deltaPosCloud` isn't applied here: each item stays at the place for its part.
    copy->transform().localScale = {item->scaleForCloud, item->scaleForCloud, item->scaleForCloud};
    copy->transform().localEulerAngles = {0, 0, item->angleRotationCloud};
    DrawInCloud(*copy);
    list_currentCloudEntities.emplace_back(copy);
    currentCloudEntity = copy;
    engine::Log::Info(copy->name());
  }
  ShowCloud();
}

void EntityController::CloudTimeToShowEntity() {
  engine::GameObject* figure = currentCloudEntity.get();
  if (figure)
    figure->SetActive(true);
  for (const engine::Handle<engine::GameObject>& shown : list_currentCloudEntities) {
    if (engine::GameObject* object = shown.get())
      object->SetActive(true);
  }
  engine::Transform* place = CloudEntityPos.get();
  if (figure && place) {
    const auto* character = figure->GetComponent<PlayerController>();
    // A character is positioned by its feet, so FeetFor turns the wanted middle into the position
    // to set. Other figures are put at the place directly.
    figure->transform().set_position(character ? character->FeetFor(place->position())
                                               : place->position());
    figure->transform().SetParent(place);
  }
}

void EntityController::CloudHide() {
  // This starts the closing animation and nothing more: the copies, their handles and the cloud's
  // active state are left alone.
  if (engine::Animator* animator = animCloud.get())
    animator->Play("cloud_finish");
}

}  // namespace Bomsel
