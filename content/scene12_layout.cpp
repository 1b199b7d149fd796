#include "content/scene12_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "content/dressup_parts.h"
#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "scenes/scene12/ingredients.h"
#include "scenes/scene12/scene12.h"
#include "scenes/scene12/scene12_ingredient.h"
#include "story/drag/drag_game_child.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_part.h"

namespace content {
namespace {

using Bomsel::IngredientBaseType;
using Bomsel::IngredientType;

constexpr int kTypes = 16;
constexpr float kCounterTop = -1.5f;
constexpr float kCartY = -1.1f;
constexpr float kFloor = -4.2f;

// Along the counter, left to right, each in view at its step and clear of the wish cloud (4 wide,
// 3 high, over the customer) and of the seller, who stands behind the counter and is drawn behind
// what stands on it: the cones' stand at the left end, the seller's place for the first two
// steps, the four ice-cream machines, the syrups on a shelf above the seller's head with his
// place for the syrup under it, his place for the decoration, then the decorations, raised
// above the cone that the cart brings beneath them.
constexpr float kConesX = -10.2f;
constexpr float kConesY = -0.85f;
constexpr float kMachinesX = 0;
constexpr float kSyrupsX = 5.8f;
constexpr float kSyrupsY = 1.8f;
constexpr float kFineryX = 10.5f;
constexpr float kFineryY = 0.2f;
constexpr float kSellerY = -0.9f;

IngredientType TypeAt(int i) {
  return static_cast<IngredientType>(i);
}

engine::Color ColorOf(IngredientType type) {
  switch (type) {
    case IngredientType::rojok_BigVaffle:
    case IngredientType::rojok_SmallVaffle:
      return {0.85f, 0.65f, 0.35f, 1};
    case IngredientType::rojok_BigChockolade:
    case IngredientType::rojok_SmallChokolade:
      return {0.45f, 0.3f, 0.2f, 1};
    case IngredientType::icecream_Chocolade:
      return engine::Color::FromBytes(127, 97, 81, 255);
    case IngredientType::icecream_Cherry:
      return engine::Color::FromBytes(174, 43, 43, 255);
    case IngredientType::icecream_Orange:
      return engine::Color::FromBytes(247, 151, 28, 255);
    case IngredientType::icecream_Creamy:
      return engine::Color::FromBytes(252, 242, 162, 255);
    case IngredientType::syrup_Chocolade:
      return engine::Color::FromBytes(157, 118, 97, 255);
    case IngredientType::syrup_Kiwi:
      return engine::Color::FromBytes(121, 204, 0, 255);
    case IngredientType::syrup_Strawberry:
      return engine::Color::FromBytes(240, 64, 80, 255);
    case IngredientType::syrup_Creamy:
      return engine::Color::FromBytes(247, 247, 141, 255);
    case IngredientType::finery_Cherry:
      return {0.8f, 0.1f, 0.2f, 1};
    case IngredientType::finery_SugarStars:
      return {1, 0.9f, 0.3f, 1};
    case IngredientType::finery_Umbrella:
      return {0.3f, 0.6f, 1, 1};
    case IngredientType::finery_Lime:
      return {0.5f, 0.85f, 0.2f, 1};
  }
  return engine::Color::White();
}

// The anchors of a cone, one for each decoration, each holding the point a tap flies that
// decoration to ("FineryPos_" + its name).
void AddAnchors(engine::GameObject& cone) {
  const struct {
    const char* anchor;
    IngredientType finery;
    float x;
  } anchors[] = {{"FineryPos_cherry", IngredientType::finery_Cherry, -0.15f},
                 {"FineryPos_star", IngredientType::finery_SugarStars, 0.15f},
                 {"FineryPos_umbrella", IngredientType::finery_Umbrella, 0.2f},
                 {"FineryPos_lemon", IngredientType::finery_Lime, -0.2f}};
  const engine::Vector3 top = cone.transform().position() + engine::Vector3{0, 0.9f, 0};
  for (const auto& a : anchors) {
    engine::GameObject* anchor = kit::Place(a.anchor, top + engine::Vector3{a.x, 0, 0}, &cone);
    kit::Point("FineryPos_" + Bomsel::ToString(a.finery), anchor->transform().position(), anchor);
  }
}

// An ingredient item as the counter and the templates have it: a box of its colour with a 2D
// collider, a drag-game piece and its ingredient component; a cone also with its animator, its
// ice-cream and syrup sprites and the anchors of the decorations.
void BuildItem(engine::GameObject& item, IngredientType type) {
  const IngredientBaseType kind = Bomsel::BaseTypeOf(type);
  const bool cone = kind == IngredientBaseType::rojok;
  const engine::Vector2 size = cone ? engine::Vector2{0.6f, 0.9f} : engine::Vector2{0.7f, 0.7f};
  kit::Sprite(
      item, {.color = ColorOf(type), .size = size, .order = 20, .picture = Bomsel::ToString(type)});
  kit::TapBox(item, size);
  item.AddComponent<Bomsel::DragGame_Child>();
  if (cone) {
    kit::AnimatorOf(item, "Scene12/Cone");
    // Handed over, a customer holds it as a hand item.
    auto* held = item.AddComponent<Bomsel::Entity>();
    held->currentPart = Bomsel::EntityPart::Hand;
    held->forTamsi = held->forFerlo = held->forMama = held->forPApa = true;
    const engine::Vector3 at = item.transform().position();
    // Both start clear: the order colours them.
    kit::Sprite(*kit::Place("iceCream", at + engine::Vector3{0, 0.65f, 0}, &item),
                {.color = {1, 1, 1, 0}, .size = {0.7f, 0.45f}, .order = 21});
    kit::Sprite(*kit::Place("Sirop", at + engine::Vector3{0, 0.8f, 0}, &item),
                {.color = {1, 1, 1, 0}, .size = {0.6f, 0.2f}, .order = 22});
    AddAnchors(item);
  }
  item.SetActive(false);
  auto* ingredient = item.AddComponent<Bomsel::Scene12_Ingredient>();
  ingredient->currentIngreientBaseType = kind;
  ingredient->currentIngredientType = type;
  ingredient->cloudScaleFactor = 1.4f;
  item.SetActive(true);
}

void MakeStand() {
  kit::Sprite(
      *kit::Place("sky", {2, 2.5f, 5}),
      {.color = {0.55f, 0.8f, 0.95f, 1}, .size = {34, 6}, .order = -20, .layer = "Background"});
  kit::Sprite(
      *kit::Place("sand", {2, -3, 5}),
      {.color = {0.93f, 0.82f, 0.55f, 1}, .size = {34, 5}, .order = -19, .layer = "Background"});
  kit::Sprite(*kit::Place("counter", {1.5f, kCounterTop - 0.3f, 4}),
              {.color = {0.75f, 0.5f, 0.35f, 1}, .size = {28, 0.6f}, .order = -5});
  kit::Sprite(*kit::Place("awning", {1.5f, 4, 4}),
              {.color = {0.95f, 0.4f, 0.45f, 1}, .size = {28, 0.8f}, .order = -5});
}

// The counter's items, the machines with their positions, levers and effects, and the cart's
// stations.
void MakeCounter() {
  engine::GameObject* stand =
      kit::Place("podstavkaAllIcecreams", {kConesX + 1.2f, kConesY - 0.5f, 0});
  kit::Sprite(*stand, {.color = {0.6f, 0.4f, 0.3f, 1}, .size = {3.4f, 0.3f}, .order = 10});
  for (int i = 0; i < kTypes; ++i) {
    const IngredientType type = TypeAt(i);
    const int slot = i % 4;
    engine::Vector3 at;
    engine::GameObject* parent = nullptr;
    switch (Bomsel::BaseTypeOf(type)) {
      case IngredientBaseType::rojok:
        at = {kConesX + 0.8f * slot, kConesY, 0};
        parent = stand;
        break;
      case IngredientBaseType::icecream: {
        const float x = kMachinesX + 1.4f * slot;
        at = {x, 2.2f, 0};
        kit::Sprite(*kit::Place("machine_" + Bomsel::ToString(type), {x, 1.2f, 2}),
                    {.color = {0.85f, 0.85f, 0.9f, 1}, .size = {1.2f, 2.2f}, .order = 1});
        kit::Point("Pos_" + Bomsel::ToString(type), {x, kCartY, 0});
        engine::GameObject* lever =
            kit::Place("Lever_" + Bomsel::ToString(type), {x + 0.45f, 1.4f, 0});
        kit::Sprite(*lever, {.color = {0.3f, 0.3f, 0.35f, 1}, .size = {0.15f, 0.6f}, .order = 15});
        kit::AnimatorOf(*lever, "Scene12/Lever");
        break;
      }
      case IngredientBaseType::syrup:
        at = {kSyrupsX + 0.9f * slot, kSyrupsY, 0};
        break;
      case IngredientBaseType::finery:
        at = {kFineryX + 0.9f * slot, kFineryY, 0};
        break;
    }
    BuildItem(*kit::Place(Bomsel::ToString(type), at, parent), type);
    if (Bomsel::BaseTypeOf(type) == IngredientBaseType::icecream ||
        Bomsel::BaseTypeOf(type) == IngredientBaseType::syrup) {
      engine::GameObject* effect =
          kit::Point("IcecreamEffect_" + Bomsel::ToString(type), {at.x, at.y - 0.9f, 0});
      kit::Sprite(*effect, {.color = ColorOf(type), .size = {0.25f, 1}, .order = 18});
      effect->SetActive(false);
    }
  }
  stand->SetActive(false);

  // Under the machines, where the cart drives for the ice cream.
  engine::GameObject* place = kit::Place("IceCreamPlace", {kMachinesX + 2.1f, kCartY, 0});
  kit::TapBox(*place, {6, 1})->set_enabled(false);
  kit::Point("PodstavkaTrain_zeroPos", {-4.5f, kCartY, 0});
  kit::Point("RojokSiropPos", {kSyrupsX + 1.2f, kCartY, 0});
  kit::Point("FineryPosForPodstavka", {kFineryX + 1.3f, kCartY, 0});
  engine::GameObject* cart = kit::Place("PodstavkaTrain", {-4.5f, kCartY, 0});
  kit::Sprite(*cart, {.color = {0.4f, 0.4f, 0.45f, 1}, .size = {1.1f, 0.25f}, .order = 12});
  cart->AddComponent<Bomsel::DragGame_Child>();
  engine::GameObject* picture = kit::Place("telega", {-4.5f, kCartY - 0.2f, 0}, cart);
  kit::Sprite(*picture, {.color = {0.3f, 0.3f, 0.3f, 1}, .size = {1.2f, 0.2f}, .order = 11});
  kit::AnimatorOf(*picture, "Scene12/Cart");
  picture->AddComponent<Bomsel::Scene12_Telega>();
}

void MakePeople() {
  kit::Character({.name = "Racoon_papa",
                  .feet = {-1.5f, kSellerY, 1},
                  .size = {1, 2},
                  .color = {0.55f, 0.5f, 0.5f, 1},
                  .type = Bomsel::PlayerType::nonBomselCharacter,
                  .order = 5});
  // The family, dressed as the dressing room left them, drawn from their feet; each can hold a
  // cone. They queue in the order they are served, the first nearest the stand, their heads below
  // the cones' stand on the counter: all four in view from the level's start (its left edge at
  // -8.9), and when the view moves on to the syrups (its left edge at -7.5) the three who wait
  // stand either whole in it, shoulder to shoulder, or the last of them whole outside it.
  const kit::FamilyLooks& looks = kit::kBeachLooks;
  for (const auto& [look, x] : {std::pair{looks.boy, -5.24f}, std::pair{looks.mama, -6.1f},
                                std::pair{looks.papa, -6.96f}, std::pair{looks.girl, -8.2f}}) {
    Bomsel::PlayerController* member = kit::FamilyMember(
        {.look = look, .feet = {x, kFloor, 0}, .animator = "Character", .order = 5});
    DressWearer(member->gameObject(), member->gameObject());
  }
  const struct {
    const char* name;
    engine::Vector3 at;
  } points[] = {{"WayPointOrder", {-4.2f, kFloor, 0}},
                {"WayPointOrder (1)", {2, kFloor, 0}},
                {"WayPointOrder (2)", {6.5f, kFloor, 0}},
                {"WayPointOrder (3)", {9.5f, kFloor, 0}},
                {"WayPointOrder2", {13, kFloor, 0}},
                {"Pos_Racoon_papa", {-1.5f, kSellerY, 1}},
                {"Pos_Racoon_papa (1)", {kSyrupsX - 0.4f, kSellerY, 1}},
                {"Pos_Racoon_papa (2)", {kFineryX - 1.2f, kSellerY, 1}},
                {"Pos_Ferlo1", {0.5f, kFloor, 0}},
                {"Pos_Mama1", {1.5f, kFloor, 0}},
                {"Pos_Papa1", {2.6f, kFloor, 0}},
                {"Pos_Tamsi1", {3.6f, kFloor, 0}},
                {"CloudPos", {-4.5f, 0.8f, 0}},
                {"CloudPos (1)", {2, 0.8f, 0}},
                {"CloudPos (2)", {6.5f, 0.8f, 0}}};
  for (const auto& point : points)
    kit::Point(point.name, point.at);
}

// The choices of the orders, each with the line that names it in the order's telling.
void FillLists(Bomsel::Scene12& level) {
  const int first_lines[] = {92, 87, 97, 102};  // cones, ice creams, syrups, decorations
  std::vector<Bomsel::Ingredient>* lists[] = {&level.list_rojok, &level.list_icecream,
                                              &level.list_syrup, &level.list_finery};
  for (int kind = 0; kind < 4; ++kind) {
    for (int i = 0; i < 4; ++i) {
      lists[kind]->push_back({TypeAt(kind * 4 + i), "kd-" + std::to_string(first_lines[kind] + i)});
    }
  }
}

}  // namespace

void RegisterScene12Templates(engine::Resources& resources) {
  for (int i = 0; i < kTypes; ++i) {
    const IngredientType type = TypeAt(i);
    resources.RegisterTemplate("Scene12/" + Bomsel::ToString(type), engine::TransformKind::Plain,
                               [type](engine::GameObject& root) { BuildItem(root, type); });
  }
}

void BuildScene12(engine::Scene&) {
  if (!kit::CheckControllers("Scene12", {"Character", "Foto", "ThoughtCloud", "Scene12/Cone",
                                         "Scene12/Lever", "Scene12/Cart"})) {
    return;
  }
  if (!engine::Resources::Current().LoadTemplate("Scene12/finery_Lime")) {
    engine::Log::Error("Scene12: not built, the templates \"Scene12/\" are not registered");
    return;
  }
  kit::MakeCamera({.background = {0.55f, 0.8f, 0.95f, 1}});
  MakeStand();
  MakeCounter();
  MakePeople();
  // The wish cloud is the dressing room's thought cloud: it opens, shows the wanted ingredient
  // at its opening moment, and closes itself.
  MakeThoughtCloud({-4.5f, 0.8f, 0});
  kit::MakeInGameBar();
  kit::MakeFadeCover();
  kit::MakePhotoOverlay();
  engine::GameObject* level_object = kit::Place("Scene12", {0, 0, 0});
  level_object->SetActive(false);
  auto* level = level_object->AddComponent<Bomsel::Scene12>();
  FillLists(*level);
  level_object->SetActive(true);
}

}  // namespace content
