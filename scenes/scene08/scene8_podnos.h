// The lunch tray: it draws the six wanted foods when it is made, shows them in the menu book and
// then on the wanted strip, takes foods onto its six places and judges each against the wanted
// list, marks collected kinds with their OK signs, bounces what it cannot take, gives foods back
// to their tables, and moves its foods to and from the opened tray view. Its four static events
// tell the level controller what happened.
//
// A food and a wanted food are the same kind when the food's object name equals the wanted
// source's name. Placing judges the food: a wanted kind not yet collected is praised, a kind
// already collected bounces back to its table with no event, a food of no wanted kind is a
// wrong food that takes a place all the same; with no free place the tray is full and the food
// bounces. Every movement of a food is one step routine on the tray, and a newer one stops the
// older first.
//
//   Scene8_Podnos::OnPodnosTaskCompleted += engine::Callback<void()>(this, &Scene8::OnDone);
//   Scene8_Podnos::instance->PlaceFood(*tapped_food);
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"
#include "scenes/scene08/scene8_food.h"
#include "scenes/scene08/scene8_food_table.h"

namespace Bomsel {

// One place of the tray.
struct PodnosFoodPlace {
  // The sorting order of a food on this place: 1 for places 1 to 3, 2 for 4 to 6.
  int orderInLayer = 1;
  engine::Handle<engine::Transform> positionOnPodnos;
  // Free when empty or when its food is gone.
  engine::Handle<Scene8_Food> currentFood;
  bool isBusy = false;
  // A movement routine made with the place and never started: each food's own routine moves it.
  engine::Routine mover;
};

class Scene8_Podnos : public engine::Component {
 public:
  using Podnos = void();

  struct WantedFoodParams {
    engine::Handle<engine::GameObject> currentWantedFood_Source;
    // The copy shown in the menu book, then on the wanted strip.
    engine::Handle<Scene8_Food> currentWantedFood_OnSceneObj;
    bool isCollected = false;
    engine::Handle<engine::GameObject> goOK;
    engine::Handle<engine::Transform> transPosTOP;
    engine::Handle<engine::Transform> transPosMenu;
  };

  static constexpr int kPlaces = 6;
  static constexpr int kWanted = 6;

  static inline engine::GameStatic<Kelvo::SafeEvent<Podnos>> OnPodnosFull{"Scene8_Podnos"};
  static inline engine::GameStatic<Kelvo::SafeEvent<Podnos>> OnPodnosTaskCompleted{"Scene8_Podnos"};
  static inline engine::GameStatic<Kelvo::SafeEvent<Podnos>> OnPodnosFoodPlaced_CorrectFood{
      "Scene8_Podnos"};
  static inline engine::GameStatic<Kelvo::SafeEvent<Podnos>> OnPodnosFoodPlaced_WrongFood{
      "Scene8_Podnos"};
  static inline engine::GameStatic<engine::Handle<Scene8_Podnos>> instance;

  std::vector<PodnosFoodPlace> list_PodnosFoodPlace;
  engine::Handle<engine::Transform> trashPoint;
  std::vector<WantedFoodParams> list_WantedFood;
  engine::Handle<engine::Animator> anim_Food_Menu;

  // The menu book has opened: its wanted foods appear one by one, then fly to the strip.
  void ShowWantedFoodInMenu();
  // Takes a tapped or fetched food onto the tray, or bounces it.
  void PlaceFood(Scene8_Food& food);
  // Gives a food on the tray back to its table spot (to the trash point when the table is
  // gone); a food the tray does not hold is left alone.
  void RemoveFood(Scene8_Food& food);
  // Moves the tray's foods to the opened view's spots, where they can be tapped.
  void OpenTable(const std::vector<FoodTablePlace>& places);
  // Moves them back onto the tray.
  void ReturnFromTable();
  // Whether some wanted food, collected or not, is of the food's kind.
  bool CheckAmIWantThisFood(const Scene8_Food& food) const;
  // Judges a food being placed (see above); true when it takes a place.
  bool CheckAmIWantThisFoodAndSetStatus(const Scene8_Food& food);
  // Raises OnPodnosTaskCompleted when every wanted food is collected.
  void CheckIsTaskCompleted();
  // Every wanted food of the food's kind loses its OK sign and its collected mark.
  void RemoveGottenFood(const Scene8_Food& food);
  // Sets the order of every sprite under `root`, inactive ones included.
  static void SetOrderInLayer(engine::Transform* root, int order);
  // Does nothing: every movement is stopped by the one that replaces it.
  void StopAllMovers() {}

  // The glide onto a place or spot, and the bounce off the tray back home.
  engine::Routine IEPlaceFood(engine::Handle<Scene8_Food> food,
                              engine::Handle<engine::Transform> to, std::string finalLayer);
  engine::Routine OnFull(engine::Handle<Scene8_Food> food, engine::Handle<engine::Transform> to);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine IEShowWantedFoodInMenu();
  engine::Routine IEShotWantedFoodTop();
  void DrawWantedFoods();
  // Stops the food's movement under way and starts `mover` in its place.
  void Move(Scene8_Food& food, engine::Routine mover);
  // The food's table spot while it exists, else the trash point.
  engine::Transform* HomeOf(const Scene8_Food& food) const;
  void Bounce(Scene8_Food& food);
};

}  // namespace Bomsel
