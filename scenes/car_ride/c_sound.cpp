/*
 * Speaks the ride's lines by two paths. The line operations fetch clips from the set in
 * m_currentLang and hand them to Queue, which appends them to ml_audioPull and starts PlayPull on
 * mh_audioAction; f_PlayA2 and f_PlayAG skip the queue and play at once on sources of their own. A
 * set has to be current before a line operation is called, or there is nothing to queue. m_soundOn
 * is tested when playback starts, not when lines are queued.
 */
#include "scenes/car_ride/c_sound.h"

#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/named_methods.h"
#include "engine/platform.h"

namespace Bomsel {

// Publishes this object as the shared instance and turns voices on, whatever m_soundOn held
// before.
void C_Sound::Awake() {
  instance = this;
  m_soundOn = true;
}

C_Lang* C_Sound::f_FindLang(C_Enums::me_Local language) const {
  for (const engine::Handle<C_Lang>& set : ml_lang) {
    if (set && set->m_lang == language)
      return set.get();
  }
  return nullptr;
}

C_Lang* C_Sound::f_ChangeLang(C_Enums::me_Local language) {
  C_Lang* set = f_FindLang(language);
  if (!set)
    engine::Log::Warning("C_Sound: no voice set for " + std::string(ToString(language)));
  // Null is stored too, so with a missing language the lines are dropped rather than spoken in the
  // previous one.
  m_currentLang = set;
  return set;
}

C_Enums::me_Local C_Sound::f_GetLang() {
  const std::string& language = engine::Application::systemLanguage();
  if (language == "Russian" || language == "Ukrainian" || language == "Belarusian")
    return C_Enums::me_Local::RUS;
  if (language == "French")
    return C_Enums::me_Local::FRA;
  if (language == "Portuguese")
    return C_Enums::me_Local::PORT;
  if (language == "Spanish")
    return C_Enums::me_Local::ISP;
  return C_Enums::me_Local::ENG;
}

void C_Sound::PlayOn(engine::AudioSource* source, const C_Lang::Clips& list, int index) {
  // The size is cast to int so that the comparison stays signed. A bad index or an empty entry is
  // logged and leaves the source's present clip alone; a missing source is passed over silently.
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) {
    engine::Log::Warning("C_Sound: no clip " + std::to_string(index) + " to play");
    return;
  }
  if (!source)
    return;
  source->set_clip(list[index]);
  source->Play();
}

void C_Sound::f_PlayA2(int index) {
  if (m_soundOn)
    PlayOn(mh_audioAction2.get(), ml_audioAct2, index);
}

void C_Sound::f_PlayAG(int index) {
  if (m_soundOn)
    PlayOn(mh_audioGame.get(), ml_audioGame, index);
}

void C_Sound::f_ChangeSound() {
  m_soundOn = !m_soundOn;
  ShowSprite(mh_sprRend.get(), m_soundOn ? m_vkl : m_vikl);
  engine::AudioSource* game = mh_audioGame.get();
  if (!game)
    return;
  if (m_soundOn)
    game->Play();
  else
    game->Pause();
}

void C_Sound::f_StopSound() {
  // The player goes before the queue is emptied: it holds a position in ml_audioPull, and if left
  // waiting at position 1 it would carry on at 2 in whatever is queued next.
  StopCoroutine("PlayPull");
  if (engine::AudioSource* voice = mh_audioAction.get())
    voice->Stop();
  ml_audioPull.clear();
}

engine::Routine C_Sound::PlayPull() {
  if (m_soundOn) {
    // By position, so lines queued while this player runs are played by it too.
    for (size_t i = 0; i < ml_audioPull.size(); ++i) {
      // A copy of the pointer, not a reference: during the wait below, new lines may reallocate
      // the vector or f_StopSound may clear it.
      const std::shared_ptr<engine::AudioClip> clip = ml_audioPull[i];
      if (engine::AudioSource* voice = mh_audioAction.get()) {
        voice->set_clip(clip);
        voice->Play();
      }
      co_yield engine::WaitForSeconds(clip->length());
    }
  }
  co_yield engine::WaitForSeconds(1);
  ml_audioPull.clear();
}

std::shared_ptr<engine::AudioClip> C_Sound::Teacher(int index) const {
  if (const C_Lang* set = m_currentLang.get())
    return set->f_teacherLine(index);
  engine::Log::Warning("C_Sound: no current voice set for teacher line " + std::to_string(index));
  return nullptr;
}

void C_Sound::Queue(bool stop_first, const C_Lang::Clips& lines) {
  if (stop_first)
    f_StopSound();
  // Null lines are left out here because PlayPull calls length() on each entry without a test. If
  // none remain the player still starts, and only waits its second and clears the queue.
  for (const auto& line : lines) {
    if (line)
      ml_audioPull.push_back(line);
  }
  StartCoroutine("PlayPull");
}

void C_Sound::f_Game1_Start() {
  Queue(true, {Teacher(engine::Random::Range(0, 2))});
}

void C_Sound::f_Game2_Start() {
  Queue(true, {Teacher(engine::Random::Range(10, 11))});
}

void C_Sound::f_Game3_Start() {
  Queue(true, {Teacher(engine::Random::Range(12, 14))});
}

void C_Sound::f_Game4_Start() {
  Queue(true, {Teacher(engine::Random::Range(15, 16))});
}

void C_Sound::f_Game5_Start() {
  Queue(true, {Teacher(19)});
}

void C_Sound::f_Game3Choice() {
  const C_Lang* set = m_currentLang.get();
  if (!set) {
    engine::Log::Warning("C_Sound: no current voice set for the girl's lines");
    // An empty list still stops the line being spoken, as a successful choice would.
    Queue(true, {});
    return;
  }
  std::shared_ptr<engine::AudioClip> first = set->f_girlActionLine(3);
  std::shared_ptr<engine::AudioClip> second = set->f_girlActionLine(engine::Random::Range(4, 5));
  Queue(true, {first, second});
}

void C_Sound::f_RightAnswer() {
  std::shared_ptr<engine::AudioClip> first = Teacher(engine::Random::Range(3, 7));
  Queue(false, {first, Teacher(8)});
}

void C_Sound::f_WrongAnswer() {
  Queue(false, {Teacher(engine::Random::Range(17, 18))});
}

// The strings are the names that StartCoroutine and StopCoroutine are given, so "PlayPull" here
// must match its uses above. The table is built on the first call and shared by all instances,
// which keeps the returned pointer valid.
const engine::NamedMethods* C_Sound::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("C_Sound")
                                                  .Routine("PlayPull", &C_Sound::PlayPull)
                                                  .Method("f_PlayA2", &C_Sound::f_PlayA2)
                                                  .Method("f_PlayAG", &C_Sound::f_PlayAG)
                                                  .Method("f_ChangeSound", &C_Sound::f_ChangeSound)
                                                  .Method("f_StopSound", &C_Sound::f_StopSound)
                                                  .Method("f_Game1_Start", &C_Sound::f_Game1_Start)
                                                  .Method("f_Game2_Start", &C_Sound::f_Game2_Start)
                                                  .Method("f_Game3_Start", &C_Sound::f_Game3_Start)
                                                  .Method("f_Game4_Start", &C_Sound::f_Game4_Start)
                                                  .Method("f_Game5_Start", &C_Sound::f_Game5_Start)
                                                  .Method("f_Game3Choice", &C_Sound::f_Game3Choice)
                                                  .Method("f_Game4Choice", &C_Sound::f_Game4Choice)
                                                  .Method("f_RightAnswer", &C_Sound::f_RightAnswer)
                                                  .Method("f_WrongAnswer", &C_Sound::f_WrongAnswer);
  return &methods;
}

}  // namespace Bomsel
