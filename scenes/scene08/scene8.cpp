// The lunch-tray controller's set-up, its events, taps and following. Its step routines (the
// script, the choice, the tables, the hints and Ferlo's fetching) are in scene8_routines.cpp.
#include "scenes/scene08/scene8.h"

#include <algorithm>

#include "engine/callback.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/clone.h"
#include "engine/objects/lookup.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "scenes/scene08/scene8_food.h"
#include "scenes/scene08/scene8_food_table.h"
#include "scenes/scene08/scene8_podnos.h"
#include "scenes/scene08/scene8_table.h"
#include "story/characters/family.h"
#include "story/dressup/entity_player.h"
#include "story/relay/animator_event_targets.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene8::Awake() {
  instance = this;
  // In this level the girl's object bears the name "Tammsi".
  family = Family::Find(gameObject(), "Tammsi");
  podnos = engine::FindObjectOfType<Scene8_Podnos>();
  foodTable = Helpers::Find<Scene8_FoodTable>("FoodTable");
  Telega = Helpers::Find<engine::Animator>("Telega_");
  // The trolley's animation stays off until All_Walk starts it together with the family.
  if (Telega)
    Telega->set_enabled(false);
  AnimatorEventTargets::scene8MenuClosed = {this, &Scene8::MenuCloseEvent};
}

// The events are static and can outlive this level, so each handler added here has its counterpart
// in OnDisable. A new handler must go into both, with the same object and method.
void Scene8::OnEnable() {
  Scene8_DifficultyPanel::OnDifficultySelect +=
      engine::Callback<void(bool)>(this, &Scene8::Scene8_DifficultyPanel_OnDifficultySelect);
  Scene8_Podnos::OnPodnosFoodPlaced_CorrectFood +=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood);
  Scene8_Podnos::OnPodnosFoodPlaced_WrongFood +=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_WrongFood);
  Scene8_Podnos::OnPodnosTaskCompleted +=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosTaskCompleted);
  Scene8_Podnos::OnPodnosFull += engine::Callback<void()>(this, &Scene8::PodnosFull);
}

void Scene8::OnDisable() {
  Scene8_DifficultyPanel::OnDifficultySelect -=
      engine::Callback<void(bool)>(this, &Scene8::Scene8_DifficultyPanel_OnDifficultySelect);
  Scene8_Podnos::OnPodnosFoodPlaced_CorrectFood -=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood);
  Scene8_Podnos::OnPodnosFoodPlaced_WrongFood -=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosFoodPlaced_WrongFood);
  Scene8_Podnos::OnPodnosTaskCompleted -=
      engine::Callback<void()>(this, &Scene8::Scene8_Podnos_OnPodnosTaskCompleted);
  Scene8_Podnos::OnPodnosFull -= engine::Callback<void()>(this, &Scene8::PodnosFull);
}

void Scene8::Start() {
  StartCoroutine(Process());
  // The tables take their foods from the sources in a random order.
  const std::vector<int> order = StaticParams::GenerateRandomMas(int(list_FoodSource.size()));
  // An empty source is skipped, so the random list can be shorter than list_FoodSource. It must be
  // filled before the tables below, because FillTable puts out nothing while it is empty.
  for (int index : order) {
    if (const engine::GameObject* source = list_FoodSource[index].get())
      list_RandomFoodSource.push_back(source->GetComponent<Scene8_Food>());
  }
  // The tables already standing in the scene get their foods here and join list_Tables; later ones
  // come through InstantiateTable.
  for (Scene8_Table* table : engine::FindObjectsOfType<Scene8_Table>())
    FillTable(table->gameObject());
  for (PlayerController* member :
       {family.tamsi.get(), family.ferlo.get(), family.mama.get(), family.papa.get()}) {
    if (member)
      member->walkSpeed = kWalkSpeed;
  }
  if (family.papa && family.papa->animPlayer)
    family.papa->animPlayer->SetBool("Push", true);
  if (family.tamsi)
    family.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  if (family.ferlo)
    family.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  StartCoroutine(UpdateTableChecker());
  // Within one sorting layer the higher order is drawn in front: the girl over Ferlo, Ferlo over
  // Papa and Papa over Mama.
  StaticParams::SetOrderInLayer("Bomsel_papa", 40);
  StaticParams::SetOrderInLayer("Bomsel_mama", 20);
  StaticParams::SetOrderInLayer("Tammsi", 80);
  StaticParams::SetOrderInLayer("Ferlo", 60);
  StaticParams::SetLayer("Food_Menu_book", "up2");
  // The outfit of the dressing room; Papa's hands stay bare, they hold the trolley.
  Redress(family.papa.get(), /*hands=*/false);
  for (PlayerController* member : {family.tamsi.get(), family.mama.get(), family.ferlo.get()}) {
    Redress(member, /*hands=*/true);
  }
  StartCoroutine(Getter(family.ferlo));
}

void Scene8::Redress(PlayerController* member, bool hands) {
  // A null member is accepted, so callers can pass the family handles without checking them.
  if (auto* wearer = member ? member->gameObject().GetComponent<EntityPlayer>() : nullptr)
    wearer->LoadPlayerEntity(true, true, hands, true);
}

int Scene8::IteratorNum() {
  // The size is cast to int before 1 is taken off, so an empty list gives -1 and the index 0
  // instead of a huge unsigned number. With seven foods and the counter at 1, the first three
  // tables get 2, 3, 4, then 5, 6, 0, then 1, 2, 3.
  if (iteratorCounter + 1 <= static_cast<int>(list_RandomFoodSource.size()) - 1) {
    ++iteratorCounter;
  } else {
    iteratorCounter = 0;
  }
  return iteratorCounter;
}

void Scene8::FillTable(engine::GameObject& table) {
  // The table joins the list before the checks, so one that gets no food is still listed.
  list_Tables.push_back(&table);
  auto* spots = table.GetComponent<Scene8_Table>();
  if (!spots || list_RandomFoodSource.empty())
    return;
  const Scene8_Food* foods[3] = {};
  for (const Scene8_Food*& food : foods)
    food = list_RandomFoodSource[IteratorNum()].get();
  // All three foods or none: if one is gone the table stays empty, but the cycle has still moved
  // on by three.
  if (foods[0] && foods[1] && foods[2])
    spots->InstantiateFood(foods[0]->gameObject(), foods[1]->gameObject(), foods[2]->gameObject());
}

void Scene8::InstantiateTable() {
  // Shares lastXpos with TablePos, so a call to either takes the next place: 16.61 + 18.7 = 35.31,
  // then 54.01. The place is used up even when there is no template.
  lastXpos += distanceX;
  if (!goEelementsSource)
    return;
  // The template waits inactive in the scene, so that it is no table of its own.
  engine::GameObject* table = engine::Instantiate(*goEelementsSource, {lastXpos, 0, 0});
  table->SetActive(true);
  FillTable(*table);
}

engine::Vector3 Scene8::TablePos() {
  lastXpos += distanceX;
  return {lastXpos, 0, 0};
}

void Scene8::FoodOnSceneAdd(Scene8_Food& food) {
  list_AllFoodOnScene.push_back(&food);
  // Without a tray no food counts as wanted. The food's own hint loop reads this flag and ends at
  // the first tick that finds it false.
  food.isThisWantedFood = podnos && podnos->CheckAmIWantThisFood(food);
}

void Scene8::MenuCloseEvent(engine::GameObject& go) {
  // Update and LateUpdate both test this flag, so before it is set taps are ignored and the
  // level's object does not follow Ferlo.
  game = true;
  currentGameState = Scene8_GameState::inGame;
  All_Walk();
  go.SetActive(false);
}

// Reached directly for the hard choice and through OnVideoWatched for the easy one. A later report
// overwrites isGetterGetWanted, so the last choice counts. The phrase routine is stopped before
// the sounds, so that it cannot start another one after the silence.
void Scene8::ChoiceDone(bool isEasy) {
  isGetterGetWanted = isEasy;
  isChoiceDone = true;
  StopCoroutine(ieDifficultyPhrase);
  SoundEffectsController::StopAll();
}

void Scene8::ReloadHelper() {
  engine::Log::Info("RunHelper()");
  // The running hint routine is stopped first; otherwise each tap would add one more, and hints
  // would overlap.
  StopCoroutine(ieHelper);
  ieHelper = StartCoroutine(Helper());
}

void Scene8::All_Walk() {
  for (PlayerController* member :
       {family.tamsi.get(), family.ferlo.get(), family.mama.get(), family.papa.get()}) {
    if (member)
      member->Walk(10000.0f);
  }
  if (Telega)
    Telega->set_enabled(true);
}

void Scene8::All_Stop() {
  for (PlayerController* member :
       {family.tamsi.get(), family.ferlo.get(), family.mama.get(), family.papa.get()}) {
    if (member)
      member->WalkStop(WalkDirection::none);
  }
  if (Telega)
    Telega->set_enabled(false);
}

void Scene8::Update() {
  // Only the frame in which the button goes down counts, so holding it does not repeat the tap.
  if (!game || !engine::Input::Current().GetMouseButtonDown(0))
    return;
  engine::Transform* tapped = StaticParams::InputMethod();
  // Also stored when nothing was tapped, so hit never keeps the target of an earlier tap.
  hit = tapped;
  if (tapped)
    OnTap(*tapped);
}

// Tries food, then the tray, then an object named "Close", and takes the first that matches. Each
// of them restarts the hint period; a tap on anything else leaves it running.
void Scene8::OnTap(engine::Transform& tapped) {
  if (auto* food = tapped.gameObject().GetComponent<Scene8_Food>()) {
    ReloadHelper();
    if (!podnos)
      return;
    // The food's state and the game's state must fit together: a free food is placed only during
    // the walk, and one in state onTablica is removed only while the tray view is open. Other
    // pairs change nothing but the hint.
    if (food->currentState == FoodState::none && currentGameState == Scene8_GameState::inGame) {
      podnos->PlaceFood(*food);
    } else if (food->currentState == FoodState::onTablica &&
               currentGameState == Scene8_GameState::onPodnos) {
      podnos->RemoveFood(*food);
    }
  } else if (tapped.gameObject().GetComponent<Scene8_Podnos>()) {
    ReloadHelper();
    if (foodTable) {
      foodTable->gameObject().SetActive(true);
      foodTable->OpenTable();
    }
    // From here until "Close" sets inGame again, taps on food can only take it off.
    currentGameState = Scene8_GameState::onPodnos;
    All_Stop();
  } else if (tapped.name() == "Close") {
    ReloadHelper();
    if (foodTable)
      foodTable->CloseTable();
    currentGameState = Scene8_GameState::inGame;
    All_Walk();
  }
}

void Scene8::LateUpdate() {
  if (!game || !family.ferlo)
    return;
  const engine::Vector3 at = transform().position();
  // Closes a share of the gap in each frame: at 0.02 s that is 4%, so a gap of 5 shrinks to 4.8.
  // Behind a target moving at 2.5 units a second the object settles about 1.25 units back. Only x
  // follows; y and z stay.
  const float factor = 2 * static_cast<float>(engine::Time::deltaTime());
  transform().set_position(
      engine::Lerp(at, {family.ferlo->transform().position().x, at.y, at.z}, factor));
}

void Scene8::SayOneOf(std::vector<std::string> keys) {
  StartCoroutine(StaticParams::Say(family.tamsi, std::move(keys), false));
}

void Scene8::Scene8_DifficultyPanel_OnDifficultySelect(bool isEasy) {
  if (!isEasy) {
    ChoiceDone(false);
    return;
  }
  // ChoiceDone(true) is left to the callback, so isChoiceDone stays false and the phrase routine
  // is not stopped while the video plays.
  if (const auto& edition = Kelvo::ADS::AdsServices::edition)
    edition->PlayVideo(engine::Callback<void()>(this, &Scene8::OnVideoWatched), "OnVideoWatched");
}

void Scene8::Scene8_Podnos_OnPodnosFoodPlaced_CorrectFood() {
  SayOneOf({"kd-15", "kd-19", "kd-21", "kd-41", "kd-42", "kd-43"});
}

void Scene8::Scene8_Podnos_OnPodnosFoodPlaced_WrongFood() {
  SayOneOf({"kd-17", "kd-18", "kd-38", "kd-39", "kd-40"});
}

void Scene8::Scene8_Podnos_OnPodnosTaskCompleted() {
  engine::Log::Info("END");
  // Cleared first, so that taps and the following of Ferlo end with the task; isGameEnded is set
  // last, when the family has already been told to stop.
  game = false;
  currentGameState = Scene8_GameState::none;
  All_Stop();
  isGameEnded = true;
}

void Scene8::PodnosFull() {
  // A full tray has no effect of its own here; the level ends through OnPodnosTaskCompleted.
  engine::Log::Info("PodnosFull");
}

}  // namespace Bomsel
