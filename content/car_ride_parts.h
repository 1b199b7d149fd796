// What both scenes of the car ride are built from beside the layout kit (content/kit/): the
// ride's effects, the voice manager with one voice set per language, the global object, and the
// check of the data the ride needs before anything is built.
//
//   if (!car_ride::CheckData("CarRideDrive", {"CarRide/Wheel"})) return;
//   car_ride::EnsureGlobal();
//   horn->sound = car_ride::Effect(*car, "horn");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "scenes/car_ride/c_sound.h"

namespace content::car_ride {

// The folder of the ride's effects, and of a language's voice set.
inline constexpr std::string_view kEffects = "Sounds/CarRide/Effects/";
std::string VoiceFolder(Bomsel::C_Enums::me_Local language);

// Whether the packaged data the ride needs is there: every voice set's lines, the effects and
// the animator controllers named. When something is missing, one error line names the scene
// and the first thing missing, and the answer is false: the layout builds nothing.
bool CheckData(std::string_view scene, const std::vector<std::string>& controllers);

// An audio source on `object` with the ride's effect `clip` (none when empty).
engine::AudioSource* Effect(engine::GameObject& object, std::string_view clip, bool loop = false);

// The voice manager "VoiceManager" with its three sources, its toggle face and a voice set for
// each language, filled from the packaged clips.
Bomsel::C_Sound* MakeVoiceManager();
// The global object "Global", made once for the run (the first ride page makes it).
void EnsureGlobal();

}  // namespace content::car_ride
