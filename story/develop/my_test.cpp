/*
 * Turns a press of the T key into one logged tween jump, using the settings held by the component.
 */
#include "story/develop/my_test.h"

#include "engine/animation/tween.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/math/math_text.h"
#include "engine/platform.h"
#include "story/sound/sound_music_controller.h"

namespace Bomsel {

void MyTest::Update() {
  // GetKeyDown answers for the frame of the press, so holding the key starts no further jumps.
  if (!engine::Application::isDebugBuild() ||
      !engine::Input::Current().GetKeyDown(engine::KeyCode::T))
    return;
  engine::Transform* target = endValue.get();
  if (!target) {
    engine::Log::Warning("MyTest: no endValue to jump to");
    return;
  }
  const engine::Vector3 end = target->position();
  // Logged before the jump starts, so curPos is the starting position.
  engine::Log::Info(
      "TargetPos = " + SoundMusicController::Color(engine::ToString(end)) +
      "   curPos = " + SoundMusicController::Color(engine::ToString(transform().position())));
  engine::TweenManager::Current().Jump(&transform(), end, jumpPower, jumpCount, duration,
                                       sanapping ? engine::Snapping::On : engine::Snapping::Off);
}

}  // namespace Bomsel
