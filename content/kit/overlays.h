// The overlays a story scene lays over its world, found by name by the story's scripts: the
// fade-in cover "AutoFade", the photo "Foto" that ends a level, the in-game button bar and the
// pause dialog.
//
//   engine::GameObject* bar = kit::MakeInGameBar();   // the canvas "Canvas"
//   kit::MakeFadeCover({.canvas = bar});               // the fade over the bar
//   kit::MakePhotoOverlay();                           // on a canvas of its own
#pragma once

#include "engine/objects/game_object.h"

namespace content::kit {

struct FadeCoverDef {
  // The canvas it lies on, over what is there; none: a canvas "CanvasFade" of its own above
  // every other.
  engine::GameObject* canvas = nullptr;
};
// The fade-in cover "AutoFade": a black picture over the whole screen, hidden until the fade-in
// shows it; taps stop on it while it shows.
engine::GameObject* MakeFadeCover(const FadeCoverDef& def = {});

// The photo "Foto" over the whole screen, on the canvas "FotoCanvas", with the photo's animator,
// hidden until the photo is taken; taps pass through it.
engine::GameObject* MakePhotoOverlay();

// The canvas "Canvas" with the in-game button bar at the upper right (the music button
// "ButtonSound" with its icons "SoundOn" and "SoundOff", "ButtonMenu" that opens and closes the
// bar's panel "Menu", and the panel's exit button "ButtonExit" and pause button "ButtonPause",
// out of sight above the screen until the panel drops down; the bar's ButtonsIfnGame on the
// canvas) and the pause dialog over it.
engine::GameObject* MakeInGameBar();

// The pause dialog "PauseDialog" on `canvas`, shown while the game is paused (Escape pauses too):
// a dimmed background that resumes when tapped and, in the middle, the play button
// "ButtonResume".
engine::GameObject* MakePauseDialog(engine::GameObject& canvas);

}  // namespace content::kit
