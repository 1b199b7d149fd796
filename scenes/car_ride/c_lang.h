// One language's voice set of the car ride: the teacher's lines, by which every voice line of the
// drive is chosen, and the girl's lines. The scene fills the lists.
//
//   C_Lang* set = C_Sound::instance->f_ChangeLang(C_Enums::me_Local::FRA);
//   std::shared_ptr<engine::AudioClip> line = set ? set->f_teacherLine(12) : nullptr;
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "scenes/car_ride/c_enums.h"

namespace Bomsel {

class C_Lang : public engine::Component {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

  C_Enums::me_Local m_lang = C_Enums::me_Local::ENG;
  Clips ml_actionMadamVimsy;  // the teacher's lines
  Clips ml_actionTamsi;       // the girl's action lines
  Clips ml_actorTamsi;        // the girl's other lines

  // For a control: makes this set the voice manager's current one.
  void f_Click();

  // Line `index` of the teacher or of the girl's action lines; null, with one log line, when
  // the set has no such line.
  std::shared_ptr<engine::AudioClip> f_teacherLine(int index) const;
  std::shared_ptr<engine::AudioClip> f_girlActionLine(int index) const;

  const engine::NamedMethods* namedMethods() const override;

 private:
  std::shared_ptr<engine::AudioClip> Line(const Clips& list, std::string_view list_name,
                                          int index) const;
};

}  // namespace Bomsel
