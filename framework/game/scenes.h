// The game's scenes by name: a value's name is the engine scene's name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/services/enum_names.h"

namespace Kelvo {

enum class Scenes {
  None,
  MainMenu,
  RateMeScene,
  HomeADSBox,
  Scene1,
  Scene1_End,
  Scene2,
  Scene2_End,
  Scene3,
  Scene3Lift,
  Scene4,
  Scene4_End,
  Scene5,
  Scene6,
  Scene7,
  Scene8,
  Scene9,
  Scene10,
  Scene11,
  Scene11ValleyBall,
  Scene12,
  NewAdsDemo,
  NotifyTest,
  PopularTestLight,
};

inline constexpr int kScenesCount = static_cast<int>(Scenes::PopularTestLight) + 1;

std::span<const EnumName<Scenes>> EnumNames(Scenes);

// The value's name exactly as declared.
std::string ToString(Scenes scene);
// A case-insensitive parse of the value names; None for any other text.
Scenes ParseScene(std::string_view name);

}  // namespace Kelvo
