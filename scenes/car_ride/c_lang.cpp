/*
 * Serves voice clips from one language's lists and lets a control make that language current. The
 * two public line getters share Line, which does the range check and the logging. Callers must be
 * ready for a null clip.
 */
#include "scenes/car_ride/c_lang.h"

#include <string>

#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_sound.h"

namespace Bomsel {

void C_Lang::f_Click() {
  if (C_Sound* sound = C_Sound::instance.get())
    sound->f_ChangeLang(m_lang);
  else
    engine::Log::Warning("C_Lang: no voice manager to change the language of");
}

std::shared_ptr<engine::AudioClip> C_Lang::f_teacherLine(int index) const {
  return Line(ml_actionMadamVimsy, "ml_actionMadamVimsy", index);
}

std::shared_ptr<engine::AudioClip> C_Lang::f_girlActionLine(int index) const {
  return Line(ml_actionTamsi, "ml_actionTamsi", index);
}

std::shared_ptr<engine::AudioClip> C_Lang::Line(const Clips& list, std::string_view list_name,
                                                int index) const {
  // A negative index, one past the end and an empty slot are treated alike: a list of 12 clips
  // answers 0 to 11, and 12 logs a warning and gives null.
  if (index >= 0 && index < static_cast<int>(list.size()) && list[index])
    return list[index];
  engine::Log::Warning("C_Lang: the " + std::string(ToString(m_lang)) + " voice set has no line " +
                       std::to_string(index) + " in " + std::string(list_name));
  return nullptr;
}

const engine::NamedMethods* C_Lang::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("C_Lang").Method("f_Click", &C_Lang::f_Click);
  return &methods;
}

}  // namespace Bomsel
