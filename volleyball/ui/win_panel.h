// The win text: the final score, which fades out a second later over one second and is then
// switched off.
#pragma once

#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "volleyball/shell/panel.h"

namespace volleyball {

class WinPanel : public Panel {
 public:
  static constexpr float kShownSeconds = 1;
  static constexpr float kFadeSeconds = 1;

  engine::Handle<engine::TextMesh> Text;

  void ShowPanel() override;
};

}  // namespace volleyball
