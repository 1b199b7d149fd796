// The pause panel: the running score, and a control that resumes the match (or, once a side has
// five, restarts it), and one back to the main menu. Showing it holds the ball's flight and the
// countdown; hiding it lets both go on.
//
//   pauseButton->OnClick += engine::Callback<void()>::Bind(panel, [panel, collider] {
//     panel->ShowPanel(collider);
//   });
#pragma once

#include <array>
#include <string>

#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/physics/collider2d.h"
#include "volleyball/shell/panel.h"

namespace volleyball {

class PausePanel : public Panel {
 public:
  engine::Handle<engine::TextMesh> ScoreText;
  engine::Handle<engine::SpriteRenderer> PlayRestartButton;
  // The first is shown once the match is won, the second while it runs.
  std::array<std::string, 2> ButtonSprites = {"restart", "play"};

  void ShowPanel() override;
  // The control that opened the panel stays off until the panel has hidden once.
  void ShowPanel(engine::Collider2D* sender);
  void OnMenu_ButtonClick();
  void OnPlayRestart_ButtonClick();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Collider2D> _sender;
};

}  // namespace volleyball
