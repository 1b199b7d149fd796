// The kinds of character a PlayerController drives, the walk animations and the facings a walk
// may end in. PlayerType's value names also begin the keys of the saved outfits.
//
//   std::string key = Bomsel::ToString(Bomsel::PlayerType::tAmsi) + "Head";   // "tAmsiHead"
#pragma once

#include <span>
#include <string>

#include "framework/services/enum_names.h"

namespace Bomsel {

enum class PlayerType {
  tAmsi,  // the girl
  ferlo,  // the boy
  mama,
  pApa,
  other,               // background characters
  nonBomselCharacter,  // characters outside the family
};

// The value's name is the animator bool that is on while walking.
enum class WalkAnimType { Walk, SpecRun, Run, BagWalk };

enum class WalkDirection { left, right, none, inverse };

std::span<const Kelvo::EnumName<PlayerType>> EnumNames(PlayerType);
std::span<const Kelvo::EnumName<WalkAnimType>> EnumNames(WalkAnimType);
std::string ToString(PlayerType type);
std::string ToString(WalkAnimType type);

}  // namespace Bomsel
