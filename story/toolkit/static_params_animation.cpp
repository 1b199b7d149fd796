/*
 * Compares the state name on layer 0 exactly, case included; a null animator answers false for
 * every name.
 */
#include "engine/animation/animator.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

bool StaticParams::CkeckIsThisAnimPlaying(const engine::Animator* _animator,
                                          std::string_view _animationName) {
  return _animator && _animator->currentStateName(0) == _animationName;
}

}  // namespace Bomsel
