// A test fixture for the lunch tray's parts: the story fixture's engine (10 frames a second,
// test clips only, so lines without a clip are skipped) with a seeded random source and the
// packaged animators, and a small level built by hand: a controller that is switched off (so
// its script does not run unless a test starts it), eight source foods "F0" to "F7", the tray
// with its places and OK signs, the trash point and tables that put out copies.
//
//   Scene8_Podnos* tray = MakeTray();
//   Scene8_Food* food = MakeTable(3)->front();    // a copy on a table at x 3
//   tray->PlaceFood(*food);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "scenes/scene08/scene8.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "scenes/scene08/scene8_food.h"
#include "scenes/scene08/scene8_podnos.h"
#include "scenes/scene08/scene8_table.h"
#include "story/relay/animator_event_targets.h"
#include "story/toolkit/plane.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::Scene8Tests {

class Scene8Test : public StoryTests::StoryTest {
 protected:
  void SetUp() override {
    options.random_seed = 8;
    StoryTest::SetUp();
  }

  // The controller (switched off unless `running`) with eight sources, then the tray, which
  // draws its wanted foods from them.
  Scene8_Podnos* MakeTray(bool running = false) {
    engine::GameObject* level_object = engine::GameObject::Create("Scene8");
    level_ = level_object->AddComponent<Scene8>();
    level_->set_enabled(running);
    engine::GameObject* sources = engine::GameObject::Create("FoodSources");
    sources->transform().localPosition = {0, -50, 0};
    for (int i = 0; i < 8; ++i)
      level_->list_FoodSource.push_back(
          MakeSource(std::string("F").append(std::to_string(i)), *sources));
    engine::GameObject::Create("TrashPoint")->transform().localPosition = {0, -9, 0};
    for (int n = 1; n <= 6; ++n)
      engine::GameObject::Create("WantedFood_OK_" + std::to_string(n))->SetActive(false);
    engine::GameObject* tray_object = engine::GameObject::Create("Podnos");
    tray_object->transform().localPosition = {5, -3, 0};
    for (int n = 1; n <= 6; ++n) {
      engine::GameObject* place = engine::GameObject::Create("FoodPos_" + std::to_string(n));
      place->transform().SetParent(&tray_object->transform(), false);
      place->transform().localPosition = {static_cast<float>(n), 0, 0};
    }
    tray_ = tray_object->AddComponent<Scene8_Podnos>();
    level_->podnos = tray_;
    return tray_;
  }

  // A table at `x` with three sources on its spots (by default the first three wanted ones);
  // its six copies, spot by spot.
  std::vector<Scene8_Food*> MakeTable(float x, std::vector<engine::GameObject*> foods = {}) {
    if (foods.empty())
      foods = {Wanted(0), Wanted(1), Wanted(2)};
    engine::GameObject* table = engine::GameObject::Create("Table");
    table->transform().localPosition = {x, 0, 0};
    for (int n = 1; n <= 6; ++n) {
      engine::GameObject* spot = engine::GameObject::Create("food_" + std::to_string(n));
      spot->transform().SetParent(&table->transform(), false);
      spot->transform().localPosition = {static_cast<float>(n) - 3, 0, 0};
    }
    auto* spots = table->AddComponent<Scene8_Table>();
    const size_t before = level_->list_AllFoodOnScene.size();
    spots->InstantiateFood(*foods[0], *foods[1], *foods[2]);
    std::vector<Scene8_Food*> copies;
    for (size_t i = before; i < level_->list_AllFoodOnScene.size(); ++i)
      copies.push_back(level_->list_AllFoodOnScene[i].get());
    return copies;
  }

  // The source of the i-th wanted food, and one source that is not wanted.
  engine::GameObject* Wanted(int i) const {
    return tray_->list_WantedFood[i].currentWantedFood_Source.get();
  }
  engine::GameObject* Unwanted() const {
    for (const auto& source : level_->list_FoodSource) {
      if (!tray_->CheckAmIWantThisFood(*source->GetComponent<Scene8_Food>()))
        return source.get();
    }
    return nullptr;
  }

  // A family member with the family's animator, standing at `at`.
  static PlayerController* MakeMember(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<engine::Animator>()->SetController("Character");
    return go->AddComponent<PlayerController>();
  }

  static float DistanceTo(const Scene8_Food& food, const engine::Transform& to) {
    return PlaneDistance(food.transform().position(), to.position());
  }
  static bool ColliderOn(const Scene8_Food& food) {
    return food.gameObject().GetComponent<engine::BoxCollider2D>()->enabled();
  }
  static const std::string& Layer(const Scene8_Food& food) {
    return food.gameObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName;
  }

  Scene8* level_ = nullptr;
  Scene8_Podnos* tray_ = nullptr;

 private:
  static engine::GameObject* MakeSource(const std::string& name, engine::GameObject& parent) {
    engine::GameObject* food = engine::GameObject::Create(name);
    food->transform().SetParent(&parent.transform(), false);
    auto* sprite = food->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayerName = "Background";
    sprite->sortingOrder = 5;
    food->AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.9f};
    engine::GameObject* helper = engine::GameObject::Create("Helper");
    helper->transform().SetParent(&food->transform(), false);
    helper->AddComponent<engine::Animator>()->SetController("Scene8/FoodHelper");
    food->AddComponent<Scene8_Food>();
    return food;
  }
};

}  // namespace Bomsel::Scene8Tests
