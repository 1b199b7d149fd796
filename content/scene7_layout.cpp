#include "content/scene7_layout.h"

#include <string>
#include <utility>

#include "content/car_ride_parts.h"
#include "content/dressup_parts.h"
#include "content/story_scene_parts.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "scenes/scene07/scene7.h"
#include "scenes/scene07/scroll_base.h"
#include "scenes/scene07/smooth_scroll.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"
#include "story/dressup/entity_controller.h"
#include "story/dressup/entity_part.h"

namespace content {
namespace {

using car_ride::Place;
using car_ride::Sprite;

// The carousel hangs across the top of the room; its borders are the visible edges.
constexpr float kStripY = 2.6f;
constexpr float kSlotSpacing = 1.6f;
constexpr float kBorderX = 7.6f;

bool CheckData() {
  return story::CheckControllers(
             "Scene7", {"Character", "Foto", "InGameMenu", "EntityBloom", "ThoughtCloud"}) &&
         story::CheckClips(
             "Scene7",
             {"kd-36", "kd-37", "kd-38", "kd-39",       "kd-40",   "kd-41",     "kd-42", "kd-43",
              "kd-44", "kd-45", "kd-46", "kd-47",       "kd-48",   "kd-49",     "kd-50", "kd-51",
              "kd-52", "kd-53", "kd-54", "Zvyk zaleta", "вешалки", "фейерверки"});
}

// The strip of slots, one packaged item in each, in the items' order from the left border on.
// False (with one error line) when an item's template is missing.
bool MakeCarousel() {
  engine::GameObject* strip = Place("Carousel", {0, kStripY, 0});
  Place("BorderPosLeft", {-kBorderX, kStripY, 0});
  Place("BorderPosRight", {kBorderX, kStripY, 0});
  Sprite(*Place("rail", {0, kStripY + 1.2f, 6}), {0.5f, 0.45f, 0.4f, 1}, {17.8f, 0.15f}, -7,
         "Background");
  float x = -kBorderX - 1;
  int slot_number = 0;
  for (const DressUpItem& entry : DressUpItems()) {
    const std::string name(entry.name);
    const engine::ObjectTemplate* item_template =
        engine::Resources::Current().LoadTemplate(Bomsel::EntityResourcePath(entry.part, name));
    if (!item_template) {
      engine::Log::Error("Scene7: not built, the item template " +
                         Bomsel::EntityResourcePath(entry.part, name) + " is missing");
      return false;
    }
    engine::GameObject* slot =
        Place("Slot_" + std::to_string(slot_number++), {x, kStripY, 0}, strip);
    slot->AddComponent<Bomsel::SmoothScroll>();
    Place("ClothPos", {x, kStripY, 0}, slot);
    engine::GameObject* item =
        engine::Instantiate(*item_template, {x, kStripY, 0}, {}, &slot->transform());
    item->set_name(name);
    item->AddComponent<Bomsel::DragGame_Child>();
    x += kSlotSpacing;
  }
  strip->AddComponent<Bomsel::ScrollBase>()->distanceBetween = kSlotSpacing;
  return true;
}

// A way point at the height the member stands.
void PointFor(const Bomsel::PlayerController* member, std::string name, float x) {
  story::WayPoint(std::move(name), {x, member->transform().position().y});
}

}  // namespace

void BuildScene7(engine::Scene&) {
  if (!CheckData())
    return;
  story::MakeCamera();
  Sprite(*Place("wall", {0, 0.5f, 8}), {0.9f, 0.82f, 0.85f, 1}, {17.8f, 9}, -10, "Background");
  Sprite(*Place("floor", {0, -4.5f, 8}), {0.55f, 0.4f, 0.35f, 1}, {17.8f, 1}, -9, "Background");
  Sprite(*Place("mirror", {0, -1.6f, 7}), {0.75f, 0.85f, 0.9f, 1}, {2.2f, 3.4f}, -8, "Background");
  if (!MakeCarousel())
    return;
  const story::Family family =
      story::MakeFamily({.papa_x = -7.8f, .mama_x = -6.7f, .girl_x = -5.6f, .boy_x = -4.5f});
  for (Bomsel::PlayerController* member : {family.papa, family.mama, family.girl, family.boy})
    DressWearer(member->gameObject());
  story::WayPoint("WayPoint_1", {0, family.mama->transform().position().y});
  Place("DropTarget", {0, -2.5f, 0})->AddComponent<Bomsel::DragGame_Parent>();
  PointFor(family.girl, "AwayPoint_tamsi", 2.6f);
  PointFor(family.boy, "AwayPoint_ferlo", 3.8f);
  PointFor(family.mama, "AwayPoint_mama", 5.0f);
  PointFor(family.papa, "AwayPoint_papa", 6.4f);
  PointFor(family.papa, "AwayPoint_papa (1)", 11);
  PointFor(family.girl, "AwayPoint_tamsi (1)", 12);
  PointFor(family.mama, "AwayPoint_mama (1)", 13);
  PointFor(family.boy, "AwayPoint_ferlo (1)", 14);
  engine::GameObject* cloud = MakeThoughtCloud({3.6f, 0.1f, 0});
  Place("EntityController", {0, 0, 0})->AddComponent<Bomsel::EntityController>()->goCloud = cloud;
  story::MakeFotoOverlay();
  story::MakeInGameOverlay();
  Place("Scene7", {0, 0, 0})->AddComponent<Bomsel::Scene7>();
}

}  // namespace content
