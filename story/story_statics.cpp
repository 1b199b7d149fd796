/*
 * Puts static state back to its starting values, the framework's first and then the story's. Each
 * static is reset by a line of its own, so one added to the toolkit needs its line here, or its
 * value carries over into the next game.
 */
#include "story/story_statics.h"

#include "framework/framework_statics.h"
#include "story/camera/camera_controller.h"
#include "story/characters/player_controller.h"
#include "story/drag/drag_game.h"
#include "story/dressup/entity_controller.h"
#include "story/menu/main_menu_controller.h"
#include "story/relay/animator_event_targets.h"
#include "story/relay/on_animator_events.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/sound/sound_music_controller.h"

namespace Bomsel {

void ResetStoryStatics() {
  Kelvo::ResetFrameworkStatics();
  SFX::list_loops.clear();
  // Static events outlive the objects that subscribed to them; clearing drops the last game's
  // handlers before the new game raises anything.
  SFX::OnSFXStarted.Clear();
  SFX::OnSFXFinished.Clear();
  SoundEffectsController::list_PlayQueue_SoundTrack.clear();
  SoundEffectsController::soundTrackNOW.reset();
  // Goes with the two lines above: an empty queue and no current track must not be paired with a
  // flag that says a line is playing.
  SoundEffectsController::isPlayingAny = false;
  SoundMusicController::currPlaying = {};
  MainMenuController::sIsReturnPhotoNeed = false;
  MainMenuController::sScenePhotoName.clear();
  MainMenuController::Instance.reset();
  PlayerController::OnAnimationEnded.Clear();
  OnAnimatorEvents::OnAnimationEnded.Clear();
  DragGame::OnDropCorrect.Clear();
  DragGame::OnDropWrong.Clear();
  DragGame::OnDropWrongNoPar.Clear();
  DragGame::OnReturnedBack.Clear();
  DragGame::OnGameFinished.Clear();
  DragGame::OnHelperFirst.Clear();
  DragGame::OnHelperSecond.Clear();
  AnimatorEventTargets::mainMenuBookMiddlePos = {};
  AnimatorEventTargets::entityControllerCloudOpened = {};
  AnimatorEventTargets::scene12CloudOpened = {};
  AnimatorEventTargets::scene8PodnosMenuEnded = {};
  AnimatorEventTargets::scene8MenuClosed = {};
  EntityController::instance.reset();
  CameraController::instance.reset();
}

}  // namespace Bomsel
