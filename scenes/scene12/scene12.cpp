/*
 * Drives the ice-cream level as nested routines. Process starts one Game per customer and waits
 * for isSmallGame to fall before it starts the next; Game walks through the stations and hands
 * each choice to the child by setting up a tap game, then waits for gameEasy to fall. The routines
 * share currentOrder, the cart and the wish cloud, so two Games must not overlap. The camera is
 * not moved by the routines: they set a target size and position, and LateUpdate brings it there
 * over the next frames.
 */
#include "scenes/scene12/scene12.h"

#include <array>
#include <utility>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "story/characters/family.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_player.h"
#include "story/relay/animator_event_targets.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

// The level: its look-ups, the camera, the level script, one customer's routine, the telling of
// the order and the wish cloud.

namespace Bomsel {
namespace {

// A missing place gives a warning and null. MoveCart and MoveCloudTo then leave their object where
// it is, so the level goes on.
engine::Transform* PlaceNamed(std::string_view name) {
  engine::GameObject* place = engine::GameObject::Find(name);
  if (!place)
    engine::Log::Warning("Scene12: no active object \"" + std::string(name) + "\"");
  return place ? &place->transform() : nullptr;
}

const engine::ObjectTemplate* TemplateOf(IngredientType type) {
  return engine::Resources::Current().LoadTemplate("Scene12/" + ToString(type));
}

engine::Transform* TransformOf(engine::GameObject* object) {
  return object ? &object->transform() : nullptr;
}

bool PointerWentDown() {
  return engine::Input::Current().GetMouseButtonDown(0);
}

}  // namespace

void Scene12::Awake() {
  instance = this;
  AnimatorEventTargets::scene12CloudOpened = {this, &Scene12::CloudTimeToShowEntity};
  family = Family::Find(gameObject());
  Racoon_papaController = Helpers::Find<PlayerController>("Racoon_papa");
  for (Scene12_Ingredient* item : engine::FindObjectsOfType<Scene12_Ingredient>())
    mas_allIngredientsOnScene.emplace_back(item);
  gocloud_base = TransformOf(Helpers::Find("cloud_base"));
  goCloud = Helpers::Find("cloud1_ctrlr_");
  animCloud = Helpers::Find<engine::Animator>("cloud1_ctrlr_");
  CloudEntityPos = TransformOf(Helpers::Find("CloudEntityPos"));
  podstavkaAllIcecreams = Helpers::Find("podstavkaAllIcecreams");
  curCamera = Helpers::Find<engine::Camera>("Main Camera");
  // The cloud's 60 belongs together with the 61 that CloudSetWantedEntity gives the wanted item,
  // which keeps the item one step above the cloud. Change both together.
  StaticParams::SetOrderInLayer("Bomsel_papa", 120);
  StaticParams::SetOrderInLayer("Bomsel_mama", 160);
  StaticParams::SetOrderInLayer("Tamsi", 180);
  StaticParams::SetOrderInLayer("Ferlo", 140);
  StaticParams::SetOrderInLayer("cloud1_ctrlr_", 60);
  StaticParams::SetOrderInLayer("Racoon_papa", -30);
}

void Scene12::Start() {
  StartCoroutine(Process());
  // The outfits saved in the dressing room, hands aside (they will hold the cones).
  for (const Family::Member& member : {family.papa, family.tamsi, family.mama, family.ferlo}) {
    if (auto* wearer = member ? member->gameObject().GetComponent<EntityPlayer>() : nullptr)
      wearer->LoadPlayerEntity(true, true, false, true);
  }
}

void Scene12::LateUpdate() {
  if (!curCamera)
    return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  // Each frame covers a share dt of what is left, about 1/60 at 60 frames a second, so the zoom
  // starts fast and slows down near its target.
  curCamera->orthographicSize = engine::Lerp(curCamera->orthographicSize, targetCamSize, dt);
  engine::Transform& camera = curCamera->transform();
  // Without isCameraMoveLerp the camera moves at a steady 2 units a second: from x = -1.5 to the
  // syrup station at 2.28 is 3.78 units, about 1.9 s. With it the move eases out like the zoom, at
  // twice the zoom's rate.
  camera.set_position(isCameraMoveLerp
                          ? engine::Lerp(camera.position(), targetCameraMove, 2 * dt)
                          : engine::MoveTowards(camera.position(), targetCameraMove, 2 * dt));
}

float Scene12::StepSize() const {
  const engine::Camera* camera = engine::Camera::main();
  // A 16:9 screen (1.78) gets 5.5 and a 4:3 screen (1.33) gets 5, as does a level without a main
  // camera.
  return camera && camera->aspect() >= 1.5f ? 5.5f : 5;
}

void Scene12::CloudTimeToShowEntity() {
  if (currentCloudEntity)
    currentCloudEntity->SetActive(true);
}

// The former copy is destroyed before the checks, so at most one copy is held, and a null template
// still clears the old wish without opening the cloud.
void Scene12::CloudSetWantedEntity(const engine::ObjectTemplate* template_object) {
  if (currentCloudEntity)
    engine::Destroy(currentCloudEntity.get());
  currentCloudEntity = {};
  if (!template_object || !CloudEntityPos || !goCloud)
    return;
  engine::GameObject* copy = engine::Instantiate(*template_object, CloudEntityPos->position());
  currentCloudEntity = copy;
  // Read before the cloud is switched on below. If the cloud was hidden, the copy stays hidden
  // until CloudTimeToShowEntity reports it open; if it was already showing, the copy appears at
  // once.
  const bool cloud_was_shown = goCloud->activeInHierarchy();
  if (!cloud_was_shown)
    copy->SetActive(false);
  // The copy is for show: with its box off it cannot be picked in place of the real item on the
  // counter.
  if (auto* box = copy->GetComponent<engine::BoxCollider2D>())
    box->set_enabled(false);
  copy->transform().SetParent(CloudEntityPos.get(), true);
  const auto* item = copy->GetComponent<Scene12_Ingredient>();
  const float f = item ? item->cloudScaleFactor : 1;
  // Set after the parenting, because a local scale is measured against the parent.
  copy->transform().localScale = {f, f, f};
  StaticParams::SetLayer(&copy->transform(), "Default");
  StaticParams::SetOrderInLayer(&copy->transform(), 61);
  goCloud->SetActive(true);
}

// Starts the closing animation and nothing more: the copy stays in currentCloudEntity until the
// next wish replaces it.
void Scene12::CloudHide() {
  if (animCloud)
    animCloud->Play("cloud_finish");
}

bool Scene12::GroupWalkCheck() const {
  return family.GroupWalkCheck();
}

engine::Routine Scene12::JoyEffect(engine::Handle<PlayerController> pc) {
  return Family::JoyEffect(std::move(pc));
}

engine::Routine Scene12::Say(std::string phrase) {
  SoundEffectsController::StopAll();
  co_yield TamsiSays(std::move(phrase));
}

engine::Routine Scene12::IePhraseSkipWaiter() {
  while (true) {
    if (PointerWentDown() && ieTalkOrder) {
      StopCoroutine(ieTalkOrder);
      co_return;
    }
    co_yield nullptr;
  }
}

// TalkDelayed is asked again every frame with the same key and the routine ends when it returns
// false. Without Tamsi it ends at once, so a missing character does not hold up the level.
engine::Routine Scene12::TamsiSays(std::string key) {
  while (family.tamsi && family.tamsi->TalkDelayed(key))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine Scene12::WalkTo(engine::Handle<PlayerController> who, const char* point) {
  if (!who)
    co_return;
  who->Walk(point);
  // The handle is tested again each frame, since the character may be gone by the time the wait
  // resumes.
  while (who && who->WalkCheck())
    co_yield engine::WaitForEndOfFrame();
}

void Scene12::MoveCloudTo(std::string_view point) {
  if (engine::Transform* place = PlaceNamed(point); place && goCloud)
    goCloud->transform().set_position(place->position());
}

// The running move is stopped first, so that two routines never pull the cart to different places.
// With no cart or a null place nothing is stopped, and a move under way goes on.
void Scene12::MoveCart(engine::Transform* place) {
  if (!cart_ || !place)
    return;
  StopCoroutine(cart_->currentRoutine);
  cart_->currentRoutine = StartCoroutine(MoveToCorrectPlace(&cart_->transform(), place));
}

bool Scene12::CartMoving() const {
  return cart_ && cart_->isInMoveNow;
}

engine::Routine Scene12::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  // The waits below rely on Game raising isSmallGame before its first yield: a wait put ahead of
  // that line would let the next customer start too early.
  StartCoroutine(Game(family.ferlo));
  const std::array<engine::Handle<PlayerController>, 3> next_customers = {family.mama, family.papa,
                                                                          family.tamsi};
  for (const engine::Handle<PlayerController>& next : next_customers) {
    while (isSmallGame)
      co_yield engine::WaitForEndOfFrame();
    StartCoroutine(Game(next));
  }
  while (isSmallGame)
    co_yield engine::WaitForEndOfFrame();

  targetCameraMove = {1.89f, 0, -10};
  if (family.ferlo)
    family.ferlo->Walk("Pos_Ferlo1");
  co_yield engine::WaitForSeconds(0.4);
  if (family.mama)
    family.mama->Walk("Pos_Mama1");
  co_yield engine::WaitForSeconds(0.8);
  if (family.papa)
    family.papa->Walk("Pos_Papa1");
  co_yield engine::WaitForSeconds(0.6);
  if (family.tamsi)
    family.tamsi->Walk("Pos_Tamsi1");
  // All four walks have been started by now, staggered by 0.4, 0.8 and 0.6 s, so this one check
  // covers the whole family.
  while (GroupWalkCheck())
    co_yield nullptr;
  if (family.tamsi)
    family.tamsi->WalkStop(WalkDirection::left);
  if (family.ferlo)
    family.ferlo->WalkStop(WalkDirection::left);
  if (family.mama)
    family.mama->WalkStop(WalkDirection::right);
  if (family.papa)
    family.papa->WalkStop(WalkDirection::right);
  co_yield TamsiSays("kd-113");

  // The joy routines run side by side and nobody waits for them; the 2.2 s and 0.3 s below, 2.5 s
  // together, are their time before the photo.
  for (const Family::Member& member : family.JoyOrder())
    StartCoroutine(JoyEffect(member));
  for (int i = 0; i < 3; ++i)
    StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.2);
  co_yield engine::WaitForSeconds(0.3);
  StartCoroutine(StaticParams::Photo("Scene12", "Scene11"));
  // Written at the very end of the routine, so a level left before this point is not stored as
  // completed here.
  engine::Preferences::Current().SetInt(kCompletedKey, 1);
}

// Runs one choice from the wish to the tap. The target type is stored before the tap game is set
// up and stays in currentOrder after the step, where Game reads it to colour the cone.
engine::Routine Scene12::Step(IngredientType type, IngredientBaseType kind, std::string target) {
  currentOrder.currentTargetIngredientType = type;
  currentOrder.currentIngredientBaseType = kind;
  CloudSetWantedEntity(TemplateOf(type));
  OverrideParamsEasy(1, true, ToString(type), std::move(target));
  while (gameEasy)
    co_yield engine::WaitForEndOfFrame();
}

// Serves one customer from order to thanks. Every wait on the cart, a walk or a line ends at once
// if its object is missing, so the sequence still reaches the end, where isSmallGame is lowered.
engine::Routine Scene12::Game(engine::Handle<PlayerController> customer) {
  currentActivePlayer = customer;
  targetCamSize = StepSize();
  targetCameraMove = {-1.5f, 0, -10};
  isSmallGame = true;
  // Replaces the whole order, including the previous customer's cone handles.
  currentOrder = GenerateOrder();
  if (currentOrder.bcIcecreamPlace)
    currentOrder.bcIcecreamPlace->set_enabled(true);
  MoveCloudTo("CloudPos");
  if (Racoon_papaController)
    Racoon_papaController->Walk("Pos_Racoon_papa");
  // Has to come before MoveCart, which does nothing without a cart.
  cart_ = Helpers::Find<DragGame_Child>("PodstavkaTrain");
  MoveCart(PlaceNamed("PodstavkaTrain_zeroPos"));

  while (CartMoving())
    co_yield engine::WaitForEndOfFrame();
  co_yield WalkTo(customer, "WayPointOrder");

  // The order, told; a tap skips the rest of the telling.
  StopCoroutine(ieTalkOrder);
  // The telling runs as a routine of its own, so that this one stays free to look for a tap in
  // each frame.
  ieTalkOrder = StartCoroutine(IeTalkOrder());
  while (ieTalkOrder.running()) {
    if (PointerWentDown()) {
      // Stopping the routine keeps the later lines from starting; StopTalking deals with the line
      // being said.
      StopCoroutine(ieTalkOrder);
      if (family.tamsi)
        family.tamsi->StopTalking();
      break;
    }
    co_yield nullptr;
  }

  // The cone.
  co_yield TamsiSays("kd-106");
  if (podstavkaAllIcecreams)
    podstavkaAllIcecreams->SetActive(true);
  // The same sequence as Step, written out here with the cart as the target. A change to one
  // probably belongs in the other too.
  currentOrder.currentTargetIngredientType = currentOrder.rojok.ingredientType;
  currentOrder.currentIngredientBaseType = IngredientBaseType::rojok;
  CloudSetWantedEntity(TemplateOf(currentOrder.rojok.ingredientType));
  OverrideParamsEasy(1, true, ToString(currentOrder.rojok.ingredientType), "PodstavkaTrain");
  while (gameEasy)
    co_yield engine::WaitForEndOfFrame();
  SFX::Play("Выбор рожка для мороженного", 1);
  if (podstavkaAllIcecreams)
    podstavkaAllIcecreams->SetActive(false);
  engine::Log::Info("s");
  SoundEffectsController::StopAll();
  targetCamSize = StepSize();
  targetCameraMove = {-1.5f, 0, -10};
  for (int i = 0; i < 3; ++i)
    co_yield engine::WaitForEndOfFrame();

  // The ice cream, from its machine.
  co_yield TamsiSays("kd-107");
  co_yield Step(currentOrder.iceCream.ingredientType, IngredientBaseType::icecream, "");
  SFX::Play("насыпает мороженное", 1);
  if (Racoon_papaController && Racoon_papaController->animPlayer)
    Racoon_papaController->animPlayer->Play("spade_work");
  MoveCart(currentOrder.IcecreamPositionInMachine());
  while (CartMoving())
    co_yield engine::WaitForEndOfFrame();
  engine::Log::Info("EFFECT ICECREAM FALL");
  // Fetched once and used again for the syrup. Without a cone the colouring is skipped, while the
  // machine effects still play.
  const engine::Handle<Scene12_Ingredient> cone =
      currentOrder.currentRojok
          ? currentOrder.currentRojok->gameObject().GetComponent<Scene12_Ingredient>()
          : nullptr;
  // The effect and the cone's animation run together, and the fixed 2 s below cover both. If
  // either grows longer, the cart leaves before it ends.
  StartCoroutine(IcecreamEffect(currentOrder.iceCream.ingredientType));
  if (cone) {
    cone->AnimPlay("iceCream");
    // The target type is still the flavour here, because Step set it and the next Step has not
    // begun.
    cone->SetRojokIceCreamColor(currentOrder.currentTargetIngredientType);
  }
  co_yield engine::WaitForSeconds(2);
  MoveCart(PlaceNamed("RojokSiropPos"));
  while (CartMoving())
    co_yield engine::WaitForEndOfFrame();
  if (currentOrder.bcIcecreamPlace)
    currentOrder.bcIcecreamPlace->set_enabled(false);
  targetCamSize = StepSize();
  targetCameraMove = {2.28f, 0, -10};
  if (Racoon_papaController)
    Racoon_papaController->Walk("Pos_Racoon_papa (1)");
  // The cloud closes before the customer walks and is moved after the arrival, so the next Step
  // shows its wish at the new station. The same order is kept on the way to the decoration.
  CloudHide();
  co_yield WalkTo(customer, "WayPointOrder (1)");
  MoveCloudTo("CloudPos (1)");

  // The syrup.
  co_yield TamsiSays("kd-108");
  co_yield Step(currentOrder.syrup.ingredientType, IngredientBaseType::syrup, "");
  SFX::Play("украшение и крем для мороженного", 1);
  if (Racoon_papaController && Racoon_papaController->animPlayer)
    Racoon_papaController->animPlayer->Play("spade_work");
  StartCoroutine(IcecreamEffect(currentOrder.syrup.ingredientType));
  if (cone) {
    cone->AnimPlay("Sirop");
    cone->SetRojokSiropColor(currentOrder.currentTargetIngredientType);
  }
  co_yield engine::WaitForSeconds(2);
  targetCamSize = StepSize();
  targetCameraMove = {5.49f, 0, -10};
  if (Racoon_papaController)
    Racoon_papaController->Walk("Pos_Racoon_papa (2)");
  CloudHide();
  MoveCart(PlaceNamed("FineryPosForPodstavka"));
  while (CartMoving())
    co_yield engine::WaitForEndOfFrame();
  co_yield WalkTo(customer, "WayPointOrder (2)");
  MoveCloudTo("CloudPos (2)");

  // The decoration, flown onto the cone.
  co_yield TamsiSays("kd-109");
  if (currentOrder.currentRojok) {
    engine::GameObject& rojok = currentOrder.currentRojok->gameObject();
    // Added only if the cone has none yet, so the decoration finds a single drop target on it.
    if (!rojok.GetComponent<DragGame_Parent>())
      rojok.AddComponent<DragGame_Parent>();
    if (auto* box = rojok.GetComponent<engine::BoxCollider2D>())
      box->set_enabled(true);
  }
  // The target's name holds the ingredient's full name: for finery_Lime it is
  // "FineryPos_finery_Lime".
  co_yield Step(currentOrder.finery.ingredientType, IngredientBaseType::finery,
                "FineryPos_" + ToString(currentOrder.finery.ingredientType));
  SFX::Play("Zvyk zaleta", 1);
  CloudHide();
  co_yield engine::WaitForSeconds(1.5);

  // The customer takes the cone.
  co_yield WalkTo(customer, "WayPointOrder (3)");
  if (customer && customer->animPlayer)
    customer->animPlayer->Play("joy");
  // The customer holds the cone; nothing is saved.
  if (customer && currentOrder.currentRojok) {
    auto* wearer = customer->gameObject().GetComponent<EntityPlayer>();
    auto* held = currentOrder.currentRojok->gameObject().GetComponent<Entity>();
    // Both parts are needed: a customer without EntityPlayer or a cone without Entity skips the
    // handover, and the routine goes on.
    if (wearer && held)
      wearer->PlaceCorrectEntityWithoutSave(held);
  }
  co_yield engine::WaitForSeconds(1.2);
  // Tamsi is the last customer and stays at the counter; the others walk away to make room for the
  // next one.
  if (customer && customer->playerType != PlayerType::tAmsi)
    co_yield WalkTo(customer, "WayPointOrder2");

  const std::vector<std::string> thanks = {"kd-110", "kd-111", "kd-112"};
  while (family.tamsi && family.tamsi->TalkDelayed_RandomPhrase(thanks, false))
    co_yield engine::WaitForEndOfFrame();
  // Lowered after the thanks are over, because Process starts the next customer, or the finale, as
  // soon as it sees this.
  isSmallGame = false;
  engine::Log::Info("---END---");
}

// Four fixed lead-ins alternate with the four ingredients' own lines. The ice cream is told first
// and the cone second, although the cone is built first. The keys are copied at the start, so the
// list does not depend on later changes to currentOrder.
engine::Routine Scene12::IeTalkOrder() {
  const std::vector<std::string> keys = {
      "kd-86", currentOrder.iceCream.phrase, "kd-91",  currentOrder.rojok.phrase,
      "kd-96", currentOrder.syrup.phrase,    "kd-101", currentOrder.finery.phrase};
  for (const std::string& key : keys)
    co_yield TamsiSays(key);
  // The emptied handle tells the waiting loop in Game that the telling is over.
  ieTalkOrder = {};
}

}  // namespace Bomsel
