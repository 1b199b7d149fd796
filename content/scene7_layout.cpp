/*
 * Builds the dressing room in an order in which each step can use the ones before it: data checks,
 * backdrop, carousel, family, then the points measured from the family, the cloud with the
 * controller that holds it, and the scene's own controller last. Failed data checks stop the build
 * before anything is placed, and a missing item template stops it before the family is made. The
 * slots' spacing is shared by the layout and the scrolling component, which have to agree on it.
 */
#include "content/scene7_layout.h"

#include <string>
#include <utility>

#include "content/dressup_parts.h"
#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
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

// The carousel hangs across the top of the room; its borders are the visible edges.
constexpr float kStripY = 2.6f;
// Both the step between slots in MakeCarousel and the distance given to ScrollBase; the two have
// to stay equal.
constexpr float kSlotSpacing = 1.6f;
// With borders at -7.6 and 7.6 and a spacing of 1.6, ten slots fit between them, at x -7.0 to 7.4.
constexpr float kBorderX = 7.6f;

bool CheckData() {
  return kit::CheckControllers(
             "Scene7", {"Character", "Foto", "InGameMenu", "EntityBloom", "ThoughtCloud"}) &&
         kit::CheckClips(
             "Scene7",
             {"kd-36", "kd-37", "kd-38", "kd-39",       "kd-40",   "kd-41",     "kd-42", "kd-43",
              "kd-44", "kd-45", "kd-46", "kd-47",       "kd-48",   "kd-49",     "kd-50", "kd-51",
              "kd-52", "kd-53", "kd-54", "Zvyk zaleta", "вешалки", "фейерверки"});
}

// The strip of slots, one packaged item in each, in the items' order from the left border on.
// False (with one error line) when an item's template is missing.
bool MakeCarousel() {
  engine::GameObject* strip = kit::Place("Carousel", {0, kStripY, 0});
  // The borders get no parent, unlike the slots, so they don't move with the strip.
  kit::Point("BorderPosLeft", {-kBorderX, kStripY, 0});
  kit::Point("BorderPosRight", {kBorderX, kStripY, 0});
  kit::Sprite(*kit::Place("rail", {0, kStripY + 1.2f, 6}), {.color = {0.5f, 0.45f, 0.4f, 1},
                                                            .size = {17.8f, 0.15f},
                                                            .order = -7,
                                                            .layer = "Background"});
  // The first slot starts one unit outside the left border, at -8.6, and the next ones follow at
  // -7.0, -5.4 and so on. Slots past the right border, from the twelfth at 9.0, wait out of view.
  float x = -kBorderX - 1;
  int slot_number = 0;
  for (const DressUpItem& entry : DressUpItems()) {
    const std::string name(entry.name);
    // The path is made from the item's part and name, so both have to match a registered template.
    const engine::ObjectTemplate* item_template =
        engine::Resources::Current().LoadTemplate(Bomsel::EntityResourcePath(entry.part, name));
    if (!item_template) {
      engine::Log::Error("Scene7: not built, the item template " +
                         Bomsel::EntityResourcePath(entry.part, name) + " is missing");
      return false;
    }
    // The number goes up with each slot, which gives unique names in the items' order: "Slot_0",
    // "Slot_1" and on.
    engine::GameObject* slot =
        kit::Point("Slot_" + std::to_string(slot_number++), {x, kStripY, 0}, strip);
    slot->AddComponent<Bomsel::SmoothScroll>();
    // The point gets the slot's own coordinates, not a zero offset, and so marks the place in the
    // slot where its item is put.
    kit::Point("ClothPos", {x, kStripY, 0}, slot);
    engine::GameObject* item =
        engine::Instantiate(*item_template, {x, kStripY, 0}, {}, &slot->transform());
    // The copy takes the item's plain name, the same one its template's path is made from.
    item->set_name(name);
    // Dragging is added to the copy in the carousel, so the template itself needs no part in it.
    item->AddComponent<Bomsel::DragGame_Child>();
    x += kSlotSpacing;
  }
  // Added after the loop, so every slot is already under the strip when the scrolling first looks
  // for them.
  strip->AddComponent<Bomsel::ScrollBase>()->distanceBetween = kSlotSpacing;
  return true;
}

}  // namespace

void BuildScene7(engine::Scene&) {
  if (!CheckData())
    return;
  kit::MakeCamera({.story_controller = true});
  kit::Sprite(
      *kit::Place("wall", {0, 0.5f, 8}),
      {.color = {0.9f, 0.82f, 0.85f, 1}, .size = {17.8f, 9}, .order = -10, .layer = "Background"});
  kit::Sprite(
      *kit::Place("floor", {0, -4.5f, 8}),
      {.color = {0.55f, 0.4f, 0.35f, 1}, .size = {17.8f, 1}, .order = -9, .layer = "Background"});
  // The mirror's x of 0 is also that of "WayPoint_1" and "DropTarget"; whoever moves it has to
  // move those two as well.
  kit::Sprite(
      *kit::Place("mirror", {0, -1.6f, 7}),
      {.color = {0.75f, 0.85f, 0.9f, 1}, .size = {2.2f, 3.4f}, .order = -8, .layer = "Background"});
  if (!MakeCarousel())
    return;
  const Bomsel::Family family = kit::MakeFamily({.looks = kit::kWalkLooks,
                                                 .papa = {-7.8f, -4, 0},
                                                 .mama = {-6.7f, -4, 0},
                                                 .girl = {-5.6f, -4, 0},
                                                 .boy = {-4.5f, -4, 0},
                                                 .order = 10,
                                                 .tap_boxes = true,
                                                 .dressed = true});
  // At the mirror each wearer's middle comes to Mama's middle height.
  kit::Point("WayPoint_1", {0, family.mama->BodyMiddle().y, 0});
  kit::Point("DropTarget", {0, -2.5f, 0})->AddComponent<Bomsel::DragGame_Parent>();
  // Each member has two points, the second farther off than the first: Tamsi 2.6 and 12, Ferlo 3.8
  // and 14, Mama 5 and 13, Papa 6.4 and 11. The "(1)" belongs to the name and tells the second
  // point from the first.
  kit::PointBeside(*family.tamsi, "AwayPoint_tamsi", 2.6f);
  kit::PointBeside(*family.ferlo, "AwayPoint_ferlo", 3.8f);
  kit::PointBeside(*family.mama, "AwayPoint_mama", 5.0f);
  kit::PointBeside(*family.papa, "AwayPoint_papa", 6.4f);
  kit::PointBeside(*family.papa, "AwayPoint_papa (1)", 11);
  kit::PointBeside(*family.tamsi, "AwayPoint_tamsi (1)", 12);
  kit::PointBeside(*family.mama, "AwayPoint_mama (1)", 13);
  kit::PointBeside(*family.ferlo, "AwayPoint_ferlo (1)", 14);
  // The cloud is made before the EntityController because the controller is handed a pointer to
  // it.
  engine::GameObject* cloud = MakeThoughtCloud({3.6f, 0.1f, 0});
  kit::Place("EntityController", {0, 0, 0})->AddComponent<Bomsel::EntityController>()->goCloud =
      cloud;
  kit::MakePhotoOverlay();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::Point("Scene7", {0, 0, 0})->AddComponent<Bomsel::Scene7>();
}

}  // namespace content
