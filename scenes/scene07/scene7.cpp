/*
 * Runs the dress-up level as two nested routines: Process hands out the turns, and SmallGame plays
 * one turn from walking in to walking away. They meet in `busy`, which SmallGame holds for the
 * length of a turn, while the base's `game` tells SmallGame when the tapping is over. The
 * overrides for checking and moving a piece learn whose turn it is from currentActivePlayer, so
 * that must be set before the tap game starts. The event handlers only add sound, speech and glow.
 */
#include "scenes/scene07/scene7.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "story/camera/camera_controller.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_controller.h"
#include "story/dressup/entity_player.h"
#include "story/sound/sfx.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr uint8_t kHelperDelay = 10;
// Seconds between two looks at `busy` or `game`, so a change is noticed up to half a second late.
constexpr double kPoll = 0.5;
// How near a returning piece must come to its slot to count as home.
constexpr float kBackArrival = 0.05f;

const std::vector<std::string> kPraise = {"kd-41", "kd-42", "kd-43", "kd-44",
                                          "kd-45", "kd-46", "kd-47"};
const std::vector<std::string> kHints = {"kd-38", "kd-39", "kd-40", "kd-48",
                                         "kd-49", "kd-50", "kd-51"};

// Gives null both for an empty handle and for a character without the component, so callers test
// one result for both cases.
EntityPlayer* WearerOf(const engine::Handle<PlayerController>& character) {
  return character ? character->gameObject().GetComponent<EntityPlayer>() : nullptr;
}

}  // namespace

void Scene7::Awake() {
  instance = this;
  family = Family::Find(gameObject());
  StaticParams::SetOrderInLayer("Bomsel_papa", 20);
  StaticParams::SetOrderInLayer("Bomsel_mama", 40);
  StaticParams::SetOrderInLayer("Tamsi", 80);
  StaticParams::SetOrderInLayer("Ferlo", 60);
}

// Each subscription here has its counterpart in OnDisable, built from the same object and method.
// Keep the two lists in step: one that is not removed would be added again on the next enable, and
// its line would be spoken twice.
void Scene7::OnEnable() {
  OnDropCorrect += engine::Callback<DropCorrect>(this, &Scene7::OnDropCorrectHandler);
  OnDropWrong += engine::Callback<DropCorrect>(this, &Scene7::OnDropWrongHandler);
  OnDropWrongNoPar += engine::Callback<DropWrong>(this, &Scene7::OnDropWrongNoParHandler);
  OnHelperFirst += engine::Callback<delHelper>(this, &Scene7::OnHelperFirstHandler);
  OnHelperSecond += engine::Callback<delHelper>(this, &Scene7::OnHelperSecondHandler);
  OnGameFinished += engine::Callback<GameFinished>(this, &Scene7::OnGameFinishedHandler);
}

void Scene7::OnDisable() {
  OnDropCorrect -= engine::Callback<DropCorrect>(this, &Scene7::OnDropCorrectHandler);
  OnDropWrong -= engine::Callback<DropCorrect>(this, &Scene7::OnDropWrongHandler);
  OnDropWrongNoPar -= engine::Callback<DropWrong>(this, &Scene7::OnDropWrongNoParHandler);
  OnHelperFirst -= engine::Callback<delHelper>(this, &Scene7::OnHelperFirstHandler);
  OnHelperSecond -= engine::Callback<delHelper>(this, &Scene7::OnHelperSecondHandler);
  OnGameFinished -= engine::Callback<GameFinished>(this, &Scene7::OnGameFinishedHandler);
}

void Scene7::Start() {
  controlIsHard = false;
  StartCoroutine(Process());
  // Process waits 1.2 seconds before it does anything, so this delay is in place well before the
  // first turn.
  OverrideHelperDelay(kHelperDelay);
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera the aspect is 0, which lands in the last branch. A 16:9 screen gives 1.78 and
  // takes the first, 16:10 gives 1.6 and takes the second, and 4:3 gives 1.33, which is below
  // kNarrowAspect and sets the scale to 6.5.
  const float aspect = camera ? camera->aspect() : 0;
  if (aspect >= 1.7f) {
    engine::Log::Info("16:9");
  } else if (aspect >= kNarrowAspect) {
    engine::Log::Info("3:2");
  } else {
    engine::Log::Info("4:3");
    if (CameraController* view = CameraController::instance.get()) {
      view->AllowMove(true);
      view->SetScale(kNarrowCameraSize);
    }
  }
}

void Scene7::Update() {
  if (controlIsHard)
    UpdateHard();
  else
    UpdateEasy();
  if (engine::Application::isDebugBuild() &&
      engine::Input::Current().GetKeyDown(engine::KeyCode::C))
    ResetWishes();
}

// The girl's old wishes and all reserved marks are cleared before the new draw, so nothing from
// the last one lingers. The cloud comes last because it has to show the new wish.
void Scene7::ResetWishes() {
  engine::Log::Info("KeyCode.C");
  EntityController* dressup = EntityController::instance.get();
  EntityPlayer* girl = WearerOf(family.tamsi);
  if (!dressup || !girl)
    return;
  girl->list_MyWantedEntities.clear();
  for (const auto& item : dressup->list_allEntities) {
    if (item)
      item->reserved = false;
  }
  dressup->SetWantedEntities();
  girl->SetNextEntity();
  dressup->CloudSetWantedEntity(family.tamsi.get());
}

engine::Routine Scene7::Process() {
  co_yield engine::WaitForSeconds(1.2);
  if (!family.complete())
    co_return;  // the layout names what is missing
  while (family.tamsi && family.tamsi->TalkDelayed("kd-36", true))
    co_yield nullptr;
  StartCoroutine(SmallGame(family.tamsi, "AwayPoint_tamsi"));
  for (const auto& [wearer, away] :
       {std::pair{family.ferlo, "AwayPoint_ferlo"}, std::pair{family.mama, "AwayPoint_mama"},
        std::pair{family.papa, "AwayPoint_papa"}}) {
    // This wait works only because SmallGame sets `busy` before its first yield and StartCoroutine
    // runs it that far before returning. If a yield came first, `busy` would still be false here
    // and two turns would overlap.
    while (busy)
      co_yield engine::WaitForSeconds(kPoll);
    StartCoroutine(SmallGame(wearer, away));
  }
  while (busy)
    co_yield engine::WaitForSeconds(kPoll);
  // Ends the helper's prompts, which would otherwise talk into the farewell.
  StopHelper();
  family.papa->Walk("AwayPoint_papa (1)");
  family.tamsi->Walk("AwayPoint_tamsi (1)");
  family.mama->Walk("AwayPoint_mama (1)");
  family.ferlo->Walk("AwayPoint_ferlo (1)");
  while (family.GroupWalkCheck())
    co_yield nullptr;
  for (const Family::Member& member : family.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  engine::Log::Info("END");
  while (family.tamsi && family.tamsi->TalkDelayed("kd-54", true))
    co_yield nullptr;
  co_yield engine::WaitForSeconds(2);
  co_yield engine::WaitForSeconds(0.3);
  co_yield StaticParams::Photo("Scene6", "Scene8");
}

engine::Routine Scene7::SmallGame(engine::Handle<PlayerController> wearer, std::string away) {
  currentActivePlayer = wearer;
  busy = true;
  // Without a wearer the turn ends at once and releases `busy`, or Process would wait forever.
  if (!wearer) {
    busy = false;
    co_return;
  }
  wearer->WalkMiddleTo("WayPoint_1");
  // Silences the prompts left from the turn before while the next wearer walks in.
  StopHelper();
  while (wearer && wearer->WalkCheck())
    co_yield nullptr;
  while (family.tamsi && family.tamsi->TalkDelayed("kd-37", true))
    co_yield nullptr;
  EntityPlayer* dressed = WearerOf(wearer);
  if (dressed) {
    // The wish is chosen before the cloud is set up and filled, since both show what was chosen.
    // SmallGame and ResetWishes keep to this order.
    dressed->SetNextEntity();
    dressed->SetCloud();
  }
  if (EntityController* dressup = EntityController::instance.get())
    dressup->CloudSetWantedEntity(wearer.get());
  if (dressed) {
    // Lights up this wearer's wishes; OnDropCorrectHandler puts each one out again when it is
    // picked.
    for (const auto& piece : dressed->list_MyWantedEntities) {
      if (!piece)
        continue;
      engine::Log::Info(piece->gameObject().name());
      piece->TurnONBloom();
    }
  }
  // The level settings have to be in place when StartGame begins the tap game.
  OverrideLevelParams(2, false, "", wearer);
  StartGame();
  while (game)
    co_yield engine::WaitForSeconds(kPoll);
  if (wearer && wearer->animPlayer)
    wearer->animPlayer->Play("joy");
  co_yield engine::WaitForSeconds(1.5);
  if (EntityController* dressup = EntityController::instance.get())
    dressup->CloudHide();
  if (wearer) {
    // The wearer is tested again after the walk because the object may be gone after any yield.
    wearer->Walk(away);
    while (wearer && wearer->WalkCheck())
      co_yield nullptr;
    if (wearer)
      wearer->WalkStop(WalkDirection::inverse);
  }
  // With the polling in Process, the next turn starts between 1 and about 1.5 seconds after this
  // wearer has arrived.
  co_yield engine::WaitForSeconds(1);
  busy = false;
}

// The tapped object must be both a draggable piece and an Entity, and only the active wearer is
// asked about it. The target merely has to exist; which one it is plays no part.
bool Scene7::CheckIsDropCorrect(DragGame_Parent* hit2, engine::Transform* hit) {
  if (!hit2 || !hit || !hit->gameObject().GetComponent<DragGame_Child>())
    return false;
  const EntityPlayer* wearer = WearerOf(currentActivePlayer);
  const Entity* piece = hit->gameObject().GetComponent<Entity>();
  return wearer && piece && wearer->CheckAmIWanThisEntity(piece);
}

engine::Routine Scene7::MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                           engine::Handle<engine::Transform>) {
  co_yield engine::WaitForEndOfFrame();
  if (!_from)
    co_return;
  if (auto* piece = _from->gameObject().GetComponent<DragGame_Child>()) {
    // The piece gets its usual order and layer back before PlaceCorrectEntity takes it, because
    // restoring them afterwards would undo whatever order the outfit gives it.
    piece->ReturnDefault__OrderInLayer();
    piece->ReturnDefault__SortingLayer();
  }
  EntityPlayer* wearer = WearerOf(currentActivePlayer);
  Entity* item = _from->gameObject().GetComponent<Entity>();
  if (wearer && item)
    wearer->PlaceCorrectEntity(item);
}

engine::Routine Scene7::MoveBack(engine::Handle<engine::Transform> _objectToMove) {
  engine::Handle<DragGame_Child> piece =
      _objectToMove ? _objectToMove->gameObject().GetComponent<DragGame_Child>() : nullptr;
  if (!piece)
    co_return;
  piece->placed = false;
  // Marks the piece as on its way until the loop is over.
  piece->busyBack = true;
  engine::Transform* slot = _objectToMove->parent();
  engine::Handle<engine::Transform> home = slot ? slot->Find("ClothPos") : nullptr;
  // Without a parent or a "ClothPos" the flight is skipped and the piece is reset where it is. The
  // slot's position is read anew each frame, so the piece follows a carousel that moves meanwhile.
  while (_objectToMove && home) {
    const engine::Vector3 at = _objectToMove->position();
    const engine::Vector3 target = home->position();
    if (engine::Vector2{at.x - target.x, at.y - target.y}.magnitude() <= kBackArrival)
      break;
    // The share of the remaining way covered in this frame. At 60 frames a second it is 1/12: a
    // piece 1.2 units off moves 0.1 first, then less each time, and is within 0.05 after about 37
    // frames. Depth is left alone.
    const float t = 5 * static_cast<float>(engine::Time::deltaTime());
    _objectToMove->set_position({at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, at.z});
    co_yield engine::WaitForEndOfFrame();
  }
  if (!piece)
    co_return;
  // Reached by arrival and by a missing slot alike, so a piece that still exists does not stay
  // marked as flying.
  piece->busyBack = false;
  piece->ReturnDefault__OrderInLayer();
  piece->ReturnDefault__SortingLayer();
  piece->SetState(DragGame_Child_State::defaultState);
}

void Scene7::OnDropCorrectHandler(DragGame_Child& piece, DragGame_Parent&) {
  SFX::Play("Zvyk zaleta", 1);
  StartCoroutine(StaticParams::Say(family.tamsi, kPraise, true));
  if (auto* item = piece.gameObject().GetComponent<Entity>())
    item->TurnOFFBloom();
}

void Scene7::OnDropWrongHandler(DragGame_Child&, DragGame_Parent&) {
  engine::Log::Info("DropWrong");
  StartCoroutine(StaticParams::Say(family.tamsi, kHints, true));
}

// This event carries neither piece nor target, yet the child still hears a hint from the same
// list.
void Scene7::OnDropWrongNoParHandler() {
  StartCoroutine(StaticParams::Say(family.tamsi, kHints, true));
}

void Scene7::OnHelperFirstHandler() {
  StartCoroutine(StaticParams::Say(family.tamsi, "kd-52", true));
}

void Scene7::OnHelperSecondHandler() {
  StartCoroutine(StaticParams::Say(family.tamsi, "kd-53", true));
}

void Scene7::RunHelperClothes(PlayerController* wearer) {
  // Stopping first keeps a single helper alive, the one `ieHelper` refers to.
  StopHelperClothes(wearer);
  ieHelper = StartCoroutine(HelperClothe(wearer));
}

void Scene7::StopHelperClothes(PlayerController*) {
  if (ieHelper)
    StopCoroutine(ieHelper);
}

// Ends by itself, up to a second after `game` turns false, even if nobody stops it.
engine::Routine Scene7::HelperClothe(engine::Handle<PlayerController>) {
  while (game)
    co_yield engine::WaitForSeconds(1);
}

}  // namespace Bomsel
