#include "content/scene8_layout.h"

#include <string>
#include <vector>

#include "content/car_ride_parts.h"
#include "content/story_scene_parts.h"
#include "engine/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/sprite_renderer.h"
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

using car_ride::Place;
using car_ride::Sprite;

constexpr float kFoodSize = 0.9f;

void Box(engine::GameObject& object, engine::Vector2 size) {
  object.AddComponent<engine::BoxCollider2D>()->size = size;
}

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
  engine::GameObject* food = Place(look.name, at, &parent);
  Sprite(*food, look.color, {kFoodSize, kFoodSize}, 5, "Background");
  Box(*food, {kFoodSize, kFoodSize});
  food->AddComponent<engine::Animator>()->SetController("Scene8/Food");
  food->GetComponent<engine::Animator>()->set_enabled(false);
  engine::GameObject* helper = Place("Helper", at, food);
  Sprite(*helper, {1, 1, 0.6f, 0.3f}, {1.2f, 1.2f}, 4, "Background");
  helper->AddComponent<engine::Animator>()->SetController("Scene8/FoodHelper");
  food->AddComponent<Bomsel::Scene8_Food>()->foodId = id;
  return food;
}

// A buffet table at `x`: its counter and its six spots "food_1" to "food_6".
engine::GameObject* MakeTable(std::string name, float x) {
  engine::GameObject* table = Place(std::move(name), {x, 0, 0});
  engine::GameObject* counter = Place("counter", {x, -2.15f, 0}, table);
  Sprite(*counter, {0.75f, 0.55f, 0.35f, 1}, {8, 1.4f}, 2, "Background");
  for (int n = 1; n <= 6; ++n)
    Place("food_" + std::to_string(n), {x - 3.25f + 1.3f * (n - 1), -1.0f, 0}, table);
  table->AddComponent<Bomsel::Scene8_Table>();
  return table;
}

// Six spots of a grid of two rows of three, named `prefix` and the number.
void Spots(engine::GameObject& parent, const std::string& prefix, engine::Vector3 first, float dx,
           float dy) {
  for (int n = 1; n <= 6; ++n) {
    const int column = (n - 1) % 3;
    const int row = (n - 1) / 3;
    Place(prefix + std::to_string(n), {first.x + dx * column, first.y - dy * row, 0}, &parent);
  }
}

void MakeTray(engine::GameObject& level) {
  engine::GameObject* tray = Place("Podnos", {5.6f, -3.7f, 0}, &level);
  Sprite(*tray, {0.85f, 0.85f, 0.9f, 1}, {4.6f, 1.6f}, 500);
  Box(*tray, {4.6f, 1.6f});
  Spots(*tray, "FoodPos_", {4.1f, -3.35f, 0}, 1.5f, 0.7f);
  tray->AddComponent<Bomsel::Scene8_Podnos>();
  Place("TrashPoint", {0, -9, 0}, &level);
}

void MakeWantedStrip(engine::GameObject& level) {
  engine::GameObject* strip = Place("WantedFood", {0, 4.3f, 0}, &level);
  Sprite(*strip, {1, 1, 1, 0.8f}, {10, 1.2f}, 0, "up1");
  for (int n = 1; n <= 6; ++n) {
    engine::GameObject* slot =
        Place("WantedFood_FoodPos_" + std::to_string(n), {-3.75f + 1.5f * (n - 1), 4.3f, 0}, strip);
    engine::GameObject* ok =
        Place("WantedFood_OK_" + std::to_string(n), {-3.4f + 1.5f * (n - 1), 3.95f, 0}, slot);
    Sprite(*ok, {0.2f, 0.8f, 0.2f, 1}, {0.4f, 0.4f}, 20, "up2");
    ok->SetActive(false);
  }
}

void MakeMenuBook(engine::GameObject& level) {
  engine::GameObject* book = Place("Food_Menu_book", {0, 0.5f, 0}, &level);
  Sprite(*book, {0.95f, 0.9f, 0.75f, 1}, {9, 6}, 0);
  book->AddComponent<engine::Animator>()->SetController("Scene8/MenuBook");
  book->AddComponent<Bomsel::OnAnimatorEvents>();
  Spots(*book, "Food_Menu_food_", {-2.5f, 1.5f, 0}, 2.5f, 2.0f);
  book->SetActive(false);
}

// The opened tray view: above the tables and the family, below the foods it shows ("up1").
void MakeTrayView(engine::GameObject& level) {
  engine::GameObject* view = Place("FoodTable", {0, 2, 0}, &level);
  Sprite(*view, {0.9f, 0.9f, 0.95f, 0.95f}, {11, 3.6f}, 900);
  Spots(*view, "FoodPos_", {-3, 2.8f, 0}, 3, 1.6f);
  engine::GameObject* close = Place("Close", {5, 3.4f, 0}, view);
  Sprite(*close, {0.85f, 0.2f, 0.2f, 1}, {0.9f, 0.9f}, 10, "up1");
  Box(*close, {0.9f, 0.9f});
  view->AddComponent<Bomsel::Scene8_FoodTable>();
  view->SetActive(false);
}

void MakeDifficultyPanel() {
  engine::GameObject* canvas = car_ride::MakeCanvas("DifficultyPanel");
  engine::GameObject* shown = engine::GameObject::Create("PanelObj", engine::TransformKind::Rect);
  shown->transform().SetParent(&canvas->transform(), false);
  engine::RectTransform& rect = *shown->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  shown->AddComponent<engine::Image>()->color = {0, 0, 0, 0.4f};
  car_ride::MakeButton(*shown, "ButtonEasy", {0.5f, 0.5f}, {-300, 0}, {440, 260},
                       {0.3f, 0.8f, 0.3f, 1}, "Easy");
  car_ride::MakeButton(*shown, "ButtonHard", {0.5f, 0.5f}, {300, 0}, {440, 260},
                       {0.85f, 0.35f, 0.3f, 1}, "Hard");
  canvas->AddComponent<Bomsel::Scene8_DifficultyPanel>();
}

}  // namespace

void BuildScene8(engine::Scene&) {
  if (!story::CheckControllers("Scene8", {"Character", "Foto", "Scene8/MenuBook", "Scene8/Food",
                                          "Scene8/FoodHelper", "Scene8/Telega"})) {
    return;
  }
  // The level's controller is made first: the tray reads it when it wakes.
  engine::GameObject* level = Place("Scene8", {0, 0, 0});
  auto* controller = level->AddComponent<Bomsel::Scene8>();
  car_ride::MakeCamera()->transform().SetParent(&level->transform());

  engine::GameObject* wall = Place("wall", {0, 1.5f, 5}, level);
  Sprite(*wall, {0.85f, 0.8f, 0.65f, 1}, {17.8f, 7}, -20, "Background");
  engine::GameObject* floor = Place("floor", {0, -3.5f, 5}, level);
  Sprite(*floor, {0.55f, 0.5f, 0.45f, 1}, {17.8f, 3}, -19, "Background");

  engine::GameObject* sources = Place("FoodSources", {0, -60, 0});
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

  const story::Family family = story::MakeFamily({.girl = "Tammsi",
                                                  .papa_x = -6.5f,
                                                  .mama_x = -4,
                                                  .girl_x = -2.2f,
                                                  .boy_x = -0.8f,
                                                  .ground_y = -4.4f,
                                                  .dressed = true});
  engine::GameObject* trolley = Place("Telega_", {-5.3f, -3.8f, 0}, &family.papa->gameObject());
  Sprite(*trolley, {0.6f, 0.6f, 0.65f, 1}, {1.3f, 0.9f}, 12);
  trolley->AddComponent<engine::Animator>()->SetController("Scene8/Telega");
  trolley->AddComponent<Bomsel::Telega>();
  level->transform().localPosition = {family.boy->transform().position().x, 0, 0};

  MakeTray(*level);
  MakeWantedStrip(*level);
  MakeMenuBook(*level);
  MakeTrayView(*level);
  MakeDifficultyPanel();
  story::MakeFotoOverlay();
}

}  // namespace content
