/*
 * Keeps the foods on the tray in step with a wanted list drawn once at Awake. The menu book's
 * event starts a chain of routines that fills the book and then sends the copies to the strip.
 * Tapped or fetched foods enter through PlaceFood and leave through RemoveFood, which update the
 * place, the collected mark and the food's state together. A tray food's motion goes through Move,
 * so one routine at a time steers it, while its state is set apart from the glide and may name the
 * destination before the food arrives.
 */
#include "scenes/scene08/scene8_podnos.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/clone.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "scenes/scene08/scene8.h"
#include "story/relay/animator_event_targets.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr float kGlideFactor = 5;
constexpr float kBounceFactor = 7;

float FrameTime() {
  return static_cast<float>(engine::Time::deltaTime());
}

// One step of an easing towards `to` in the plane.
void EaseToward(engine::Transform& moved, const engine::Transform& to, float factor) {
  // Each step covers a share of what is left, so the goal is approached but not hit exactly;
  // callers need a distance threshold to end their loops.
  PlaceInPlane(moved, engine::Lerp(moved.position(), to.position(), factor));
}

void SetColliderEnabled(Scene8_Food& food, bool enabled) {
  if (auto* box = food.gameObject().GetComponent<engine::BoxCollider2D>())
    box->set_enabled(enabled);
}

engine::Routine IdleMover() {
  co_return;
}

engine::Transform* FindTransform(const std::string& name) {
  engine::GameObject* found = Helpers::Find(name);
  return found ? &found->transform() : nullptr;
}

}  // namespace

// The wanted list is drawn here, before the book's animation event is hooked up, so that the event
// finds the list filled.
void Scene8_Podnos::Awake() {
  instance = this;
  trashPoint = FindTransform("TrashPoint");
  for (int n = 1; n <= kPlaces; ++n) {
    PodnosFoodPlace place;
    place.orderInLayer = n <= 3 ? 1 : 2;
    place.positionOnPodnos = transform().Find("FoodPos_" + std::to_string(n));
    place.mover = IdleMover();
    list_PodnosFoodPlace.push_back(place);
  }
  anim_Food_Menu = Helpers::Find<engine::Animator>("Food_Menu_book");
  DrawWantedFoods();
  AnimatorEventTargets::scene8PodnosMenuEnded = {this, &Scene8_Podnos::ShowWantedFoodInMenu};
}

void Scene8_Podnos::DrawWantedFoods() {
  // The controller must have set its instance before this runs, because the sources are read once
  // and not asked for again.
  const Scene8* level = Scene8::instance.get();
  if (!level) {
    engine::Log::Error("Scene8_Podnos: no lunch-tray controller was made before the tray");
    return;
  }
  const auto& sources = level->list_FoodSource;
  // The last source is never drawn, so a level needs one more source than it wants.
  const int count = static_cast<int>(sources.size()) - 1;
  if (count < kWanted) {
    engine::Log::Error("Scene8_Podnos: " + std::to_string(sources.size()) +
                       " source foods are too few for six wanted foods and one more");
  }
  // The numbers serve as indexes into the sources. With nine sources count is 8, and the first six
  // entries of order become the wanted foods. An empty source list gives -1, which max raises to
  // 0; the loop then draws nothing.
  const std::vector<int> order = StaticParams::GenerateRandomMas(std::max(count, 0));
  for (int n = 1; n <= std::min<int>(kWanted, static_cast<int>(order.size())); ++n) {
    WantedFoodParams wanted;
    wanted.currentWantedFood_Source = sources[order[n - 1]];
    wanted.transPosMenu = FindTransform("Food_Menu_food_" + std::to_string(n));
    wanted.transPosTOP = FindTransform("WantedFood_FoodPos_" + std::to_string(n));
    wanted.goOK = Helpers::Find("WantedFood_OK_" + std::to_string(n));
    list_WantedFood.push_back(wanted);
  }
}

void Scene8_Podnos::Update() {
  // A developer's key, as the other keyboard keys of the story.
  if (engine::Application::isDebugBuild() &&
      engine::Input::Current().GetKeyDown(engine::KeyCode::A))
    engine::Log::Info("Message");
}

void Scene8_Podnos::ShowWantedFoodInMenu() {
  StartCoroutine(IEShowWantedFoodInMenu());
}

// Six foods appear 0.2 s apart, and after one more second the flight to the strip begins, about
// 2.2 s in all. An entry without a source is skipped without sound or pause.
engine::Routine Scene8_Podnos::IEShowWantedFoodInMenu() {
  for (WantedFoodParams& wanted : list_WantedFood) {
    if (!wanted.currentWantedFood_Source)
      continue;
    engine::GameObject* copy = engine::Instantiate(*wanted.currentWantedFood_Source);
    if (wanted.transPosMenu)
      copy->transform().set_position(wanted.transPosMenu->position());
    copy->set_name(wanted.currentWantedFood_Source->name());
    auto* food = copy->GetComponent<Scene8_Food>();
    wanted.currentWantedFood_OnSceneObj = food;
    if (auto* animator = copy->GetComponent<engine::Animator>())
      animator->set_enabled(true);
    if (food) {
      // A display copy must not react to taps, so its collider stays off.
      SetColliderEnabled(*food, false);
      food->currentState = FoodState::onHeader;
    }
    StaticParams::SetLayer(&copy->transform(), "up2");
    StaticParams::SetOrderInLayer(&copy->transform(), 1);
    SFX::Play("Кнопка нажималка", 1);
    co_yield engine::WaitForSeconds(0.2);
  }
  co_yield engine::WaitForSeconds(1);
  StartCoroutine(IEShotWantedFoodTop());
}

engine::Routine Scene8_Podnos::IEShotWantedFoodTop() {
  for (const WantedFoodParams& wanted : list_WantedFood) {
    if (Scene8_Food* copy = wanted.currentWantedFood_OnSceneObj.get()) {
      // The copy becomes a child of its strip spot before it flies, so it belongs to the strip
      // from then on.
      copy->transform().SetParent(wanted.transPosTOP.get());
      StartCoroutine(StaticParams::MoveToCorrectPlace(&copy->transform(), wanted.transPosTOP));
    }
    SFX::Play("Zvyk zaleta", 1);
    co_yield engine::WaitForSeconds(0.2);
  }
  if (anim_Food_Menu)
    anim_Food_Menu->Play("Food_menuInverse");
}

void Scene8_Podnos::Move(Scene8_Food& food, engine::Routine mover) {
  // Two routines easing one food would pull it towards two goals in the same frame, so the old one
  // has to stop before the new one is stored.
  StopCoroutine(food.curMover);
  food.curMover = StartCoroutine(std::move(mover));
}

engine::Transform* Scene8_Podnos::HomeOf(const Scene8_Food& food) const {
  // The home handle becomes empty when the spot goes away with its table, and the trash point then
  // takes over.
  return food.defaultPosition ? food.defaultPosition.get() : trashPoint.get();
}

void Scene8_Podnos::Bounce(Scene8_Food& food) {
  // The random place only gives the bounce a direction; the food never takes it. The index relies
  // on Range leaving out its upper bound for whole numbers.
  const PodnosFoodPlace& toward = list_PodnosFoodPlace[engine::Random::Range(0, kPlaces)];
  Move(food, OnFull(&food, toward.positionOnPodnos));
}

// Looks for the first free place before judging, so a full tray raises its event without touching
// any collected mark. The collider goes off first, and a bounced food gets it back at the end of
// OnFull, a placed one when the tray view opens.
void Scene8_Podnos::PlaceFood(Scene8_Food& food) {
  SetColliderEnabled(food, false);
  const auto free = std::find_if(list_PodnosFoodPlace.begin(), list_PodnosFoodPlace.end(),
                                 [](const PodnosFoodPlace& place) { return !place.currentFood; });
  if (free == list_PodnosFoodPlace.end()) {
    OnPodnosFull.Invoke();
    Bounce(food);
    return;
  }
  // This call changes state: marks are set and events raised before the food holds its place, so a
  // listener that looks at the tray does not find this food there yet.
  if (!CheckAmIWantThisFoodAndSetStatus(food)) {
    Bounce(food);
    return;
  }
  free->currentFood = &food;
  free->isBusy = true;
  Move(food, IEPlaceFood(&food, free->positionOnPodnos, "up1"));
  food.currentState = FoodState::onPodnos;
  food.transform().SetParent(free->positionOnPodnos.get());
  // The scale is relative to the parent, so it is reset after the food has changed parents.
  food.transform().localScale = {1, 1, 1};
  SetOrderInLayer(&food.transform(), free->orderInLayer);
}

void Scene8_Podnos::RemoveFood(Scene8_Food& food) {
  const auto held =
      std::find_if(list_PodnosFoodPlace.begin(), list_PodnosFoodPlace.end(),
                   [&](const PodnosFoodPlace& place) { return place.currentFood.get() == &food; });
  // Without this check a food still on its table could clear the mark of a collected food of the
  // same kind.
  if (held == list_PodnosFoodPlace.end())
    return;
  // Clearing the mark lets the kind be collected again. One kind cannot hold two places as
  // collected, since a duplicate bounces, so no other food loses its mark.
  RemoveGottenFood(food);
  Move(food, IEPlaceFood(&food, HomeOf(food), food.defaulsSortingLayer));
  food.currentState = FoodState::none;
  held->currentFood.reset();
  held->isBusy = false;
  // When the table is gone this handle is empty: the food glides to the trash point and is left
  // without a parent.
  food.transform().SetParent(food.defaultPosition.get());
  food.transform().localScale = {1, 1, 1};
  StaticParams::SetLayer(&food.transform(), food.defaulsSortingLayer);
  StaticParams::SetOrderInLayer(&food.transform(), food.defaultOrderInLayer);
}

void Scene8_Podnos::OpenTable(const std::vector<FoodTablePlace>& places) {
  // Place i pairs with spot i, and the shorter list ends the loop. Only the goal changes: the food
  // keeps its place and its parent.
  for (size_t i = 0; i < list_PodnosFoodPlace.size() && i < places.size(); ++i) {
    Scene8_Food* food = list_PodnosFoodPlace[i].currentFood.get();
    if (!food)
      continue;
    food->currentState = FoodState::onTablica;
    Move(*food, IEPlaceFood(food, places[i].position, "up1"));
    SetColliderEnabled(*food, true);
  }
}

void Scene8_Podnos::ReturnFromTable() {
  for (const PodnosFoodPlace& place : list_PodnosFoodPlace) {
    Scene8_Food* food = place.currentFood.get();
    if (!food)
      continue;
    food->currentState = FoodState::onPodnos;
    // Foods lying on the tray do not take taps; only those in the opened view do.
    SetColliderEnabled(*food, false);
    Move(*food, IEPlaceFood(food, place.positionOnPodnos, "up1"));
  }
}

bool Scene8_Podnos::CheckAmIWantThisFood(const Scene8_Food& food) const {
  return std::any_of(list_WantedFood.begin(), list_WantedFood.end(), [&](const auto& wanted) {
    return wanted.currentWantedFood_Source &&
           wanted.currentWantedFood_Source->name() == food.gameObject().name();
  });
}

bool Scene8_Podnos::CheckAmIWantThisFoodAndSetStatus(const Scene8_Food& food) {
  for (WantedFoodParams& wanted : list_WantedFood) {
    if (!wanted.currentWantedFood_Source ||
        wanted.currentWantedFood_Source->name() != food.gameObject().name()) {
      continue;
    }
    // False here means a second food of a kind already on the tray, which the caller bounces
    // without an event.
    if (wanted.isCollected)
      return false;
    if (wanted.goOK)
      wanted.goOK->SetActive(true);
    wanted.isCollected = true;
    // On the last missing kind, the completion event is raised before the correct-food event, so
    // listeners must cope with that order.
    CheckIsTaskCompleted();
    OnPodnosFoodPlaced_CorrectFood.Invoke();
    return true;
  }
  OnPodnosFoodPlaced_WrongFood.Invoke();
  return true;
}

void Scene8_Podnos::CheckIsTaskCompleted() {
  // An empty list would count as complete, but the call above comes only after a match, when at
  // least one entry exists.
  if (std::all_of(list_WantedFood.begin(), list_WantedFood.end(),
                  [](const auto& wanted) { return wanted.isCollected; })) {
    OnPodnosTaskCompleted.Invoke();
  }
}

void Scene8_Podnos::RemoveGottenFood(const Scene8_Food& food) {
  for (WantedFoodParams& wanted : list_WantedFood) {
    if (!wanted.currentWantedFood_Source ||
        wanted.currentWantedFood_Source->name() != food.gameObject().name()) {
      continue;
    }
    if (wanted.goOK)
      wanted.goOK->SetActive(false);
    wanted.isCollected = false;
  }
}

void Scene8_Podnos::SetOrderInLayer(engine::Transform* root, int order) {
  if (!root)
    return;
  for (auto* sprite : root->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->sortingOrder = order;
}

engine::Routine Scene8_Podnos::IEPlaceFood(engine::Handle<Scene8_Food> food,
                                           engine::Handle<engine::Transform> to,
                                           std::string finalLayer) {
  if (!food)
    co_return;
  StaticParams::SetLayer(&food->transform(), "up1");
  SFX::Play("Zvyk zaleta", 0.3f);
  // Both handles are tested after every pause, because the food or its goal may be destroyed
  // between frames. The goal's position is read anew each time, so the glide follows a moving
  // tray.
  while (food && to && PlaneDistance(food->transform().position(), to->position()) > 0.01f) {
    EaseToward(food->transform(), *to, kGlideFactor * FrameTime());
    co_yield engine::WaitForEndOfFrame();
  }
  // The final layer is set on arrival only; a glide replaced midway leaves the layer to its
  // successor.
  if (food && to)
    StaticParams::SetLayer(&food->transform(), finalLayer);
}

// Flies in two legs: to within 0.5 of the chosen place, then back to within 0.05 of home. The wide
// first threshold turns the food round before it settles on the tray.
engine::Routine Scene8_Podnos::OnFull(engine::Handle<Scene8_Food> food,
                                      engine::Handle<engine::Transform> to) {
  if (!food)
    co_return;
  food->currentState = FoodState::onFullBusy;
  StaticParams::SetLayer(&food->transform(), "up1");
  while (food && to && PlaneDistance(food->transform().position(), to->position()) > 0.5f) {
    EaseToward(food->transform(), *to, kBounceFactor * FrameTime());
    co_yield engine::WaitForEndOfFrame();
  }
  if (!food)
    co_return;
  // Home is looked up after the first leg, so a table removed meanwhile already sends the food to
  // the trash point.
  const engine::Handle<engine::Transform> home = HomeOf(*food);
  while (food && home && PlaneDistance(food->transform().position(), home->position()) > 0.05f) {
    EaseToward(food->transform(), *home, kBounceFactor * FrameTime());
    co_yield engine::WaitForEndOfFrame();
  }
  if (!food)
    co_return;
  // The food can be tapped or fetched again only from here, once it is back.
  SetColliderEnabled(*food, true);
  StaticParams::SetLayer(&food->transform(), "Background");
  food->currentState = FoodState::none;
}

}  // namespace Bomsel
