/*
 * Runs the wiping of one figure, from fresh dust until the dust has faded out. Start resets the
 * touch dispatcher and the mask, and each Update drives them in that order. Both are shared
 * instances that may be absent, so their uses test for them. Once the fade is over, b_end stops
 * the mask's steps until Init clears it.
 */
#include "scenes/scene11/cleaning.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "scenes/scene11/input_manager.h"
#include "scenes/scene11/mask_camera.h"

namespace Bomsel {
namespace {

constexpr float kSamplePeriod = 0.2f;
constexpr float kStillDistance = 0.5f;
constexpr float kPressRayLength = 500;

engine::Vector3 PointerPosition() {
  const engine::Vector2 p = engine::Input::Current().mousePosition();
  return {p.x, p.y, 0};
}

float Now() {
  return static_cast<float>(engine::Time::time());
}

}  // namespace

void Cleaning::Start() {
  if (InputManager::Instance)
    InputManager::Instance->Init();
  Init();
  if (load)
    f_Load();
}

void Cleaning::Update() {
  // The dispatcher goes first because the mask's step reads the touchPosition it sets; the other
  // way round each stamp would lag a frame behind the finger.
  if (InputManager::Instance)
    InputManager::Instance->Process();
  Process();
}

void Cleaning::Init() {
  Release();
  if (MaskCamera* mask = MaskCamera::Instance.get()) {
    mask->Init();
    mask->SetPercentToShow(0.8f);
    // The mask's own Init leaves this flag as it was; still true, it would make the scene take the
    // new figure for uncovered at once.
    mask->isCleared = false;
  }
  finish = animating = b_end = false;
}

void Cleaning::Release() {
  if (MaskCamera* mask = MaskCamera::Instance.get())
    mask->Release();
}

void Cleaning::Process() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) {
    time = Now();
    first_pos = PointerPosition();
    const engine::Camera* camera = engine::Camera::main();
    // A press where the camera's ray meets nothing skips this frame's sampling and mask step.
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(first_pos), kPressRayLength))
      return;
  }
  // A press at 1.0 s that is held is compared in the first frame after 1.2 s, and the next sample
  // counts from there.
  if (input.GetMouseButton(0) && !b_end && Now() - time > kSamplePeriod) {
    CheckPos(first_pos, PointerPosition(), kStillDistance);
    time = Now();
    first_pos = PointerPosition();
  }
  if (input.GetMouseButtonUp(0))
    StopAllCoroutines();
  MaskCamera* mask = MaskCamera::Instance.get();
  // Waits for the end of the fade, since the fade itself advances in the mask's Process, which
  // b_end stops.
  if (mask && mask->IsImageShown() && !animating) {
    animating = true;
    b_end = true;
  }
  if (!b_end && mask)
    mask->Process();
}

void Cleaning::CheckPos(engine::Vector3 newpos, engine::Vector3 lastpos, float delta) {
  const engine::Vector3 moved = newpos - lastpos;
  if (std::sqrt(engine::Dot(moved, moved)) < delta) {
    StopAllCoroutines();
    b_continue = false;
  } else {
    b_continue = true;
  }
}

void Cleaning::Animating() {
  animating = true;
  b_end = true;
}

void Cleaning::f_Load() {
  engine::Preferences& preferences = engine::Preferences::Current();
  preferences.SetInt(kLevelsOpenKey, preferences.GetInt(kLevelsOpenKey, 0) + partForLoad);
  // Keeps a later Start from adding the same amount again.
  load = false;
}

void Cleaning::f_SetLoadParams(int b) {
  partForLoad = b;
  load = true;
}

}  // namespace Bomsel
