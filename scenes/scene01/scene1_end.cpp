/*
 * Drives the taxi to its way point, then hands the view to the camera controller and takes the
 * level's photo. Update moves the taxi and LateUpdate makes this object follow the look point,
 * while the Process routine polls TaxiArrived and decides when each stage ends. The two sides
 * share `needLook`: while it is true LateUpdate sets the view's position, and it has to be false
 * before the camera controller gets its target.
 */
#include "scenes/scene01/scene1_end.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "scenes/scene01/scene1_plane.h"
#include "story/camera/camera_controller.h"
#include "story/characters/family.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

engine::Transform* TransformOf(const engine::GameObject& of, const char* name) {
  engine::GameObject* found = Helpers::FindInSceneOf(of, name);
  return found ? &found->transform() : nullptr;
}

}  // namespace

void Scene1_End::Awake() {
  family = Family::Find(gameObject());
  LookAtPoint = TransformOf(gameObject(), "LookAtPoint");
  WayPointTaxi1 = TransformOf(gameObject(), "WayPointTaxi1");
  family.SetBool("sitIdle", true);
  if (!StaticParams::isSound()) {
    if (auto* engine_sound = Helpers::FindInSceneOf<engine::AudioSource>(gameObject(), "blue car"))
      engine_sound->set_enabled(false);
  }
}

void Scene1_End::Start() {
  StartCoroutine(Process());
  StartCoroutine(AnimEffect(family.tamsi, 5, "photo"));
}

void Scene1_End::Update() {
  // The step grows with the frame's length, so the speed does not depend on the frame rate: a
  // frame of 0.05 s gives 4 * 0.05 = 0.2 units.
  if (car && WayPointTaxi1)
    DriveTowards(*car, WayPointTaxi1->position(),
                 kTaxiSpeed * static_cast<float>(engine::Time::deltaTime()));
}

void Scene1_End::LateUpdate() {
  if (!needLook || !LookAtPoint)
    return;
  const engine::Vector3 look = LookAtPoint->position();
  // Only x and y follow the look point; the object keeps its own z, so the view's depth stays as
  // the scene set it.
  transform().set_position({look.x, look.y, transform().position().z});
}

bool Scene1_End::TaxiArrived() {
  if (car && WayPointTaxi1)
    return PlaneDistance(car->position(), WayPointTaxi1->position()) < kArrivedWithin;
  // Reached also when the taxi or the way point disappears during the drive; returning true then
  // ends the wait in Process instead of holding the scene for good.
  if (!missing_logged_) {
    missing_logged_ = true;
    engine::Log::Error(std::string("Scene1_End: ") +
                       (car ? "there is no \"WayPointTaxi1\"" : "the taxi is not set") +
                       "; the scene goes on without its drive");
  }
  return true;
}

engine::Routine Scene1_End::Process() {
  needLook = true;
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2f);
  SFX::PlayLoop(Scene1_Plane::kCarLoop, 1);
  SoundEffectsController::Play_By_Name_Delayed("kd-2", true);
  while (!TaxiArrived())
    co_yield nullptr;
  if (auto* wheels = Helpers::FindInSceneOf<engine::Animator>(gameObject(), "blue car"))
    wheels->set_enabled(false);
  // From here LateUpdate leaves the position alone; otherwise it would pull the view back to the
  // look point after each frame.
  needLook = false;
  if (CameraController* camera = CameraController::instance.get()) {
    camera->AllowMove(true);
    camera->SetTarget("car2");
    camera->SetScale(5);
    camera->SetSpeedScale(2);
    camera->SetSpeedMove(2);
    const engine::Handle<CameraController> moving = camera;
    // A camera destroyed during the wait counts as moving, so the script still reaches the photo.
    const auto moves = [moving] { return !moving || moving->IsCameraInMoveNow(); };
    co_yield engine::WaitUntil(moves);
  } else {
    engine::Log::Error("Scene1_End: the scene has no camera controller; the photo comes at once");
  }
  SFX::StopLoop(Scene1_Plane::kCarLoop);
  co_yield engine::WaitForSeconds(2);
  StartCoroutine(StaticParams::Photo("Scene1", "Scene2"));
}

engine::Routine Scene1_End::AnimEffect(engine::Handle<PlayerController> character, float seconds,
                                       std::string state) {
  co_yield engine::WaitForSeconds(seconds);
  PlayState(character, state);
  SFX::Play("звук фотоаппарата", 0.5f);
}

}  // namespace Bomsel
