// What both scenes of the car ride are built from: objects placed in the world, their sprites,
// colliders, animators and sounds, the camera, the voice manager with one voice set per
// language, the global object, the user-interface canvas, and the check of the data the ride
// needs before anything is built.
//
// The screen is 1920 x 1080: the camera shows 10 world units top to bottom (108 pixels a unit)
// and 17.8 across, centred on (0, 0).
//
//   if (!car_ride::CheckData("CarRideDrive", {"CarRide/Wheel"})) return;
//   engine::GameObject* wheel = car_ride::Place("ruder", {6.5f, -2.8f, 0});
//   car_ride::Sprite(*wheel, {0.2f, 0.2f, 0.2f, 1}, {1.4f, 1.4f});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/story_stage.h"
#include "engine/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "scenes/car_ride/c_sound.h"
#include "scenes/car_ride/ride_sprite.h"

namespace content::car_ride {

// The folder of the ride's effects, and of a language's voice set.
inline constexpr std::string_view kEffects = "Sounds/CarRide/Effects/";
std::string VoiceFolder(Bomsel::C_Enums::me_Local language);

// Whether the packaged data the ride needs is there: every voice set's lines, the effects and
// the animator controllers named. When something is missing, one error line names the scene
// and the first thing missing, and the answer is false: the layout builds nothing.
bool CheckData(std::string_view scene, const std::vector<std::string>& controllers);

// Objects placed in the world with their sprites and animators, as every story scene builds them.
using stage::AnimatorOf;
using stage::Place;
using stage::Sprite;
// A box collider of the sprite's size (depth 1); a tag for the taps that read one.
engine::BoxCollider* Collider(engine::GameObject& object, engine::Vector3 size,
                              bool trigger = false);
// An audio source on `object` with the ride's effect `clip` (none when empty).
engine::AudioSource* Effect(engine::GameObject& object, std::string_view clip, bool loop = false);

// The scene's main camera: orthographic, 5 units half-high, at (0, 0, -10).
engine::GameObject* MakeCamera(std::string name = "Main Camera");
// The voice manager "VoiceManager" with its three sources, its toggle face and a voice set for
// each language, filled from the packaged clips.
Bomsel::C_Sound* MakeVoiceManager();
// The global object "Global", made once for the run (the first ride page makes it).
void EnsureGlobal();
// A full-screen overlay canvas that takes taps.
engine::GameObject* MakeCanvas(std::string name);
// A button on `canvas` at `position` pixels from its anchor, with a coloured face and a label.
engine::Button* MakeButton(engine::GameObject& canvas, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color,
                           std::string label);

}  // namespace content::car_ride
