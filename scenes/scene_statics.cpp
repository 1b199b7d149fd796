/*
 * Puts the static state of the scenes back to its starting values, one member at a time, after
 * resetting the story's statics. Nothing here discovers members by itself, so a new static
 * instance, event or flag in a scene needs its own line.
 */
#include "scenes/scene_statics.h"

#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_sound.h"
#include "scenes/car_ride/c_timer.h"
#include "scenes/scene01/scene1_plane.h"
#include "scenes/scene04/book_anim.h"
#include "scenes/scene05/scene5.h"
#include "scenes/scene05/scene5_door.h"
#include "scenes/scene07/scene7.h"
#include "scenes/scene07/scroll_base.h"
#include "scenes/scene08/scene8.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "scenes/scene08/scene8_podnos.h"
#include "scenes/scene11/cleaning.h"
#include "scenes/scene11/input_manager.h"
#include "scenes/scene11/mask_camera.h"
#include "scenes/scene12/scene12.h"
#include "story/story_statics.h"

namespace Bomsel {

void ResetSceneStatics() {
  ResetStoryStatics();
  c_global::instance.reset();
  c_MainScr::instance.reset();
  c_MainScr::endGame = false;
  C_Sound::instance.reset();
  c_timer::instance.reset();
  Scene1_Plane::planeOnGround = false;
  book_anim::OnAnimEndedEvent.Clear();
  book_anim::instance.reset();
  Scene5::instance.reset();
  Scene5_Door::OnFinished.Clear();
  Scene7::instance.reset();
  // These four belong to one drag. A game that ends in mid-drag would otherwise hand its flags and
  // offsets to the next one.
  ScrollBase::bIsDragNow = false;
  ScrollBase::bTranslating = false;
  ScrollBase::dragX = 0;
  ScrollBase::v3Delta = {};
  Scene8::instance.reset();
  Scene8_DifficultyPanel::OnDifficultySelect.Clear();
  Scene8_DifficultyPanel::instance.reset();
  Scene8_Podnos::OnPodnosFull.Clear();
  Scene8_Podnos::OnPodnosTaskCompleted.Clear();
  Scene8_Podnos::OnPodnosFoodPlaced_CorrectFood.Clear();
  Scene8_Podnos::OnPodnosFoodPlaced_WrongFood.Clear();
  Scene8_Podnos::instance.reset();
  Cleaning::load = false;
  Cleaning::partForLoad = 0;
  InputManager::Instance.reset();
  MaskCamera::Instance.reset();
  // Scene12 adds its handlers in OnEnable and removes them in OnDisable; clearing also drops those
  // of a game that ended without the latter. Calling this while a Scene12 is enabled would leave
  // it without handlers until its next OnEnable.
  Scene12::OnDropCorrect.Clear();
  Scene12::OnDropCorrectOnePar.Clear();
  Scene12::OnDropWrong.Clear();
  Scene12::OnDropWrongOnePar.Clear();
  Scene12::OnGameFinished.Clear();
  Scene12::instance.reset();
}

}  // namespace Bomsel
