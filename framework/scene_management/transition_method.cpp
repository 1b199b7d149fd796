/*
 * Converts transition methods to names and back through one shared table, so both directions
 * agree.
 */
#include "framework/scene_management/transition_method.h"

#include <array>

#include "framework/services/enum_names.h"

namespace Kelvo::SceneManagement {
namespace {

// A new enumerator needs a row here and a larger array size to be written and parsed.
constexpr std::array<EnumName<TransitionMethod>, 3> kNames = {{
    {TransitionMethod::Default, "Default"},
    {TransitionMethod::Tween, "Tween"},
    {TransitionMethod::None, "None"},
}};

}  // namespace

std::string ToString(TransitionMethod method) {
  return EnumToString<TransitionMethod>(kNames, method);
}

std::optional<TransitionMethod> ParseTransitionMethod(std::string_view text) {
  return ParseEnum<TransitionMethod>(kNames, text);
}

}  // namespace Kelvo::SceneManagement
