// The lunch-tray level: the family walks without end along buffet tables; the child learns six
// wanted foods from the menu book and taps foods on the passing tables to put them on the tray,
// while now and then Ferlo fetches a food by himself. When the six lie on the tray the family
// rejoices and the level's photo opens the next level.
//
// Before the game a difficulty panel decides what Ferlo brings: the easy choice, granted once
// the edition's rewarded video has been watched to its end, makes him bring wanted foods; the
// hard one, at once, foods that are not wanted, which the child must take off the tray again.
//
// The controller owns the level's script, the endless supply of tables (a new one while the last
// stands less than 10 units ahead of the girl, the oldest destroyed once more than 30 behind her,
// one of each a second at most), Ferlo's fetching, the voice hints (7 s after the last tap), the
// taps, and its own object's following of Ferlo (the camera and the tray travel with it).
// Ferlo's fetch never waits for ever: a round in which no food qualifies, or whose food is gone
// or no longer on its table when he reaches it, is skipped and the next is tried.
//
//   Scene8* level = level_object->AddComponent<Scene8>();
//   level->list_FoodSource = {apple, soup, ...};   // at least seven
//   level->goEelementsSource = table_template;
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene8_Food;
class Scene8_FoodTable;
class Scene8_Podnos;

enum class Scene8_GameState { none = 0, inGame = 1, onPodnos = 2 };

class Scene8 : public engine::Component {
 public:
  static constexpr float kWalkSpeed = 2.5f;
  static constexpr double kHintPeriod = 7;

  Scene8_GameState currentGameState = Scene8_GameState::none;
  static inline engine::GameStatic<engine::Handle<Scene8>> instance;
  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<Scene8_Podnos> podnos;
  engine::Handle<Scene8_FoodTable> foodTable;
  std::vector<engine::Handle<engine::GameObject>> list_FoodSource;
  std::vector<engine::Handle<Scene8_Food>> list_RandomFoodSource;
  std::vector<engine::Handle<engine::GameObject>> list_Tables;
  std::vector<engine::Handle<Scene8_Food>> list_AllFoodOnScene;
  engine::Handle<engine::GameObject> goEelementsSource;
  float lastXpos = 16.61f;
  float distanceX = 18.7f;
  int iteratorCounter = 1;
  engine::Handle<engine::Animator> Telega;
  bool game = false;
  engine::Handle<engine::Transform> hit;
  bool isGameEnded = false;
  bool isGetterGetWanted = true;
  engine::RoutineHandle ieHelper;
  bool isChoiceDone = false;
  engine::RoutineHandle ieDifficultyPhrase;

  // The menu book has closed (the relay's call, with the book): the game begins.
  void MenuCloseEvent(engine::GameObject& go);
  // A table has put out a copy.
  void FoodOnSceneAdd(Scene8_Food& food);
  // The difficulty is chosen: Ferlo brings wanted foods when easy.
  void ChoiceDone(bool isEasy);
  // The next voice hint comes a full period from now.
  virtual void ReloadHelper();

  // The next index of the random food cycle: 2, 3, ..., count - 1, 0, 1, ...
  int IteratorNum();
  // A new table `distanceX` right of the last, with the next three foods of the cycle.
  void InstantiateTable();
  // The place of a next table: the last table's x moves on by `distanceX`; no table is made.
  engine::Vector3 TablePos();
  void All_Walk();
  void All_Stop();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine Process();
  engine::Routine IeDifficultySelect();
  engine::Routine IeDifficultyPhrase();
  engine::Routine UpdateTableChecker();
  engine::Routine Helper();
  engine::Routine Getter(engine::Handle<PlayerController> ferlo);
  // The three next foods of the cycle onto `table`, which joins the list.
  void FillTable(engine::GameObject& table);
  // The food Ferlo goes for: on its table, wanted as the choice says, ahead of him, nearest.
  Scene8_Food* FetchTarget(const PlayerController& ferlo) const;
  void SayOneOf(std::vector<std::string> keys);
  // Dresses a member in the saved outfit, hands or not; one without a wearer stays as it is.
  static void Redress(PlayerController* member, bool hands);
  void OnTap(engine::Transform& tapped);

  void Scene8_DifficultyPanel_OnDifficultySelect(bool isEasy);
  void OnVideoWatched() { ChoiceDone(true); }
  void Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood();
  void Scene8_Podnos_OnPodnosFoodPlaced_WrongFood();
  void Scene8_Podnos_OnPodnosTaskCompleted();
  void PodnosFull();
};

}  // namespace Bomsel
