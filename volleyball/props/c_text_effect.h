// The countdown before a serve: "rstg" plays, then each phrase shows and shrinks to a fifteenth
// over a second; a pause (isPause) holds the current phrase. OnComplete follows the last phrase.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/time/routine.h"

namespace volleyball {

class C_TextEffect : public engine::Component {
 public:
  engine::Event<void()> OnComplete;
  std::vector<std::string> _phrazes;
  // Set by the pause panel.
  bool isPause = false;

  // A countdown of `time` phrases.
  void f_Start(float time);

 protected:
  void Start() override;

 private:
  engine::Routine f_StartTimer(float time);
  void Show(const std::string& text);

  engine::Vector3 _startScale = {1, 1, 1};
};

}  // namespace volleyball
