#include "content/scene8_layout.h"

#include <string>
#include <vector>

#include "content/edition_ads_layout.h"
#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/animation/animator.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/graphic.h"
#include "scenes/scene08/scene8.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "scenes/scene08/scene8_food.h"
#include "scenes/scene08/scene8_food_table.h"
#include "scenes/scene08/scene8_podnos.h"
#include "scenes/scene08/scene8_table.h"
#include "story/props/telega.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

constexpr float kFoodSize = 0.9f;
// The height the family's feet walk at, their legs clear of the banner the phone shows along the
// screen's bottom (100 pixels high), and the tables' line above their heads: the counter and the
// foods' spots, under the opened tray view.
constexpr float kFeet = -3.4f;
constexpr float kCounterY = -1.15f;
constexpr float kSpotsY = 0;

struct FoodLook {
  const char* name;
  engine::Color color;
};

constexpr FoodLook kFoods[] = {
    {"Food_apple", {0.9f, 0.15f, 0.15f, 1}}, {"Food_banana", {0.95f, 0.9f, 0.25f, 1}},
    {"Food_bread", {0.8f, 0.6f, 0.35f, 1}},  {"Food_cake", {0.95f, 0.6f, 0.8f, 1}},
    {"Food_carrot", {0.95f, 0.5f, 0.1f, 1}}, {"Food_cheese", {1.0f, 0.8f, 0.3f, 1}},
    {"Food_fish", {0.5f, 0.65f, 0.8f, 1}},   {"Food_soup", {0.7f, 0.35f, 0.2f, 1}},
};

// A source food: its picture and collider, its own animator (switched on for the menu's copies)
// and its glow "Helper".
engine::GameObject* MakeFood(const FoodLook& look, int id, engine::Vector3 at,
                             engine::GameObject& parent) {
  engine::GameObject* food = kit::Place(look.name, at, &parent);
  kit::Sprite(
      *food,
      {.color = look.color, .size = {kFoodSize, kFoodSize}, .order = 5, .layer = "Background"});
  kit::TapBox(*food, {kFoodSize, kFoodSize});
  kit::AnimatorOf(*food, "Scene8/Food")->set_enabled(false);
  engine::GameObject* helper = kit::Place("Helper", at, food);
  kit::Sprite(
      *helper,
      {.color = {1, 1, 0.6f, 0.3f}, .size = {1.2f, 1.2f}, .order = 4, .layer = "Background"});
  kit::AnimatorOf(*helper, "Scene8/FoodHelper");
  food->AddComponent<Bomsel::Scene8_Food>()->foodId = id;
  return food;
}

// A buffet table at `x`: its counter and its six spots "food_1" to "food_6".
engine::GameObject* MakeTable(std::string name, float x) {
  engine::GameObject* table = kit::Place(std::move(name), {x, 0, 0});
  engine::GameObject* counter = kit::Place("counter", {x, kCounterY, 0}, table);
  kit::Sprite(
      *counter,
      {.color = {0.75f, 0.55f, 0.35f, 1}, .size = {8, 1.4f}, .order = 2, .layer = "Background"});
  for (int n = 1; n <= 6; ++n)
    kit::Point("food_" + std::to_string(n), {x - 3.25f + 1.3f * (n - 1), kSpotsY, 0}, table);
  table->AddComponent<Bomsel::Scene8_Table>();
  return table;
}

// Six spots of a grid of two rows of three, named `prefix` and the number.
void Spots(engine::GameObject& parent, const std::string& prefix, engine::Vector3 first, float dx,
           float dy) {
  for (int n = 1; n <= 6; ++n) {
    const int column = (n - 1) % 3;
    const int row = (n - 1) / 3;
    kit::Point(prefix + std::to_string(n), {first.x + dx * column, first.y - dy * row, 0}, &parent);
  }
}

void MakeTray(engine::GameObject& level) {
  engine::GameObject* tray = kit::Place("Podnos", {5.6f, -3.7f, 0}, &level);
  kit::Sprite(*tray, {.color = {0.85f, 0.85f, 0.9f, 1}, .size = {4.6f, 1.6f}, .order = 500});
  kit::TapBox(*tray, {4.6f, 1.6f});
  Spots(*tray, "FoodPos_", {4.1f, -3.35f, 0}, 1.5f, 0.7f);
  tray->AddComponent<Bomsel::Scene8_Podnos>();
  kit::Point("TrashPoint", {0, -9, 0}, &level);
}

// The row of wanted foods at the top, narrow enough to leave the continue button its corner.
void MakeWantedStrip(engine::GameObject& level) {
  engine::GameObject* strip = kit::Place("WantedFood", {0, 4.3f, 0}, &level);
  kit::Sprite(*strip, {.color = {1, 1, 1, 0.8f}, .size = {9.2f, 1.2f}, .layer = "up1"});
  for (int n = 1; n <= 6; ++n) {
    engine::GameObject* slot = kit::Point("WantedFood_FoodPos_" + std::to_string(n),
                                          {-3.75f + 1.5f * (n - 1), 4.3f, 0}, strip);
    engine::GameObject* ok =
        kit::Point("WantedFood_OK_" + std::to_string(n), {-3.4f + 1.5f * (n - 1), 3.95f, 0}, slot);
    kit::Sprite(
        *ok, {.color = {0.2f, 0.8f, 0.2f, 1}, .size = {0.4f, 0.4f}, .order = 20, .layer = "up2"});
    ok->SetActive(false);
  }
}

void MakeMenuBook(engine::GameObject& level) {
  engine::GameObject* book = kit::Place("Food_Menu_book", {0, 0.5f, 0}, &level);
  kit::Sprite(*book, {.color = {0.95f, 0.9f, 0.75f, 1}, .size = {9, 6}});
  kit::AnimatorOf(*book, "Scene8/MenuBook");
  book->AddComponent<Bomsel::OnAnimatorEvents>();
  Spots(*book, "Food_Menu_food_", {-2.5f, 1.5f, 0}, 2.5f, 2.0f);
  book->SetActive(false);
}

// The opened tray view: above the tables and the family, below the foods it shows ("up1"),
// between the foods on the tables and the row of wanted foods.
void MakeTrayView(engine::GameObject& level) {
  engine::GameObject* view = kit::Place("FoodTable", {0, 2.1f, 0}, &level);
  kit::Sprite(*view, {.color = {0.9f, 0.9f, 0.95f, 0.95f}, .size = {11, 3.3f}, .order = 900});
  Spots(*view, "FoodPos_", {-3, 2.8f, 0}, 3, 1.6f);
  engine::GameObject* close = kit::Place("Close", {5, 3.25f, 0}, view);
  kit::Sprite(*close,
              {.color = {0.85f, 0.2f, 0.2f, 1}, .size = {0.9f, 0.9f}, .order = 10, .layer = "up1"});
  kit::TapBox(*close, {0.9f, 0.9f});
  view->AddComponent<Bomsel::Scene8_FoodTable>();
  view->SetActive(false);
}

void MakeDifficultyPanel() {
  engine::GameObject* canvas = kit::MakeCanvas("DifficultyPanel");
  engine::GameObject* shown = kit::Cover("PanelObj", *canvas, {.color = {0, 0, 0, 0.4f}});
  kit::MakeButton(
      *shown, "ButtonEasy",
      {.position = {-300, 0}, .size = {440, 260}, .color = {0.3f, 0.8f, 0.3f, 1}, .label = "Easy"});
  kit::MakeButton(*shown, "ButtonHard",
                  {.position = {300, 0},
                   .size = {440, 260},
                   .color = {0.85f, 0.35f, 0.3f, 1},
                   .label = "Hard"});
  canvas->AddComponent<Bomsel::Scene8_DifficultyPanel>();
}

}  // namespace

void BuildScene8(engine::Scene&) {
  if (!kit::CheckControllers("Scene8", {"Character", "Foto", "Scene8/MenuBook", "Scene8/Food",
                                        "Scene8/FoodHelper", "Scene8/Telega"})) {
    return;
  }
  // The level's controller is made first: the tray reads it when it wakes.
  engine::GameObject* level = kit::Place("Scene8", {0, 0, 0});
  auto* controller = level->AddComponent<Bomsel::Scene8>();
  kit::MakeCamera({.parent = level});

  engine::GameObject* wall = kit::Place("wall", {0, 1.5f, 5}, level);
  kit::Sprite(
      *wall,
      {.color = {0.85f, 0.8f, 0.65f, 1}, .size = {17.8f, 7}, .order = -20, .layer = "Background"});
  engine::GameObject* floor = kit::Place("floor", {0, -3.5f, 5}, level);
  kit::Sprite(
      *floor,
      {.color = {0.55f, 0.5f, 0.45f, 1}, .size = {17.8f, 3}, .order = -19, .layer = "Background"});

  engine::GameObject* sources = kit::Place("FoodSources", {0, -60, 0});
  int id = 0;
  for (const FoodLook& look : kFoods) {
    controller->list_FoodSource.push_back(
        MakeFood(look, id, {-7.0f + 2 * static_cast<float>(id), -60, 0}, *sources));
    ++id;
  }
  MakeTable("Table_1", -2.09f);
  MakeTable("Table_2", 16.61f);
  engine::GameObject* template_table = MakeTable("TableTemplate", 0);
  template_table->SetActive(false);
  controller->goEelementsSource = template_table;

  const Bomsel::Family family = kit::MakeFamily({.looks = kit::kWalkLooks,
                                                 .papa = {-6.5f, kFeet, 0},
                                                 .mama = {-4, kFeet, 0},
                                                 .girl = {-2.2f, kFeet, 0},
                                                 .boy = {-0.8f, kFeet, 0},
                                                 .girl_name = "Tammsi",
                                                 .order = 10,
                                                 .tap_boxes = true,
                                                 .dressed = true});
  engine::GameObject* trolley =
      kit::Place("Telega_", {-5.3f, kFeet + 0.6f, 0}, &family.papa->gameObject());
  kit::Sprite(*trolley, {.color = {0.6f, 0.6f, 0.65f, 1}, .size = {1.3f, 0.9f}, .order = 12});
  kit::AnimatorOf(*trolley, "Scene8/Telega");
  trolley->AddComponent<Bomsel::Telega>();
  level->transform().localPosition = {family.ferlo->transform().position().x, 0, 0};

  MakeTray(*level);
  MakeWantedStrip(*level);
  MakeMenuBook(*level);
  MakeTrayView(*level);
  MakeDifficultyPanel();
  // The feed ad over the level's start, and its continue button, which trades it for the banner,
  // in the top left corner: clear of the wanted foods' row, under the difficulty panel's cover.
  MakeEditionBanner({.first_scene = true, .big_banner = true});
  kit::MakePhotoOverlay();
}

}  // namespace content
