// The story scenes' toolbox of scripted actions, all static: motion routines that glide, turn
// and resize objects, fade and sort sprites, speech, the scene's fade-in and end, a random order,
// and the switches for sound effects and music.
//
// Motion routines are step routines that the caller starts on one of its components. Each
// acts in its first step, then once a frame after the frame's end, by the frame's game time (so
// all stand still while the time scale is 0); each later step first tests whether it is done.
// Interpolating by a factor f adds f (at most 1) of the remaining difference. Positions are set
// in the plane: the moved object's depth becomes 0. A routine whose object is gone ends.
//
//   StartCoroutine(StaticParams::MoveToCorrectPlace(&piece->transform(), &slot->transform()));
//   co_yield StaticParams::Scale(&hat->transform(), {0, 0, 0}, 8);   // waits until it is done
//   co_yield StaticParams::Say(tamsi, "kd-5");   // until the line is over
//   std::vector<int> order = StaticParams::GenerateRandomMas(4);   // 0..3 in a random order
//   StaticParams::set_isMusic(false);   // mutes the music group for this run, not stored
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"

namespace Bomsel {

class PlayerController;

class StaticParams {
 public:
  using TransformRef = engine::Handle<engine::Transform>;

  StaticParams() = delete;

  // Moves `_from` towards `_to`'s position by 5 (or `_speed`) x dt of the remaining way, until
  // within 0.005 in the plane.
  static engine::Routine MoveToCorrectPlace(TransformRef _from, TransformRef _to);
  static engine::Routine MoveToCorrectPlace(TransformRef _from, TransformRef _to, float _speed);
  static engine::Routine MoveToCorrectPlace(TransformRef _from, engine::Vector3 _to, float _speed);
  // Moves `_from` straight towards `_to` at `_speed` units a second, until within 0.005.
  static engine::Routine MoveToCorrectPlaceTowards(TransformRef _from, TransformRef _to,
                                                   float _speed);
  // Glides a drag piece (DragGame_Child) home to its first-frame place by 5 x dt of the way a
  // frame, until within 0.05; it is no longer placed and busy on the way, and at home it can be
  // taken again and its own sprite draws at order 1. An object without a piece logs a warning.
  static engine::Routine MoveBack(TransformRef _objectToMove);
  // Turns `_from` towards `_to`'s rotation by dt of the remaining turn, until they are equal.
  static engine::Routine Rotate(TransformRef _from, TransformRef _to);
  // Resizes `_from` towards `_to`'s local scale by dt, without end (until stopped).
  static engine::Routine Scale(TransformRef _from, TransformRef _to);
  // Resizes `_from` towards `_to` by 4 (or `_speed`) x dt until its width scale is
  // approximately `_to`'s (within a millionth of the larger, or a few float steps near 0).
  static engine::Routine Scale(TransformRef _from, engine::Vector3 _to);
  static engine::Routine Scale(TransformRef _from, engine::Vector3 _to, float _speed);

  // Fades every sprite under `_go`, inactive ones included, to the opacity `_colorTarget_a`
  // (0 or 1) by at most 1 (or `_speed`) x dt a step, all at the opacity of the first sprite,
  // each keeping its colour. Without a sprite it logs a warning and ends.
  static engine::Routine LerpColor(engine::Handle<engine::GameObject> _go, int _colorTarget_a);
  static engine::Routine LerpColor(engine::Handle<engine::GameObject> _go, int _colorTarget_a,
                                   float _speed);

  // Every sprite under the object of that name (the active one first, else any loaded one,
  // inactive included) or under the given object, inactive ones included, gets the sorting
  // layer; a name no object has changes nothing.
  static void SetLayer(std::string_view _ObjName, std::string_view _LayerName);
  static void SetLayer(engine::Transform* _Obj, std::string_view _LayerName);
  // The same, adding `_sortingorder` to each sprite's order in its layer.
  static void SetOrderInLayer(std::string_view _ObjName, int _sortingorder);
  static void SetOrderInLayer(engine::Transform* _Obj, int _sortingorder);

  // Whether the animator's current state on its first layer has that name.
  static bool CkeckIsThisAnimPlaying(const engine::Animator* _animator,
                                     std::string_view _animationName);

  // Speech: stops the voice channel, then lets the character say the line (waiting its turn)
  // and ends once it is over; one frame's end after another. `strongName` is ignored.
  static engine::Routine Say(engine::Handle<PlayerController> _tamsi, std::string _phrase);
  static engine::Routine Say(engine::Handle<PlayerController> _tamsi,
                             std::vector<std::string> _phrase, bool strongName);
  static engine::Routine Say(engine::Handle<PlayerController> _tamsi, std::string _phrase,
                             bool strongName);

  // The level's end: the camera sound and the "Foto" overlay's animation, the progress keys
  // (`_nextScene` = 1, `_currentSceneName` + "_passed" = 1) and the main menu's photo return;
  // one second of game time later the edition's banner is closed (when there is an ad layer)
  // and the game switches to "MainMenu".
  static engine::Routine Photo(std::string _currentSceneName, std::string _nextScene);

  // The fade-in at a scene's start: shows the scene's "AutoFade" cover at full opacity and
  // clears it by 220 of 255 a second of game time, then hides it.
  static engine::Routine AutoFade();
  // Switches to the scene of that exact name after the current frame, through the game's scene
  // loader (its fade and offers). `_isNeedAds` has no effect.
  static engine::Routine AutoFade(std::string _scene, bool _isNeedAds);
  // An empty overlay canvas "CanvasFade" on sorting layer "UI" at order 10000.
  static engine::GameObject* CreateFadeCanvas();

  // The fireworks of a moment of joy: their sound, and a copy of the packaged template
  // "EffectsFireworks" 10 units in front of the main camera at the screen's centre.
  static void PushEffectFireworks();

  // In the frame the pointer goes down: whether the first 2D collider at its world point (seen
  // through the main camera) belongs to an object named exactly `_nameForCompare`.
  static bool InputMethod(std::string_view _nameForCompare);
  // In the frame the pointer goes down: the transform of the object hit that way, else null.
  static engine::Transform* InputMethod();

  // The numbers 0 to `_max` - 1 in a random order drawn from the engine's random source.
  static std::vector<int> GenerateRandomMas(int _max);

  // Effects are on: the FX group is not muted. Setting mutes or unmutes it without storing it.
  static bool isSound();
  static void set_isSound(bool on);
  // The same for the MUSIC group.
  static bool isMusic();
  static void set_isMusic(bool on);
};

}  // namespace Bomsel
