// The ice-cream stand, the last level on the map. Four customers come in turn (Ferlo, Mama,
// Papa, Tamsi); for each an order of a cone, an ice cream, a syrup and a decoration is drawn,
// Tamsi tells it (a tap skips the telling), and the order is built in four steps: the wanted
// ingredient shows in the customer's wish cloud and the child taps its item on the counter. The
// cart carries the cone from station to station, the seller works the machines, and the
// customer takes the finished cone. After the fourth the family gathers and rejoices under
// fireworks, the photo is taken and "GameFullyCompleted" is stored.
//
// One class in three files: the level (scene12.cpp), the orders and machines
// (scene12_orders.cpp) and the tap and drag handling with its events and moves
// (scene12_taps.cpp).
//
//   Scene12::OnDropCorrectOnePar += engine::Callback<void(DragGame_Child*)>(this, &Hud::Praise);
//   Scene12::instance->OverrideParamsEasy(1, true, "rojok_BigVaffle", "PodstavkaTrain");
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/io/resources.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"
#include "scenes/scene12/ingredients.h"
#include "scenes/scene12/scene12_ingredient.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class DragGame_Child;
class DragGame_Parent;

class Scene12 : public engine::Component {
 public:
  using DropCorrect = void(DragGame_Child*, DragGame_Parent*);
  using DropCorrectOnePar = void(DragGame_Child*);
  using GameFinished = void();

  // The key stored once the whole story is played.
  static constexpr const char* kCompletedKey = "GameFullyCompleted";

  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrect>> OnDropCorrect{"Scene12"};
  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrectOnePar>> OnDropCorrectOnePar{
      "Scene12"};
  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrect>> OnDropWrong{"Scene12"};
  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrectOnePar>> OnDropWrongOnePar{
      "Scene12"};
  static inline engine::GameStatic<Kelvo::SafeEvent<GameFinished>> OnGameFinished{"Scene12"};
  static inline engine::GameStatic<engine::Handle<Scene12>> instance;

  // The choices of an order (scene settings), each list at least one entry.
  std::vector<Ingredient> list_rojok, list_icecream, list_syrup, list_finery;
  std::vector<engine::Handle<Scene12_Ingredient>> mas_allIngredientsOnScene;
  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<PlayerController> Racoon_papaController;
  engine::Handle<engine::GameObject> podstavkaAllIcecreams;
  engine::Handle<engine::Camera> curCamera;
  float targetCamSize = 5;
  bool isCameraMoveLerp = false;
  engine::Vector3 targetCameraMove = {0, 0, -10};
  bool isSmallGame = false;
  OrderParams currentOrder;
  engine::Handle<PlayerController> currentActivePlayer;

  // The tap and drag handling's state.
  bool game = false;
  bool gameEasy = false;
  engine::Handle<engine::Transform> hit;
  bool pressed = false;
  int partsLeft = 0;
  bool isGetByName = false;
  std::string nameChild;
  std::string nameTarget;
  float helperTimer = 0;
  engine::Handle<engine::GameObject> goDuplicate;

  std::vector<engine::Handle<engine::Animator>> mas_AnimLevers;
  engine::Handle<engine::GameObject> goCloud;
  engine::Handle<engine::Animator> animCloud;
  engine::Handle<engine::Transform> gocloud_base;
  engine::Handle<engine::Transform> CloudEntityPos;
  engine::Handle<engine::GameObject> currentCloudEntity;
  engine::RoutineHandle ieTalkOrder;
  engine::RoutineHandle iePhraseSkipWaiter;

  // The wish cloud's opening moment (the animation-event relay): shows the wanted ingredient.
  void CloudTimeToShowEntity();
  // Shows a copy of the packaged template in the wish cloud.
  void CloudSetWantedEntity(const engine::ObjectTemplate* template_object);
  void CloudHide();
  bool GroupWalkCheck() const;
  engine::Routine JoyEffect(engine::Handle<PlayerController> pc);
  engine::Routine Say(std::string phrase);
  engine::Routine IePhraseSkipWaiter();
  engine::Routine Process();
  engine::Routine Game(engine::Handle<PlayerController> customer);
  engine::Routine IeTalkOrder();

  // Orders and machines.
  OrderParams GenerateOrder();
  void StoreCurrentRojok(engine::GameObject* goRojok);
  void Lever(IngredientType icecreamType);
  engine::Routine IcecreamEffect(IngredientType type);

  // Taps and drags.
  void OverrideParamsEasy(int partsLeft, bool isGetByName, std::string nameChild,
                          std::string nameTarget);
  void OverrideParams(int partsLeft, bool isGetByName, std::string nameChild);
  void TurnOffOtherItems();
  engine::Routine MoveToCorrectPlace(engine::Handle<engine::Transform> from,
                                     engine::Handle<engine::Transform> to);
  engine::Routine MoveBack(engine::Handle<engine::Transform> objectToMove,
                           engine::Handle<DragGame_Child> objWithParams, bool needDestroy);
  engine::Routine SetLayer(engine::Handle<DragGame_Child> child);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The camera size of the order steps: 5.5 on screens 1.5 times as wide as high, else 5.
  float StepSize() const;
  // Sends the cart (its move replacing the one running) to the active object of that name.
  void MoveCart(engine::Transform* place);
  bool CartMoving() const;
  // Tamsi's line to its end, and the other routines' waits on walks.
  engine::Routine TamsiSays(std::string key);
  // `point` is a literal: the routine keeps it past the caller's statement.
  engine::Routine WalkTo(engine::Handle<PlayerController> who, const char* point);
  engine::Routine Step(IngredientType type, IngredientBaseType kind, std::string target);
  void MoveCloudTo(std::string_view point);

  void EasyTaps();
  void Drags();
  void GameFinishedMet();
  void OnDropCorrectMet(DragGame_Child* element, DragGame_Parent* parent);
  void OnDropWrongMet(DragGame_Child* element, DragGame_Parent* parent);
  void Scene12_OnDropCorrectOnePar(DragGame_Child* element);
  void Scene12_OnDropWrongOnePar(DragGame_Child* element);

  engine::Handle<DragGame_Child> cart_;
};

}  // namespace Bomsel
