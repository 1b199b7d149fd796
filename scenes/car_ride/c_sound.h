// The car ride's voice manager: the voice sets of every language, the current one, and a queue
// of clips played one after the other on the queue's source.
//
// The ride speaks through its own clips, not the framework's localisation. f_ChangeLang selects a
// set; f_FindLang only looks one up, for code that compares sets. The line operations (for the
// scene's controls and animation events) queue the current set's lines and start the queue
// player; a line the set lacks is left out with one log line.
//
//   C_Lang* set = C_Sound::instance->f_ChangeLang(C_Sound::f_GetLang());
//   C_Sound::instance->f_RightAnswer();   // two teacher lines, one after the other
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/routine.h"
#include "scenes/car_ride/c_enums.h"
#include "scenes/car_ride/c_lang.h"
#include "scenes/car_ride/ride_sprite.h"

namespace Bomsel {

class C_Sound : public engine::Component {
 public:
  static inline engine::GameStatic<engine::Handle<C_Sound>> instance;

  std::vector<engine::Handle<C_Lang>> ml_lang;
  engine::Handle<C_Lang> m_currentLang;
  engine::Handle<engine::AudioSource> mh_audioAction;   // the queue's voice
  engine::Handle<engine::AudioSource> mh_audioAction2;  // a second action voice
  engine::Handle<engine::AudioSource> mh_audioGame;     // the game sound
  bool m_soundOn = false;                               // voices allowed
  C_Lang::Clips ml_audioPull;                           // the play queue
  C_Lang::Clips ml_audioAct2;
  C_Lang::Clips ml_audioGame;
  engine::Handle<engine::SpriteRenderer> mh_sprRend;  // the sound toggle's face
  RideSprite m_vkl, m_vikl;                           // sound on, sound off

  // The first set of that language, made current; with none, the current set becomes empty.
  C_Lang* f_ChangeLang(C_Enums::me_Local language);
  // The first set of that language, or null; the current set stays as it is.
  C_Lang* f_FindLang(C_Enums::me_Local language) const;
  // The device's language: Russian, Ukrainian and Belarusian give RUS; English, French,
  // Portuguese and Spanish their own; any other ENG.
  static C_Enums::me_Local f_GetLang();

  // Plays clip `index` of ml_audioAct2 on mh_audioAction2 (of ml_audioGame on mh_audioGame)
  // while voices are allowed.
  void f_PlayA2(int index);
  void f_PlayAG(int index);
  // Flips whether voices are allowed; the game sound pauses while they are not, and the toggle
  // shows which.
  void f_ChangeSound();
  // Stops the queue player and its voice and empties the queue.
  void f_StopSound();
  // The queue player: each queued clip in turn, waiting its length; then 1 s, then the queue is
  // emptied. With voices not allowed it only waits and empties.
  engine::Routine PlayPull();

  void f_Game1_Start();
  void f_Game2_Start();
  void f_Game3_Start();
  void f_Game4_Start();
  void f_Game5_Start();
  void f_Game3Choice();
  void f_Game4Choice() {}
  void f_RightAnswer();
  void f_WrongAnswer();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Awake() override;

 private:
  // Stops the queue when `stop_first`, queues `lines` (the clips found), starts a player.
  void Queue(bool stop_first, const C_Lang::Clips& lines);
  // Teacher line `index` of the current set, or null (logged).
  std::shared_ptr<engine::AudioClip> Teacher(int index) const;
  static void PlayOn(engine::AudioSource* source, const C_Lang::Clips& list, int index);
};

}  // namespace Bomsel
