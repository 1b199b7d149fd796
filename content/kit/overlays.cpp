/*
 * Assembles screen overlays from the kit's canvases, covers, buttons and animators. MakeFadeCover
 * and MakePhotoOverlay return the picture, not the canvas it lies on, and leave it switched off
 * until other code activates it. MakeInGameBar returns its canvas, and as its last step passes
 * that canvas to MakePauseDialog, so the dialog is added after the bar's buttons and panel.
 */
#include "content/kit/overlays.h"

#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/ui/graphic.h"
#include "framework/game/pause_button.h"
#include "framework/ui/pause_panel.h"
#include "story/ingame/buttons_ifn_game.h"
#include "story/toolkit/static_params.h"

namespace content::kit {

engine::GameObject* MakeFadeCover(const FadeCoverDef& def) {
  engine::GameObject* canvas = def.canvas ? def.canvas : Bomsel::StaticParams::CreateFadeCanvas();
  engine::GameObject* cover = Cover("AutoFade", *canvas, {.color = engine::Color::Black()});
  cover->SetActive(false);
  return cover;
}

engine::GameObject* MakePhotoOverlay() {
  engine::GameObject* foto =
      Cover("Foto", *MakeCanvas("FotoCanvas"), {.color = {1, 1, 1, 0.6f}, .taps = false});
  AnimatorOf(*foto, "Foto");
  foto->SetActive(false);
  return foto;
}

engine::GameObject* MakePauseDialog(engine::GameObject& canvas) {
  engine::GameObject* root = Rect("PauseDialog", canvas, {.stretch = true});
  // The root is off while its parts are put together and goes on again only once the panel holds
  // its content and its blocker, so the panel is never active with either field unset.
  root->SetActive(false);
  engine::GameObject* blocker = Cover("PauseDialogBlocker", *root, {.color = {0, 0, 0, 0.5f}});
  engine::GameObject* content = Rect("PauseDialogContent", *root, {.size = {520, 360}});
  Face(*content, {.color = {0.97f, 0.93f, 0.82f, 1}});
  engine::Button* resume =
      MakeButton(*content, "ButtonResume",
                 {.size = {220, 220}, .color = {0.45f, 0.8f, 0.45f, 1}, .label = "play"});
  // False makes this the resuming button; "ButtonPause" in the bar carries the same component with
  // true.
  resume->gameObject().AddComponent<Kelvo::PauseButton>()->pause = false;
  auto* dialog = root->AddComponent<Kelvo::PausePanel>();
  dialog->pannel = content->rectTransform();
  dialog->blocker = blocker;
  root->SetActive(true);
  return root;
}

engine::GameObject* MakeInGameBar() {
  engine::GameObject* canvas = MakeCanvas("Canvas");
  // Offsets run from the upper right corner, so negative ones go left and down. Buttons are 110
  // wide by default: the sound button covers 25 to 135 pixels from the right edge, the menu button
  // 155 to 265, and the panel starts at 275 (405 - 130).
  const engine::Vector2 corner = {1, 1};
  engine::Button* sound =
      MakeButton(*canvas, "ButtonSound",
                 {.anchor = corner, .position = {-80, -80}, .color = {0.95f, 0.95f, 0.95f, 1}});
  Cover("SoundOn", sound->gameObject(), {.color = {0.3f, 0.8f, 0.3f, 1}});
  Cover("SoundOff", sound->gameObject(), {.color = {0.5f, 0.5f, 0.5f, 1}});
  MakeButton(*canvas, "ButtonMenu",
             {.anchor = corner,
              .position = {-210, -80},
              .color = {0.95f, 0.85f, 0.4f, 1},
              .label = "..."});
  // The panel of exit and pause waits above the screen's top edge until "..." drops it down to
  // (-405, -80) (its animator's record, InGameMenu, holds both places), so a stray tap cannot
  // end the level.
  engine::GameObject* menu =
      Rect("Menu", *canvas, {.anchor = corner, .position = {-405, 110}, .size = {260, 130}});
  AnimatorOf(*menu, "InGameMenu");
  MakeButton(*menu, "ButtonExit",
             {.position = {65, 0}, .color = {0.9f, 0.5f, 0.4f, 1}, .label = "exit"});
  engine::Button* pause =
      MakeButton(*menu, "ButtonPause",
                 {.position = {-65, 0}, .color = {0.6f, 0.75f, 0.95f, 1}, .label = "II"});
  pause->gameObject().AddComponent<Kelvo::PauseButton>()->pause = true;
  canvas->AddComponent<Bomsel::ButtonsIfnGame>();
  MakePauseDialog(*canvas);
  return canvas;
}

}  // namespace content::kit
