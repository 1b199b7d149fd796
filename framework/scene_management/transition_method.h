// How one scene gives way to the next: the loader's default, a tweened fade, or a plain cut.
//
//   TransitionMethod method = ParseTransitionMethod("Tween").value_or(TransitionMethod::Default);
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvo::SceneManagement {

enum class TransitionMethod : int {
  Default = 0,
  Tween = 1,
  None = 2,
};

std::string ToString(TransitionMethod method);
// A name in any case, or the decimal number of a named method.
std::optional<TransitionMethod> ParseTransitionMethod(std::string_view text);

}  // namespace Kelvo::SceneManagement
