// Two components of the lottery game the match's shell was taken from: a help that has no help
// to play, and an interface that holds nothing.
//
//   engine::Routine help = helper->_PlayHelp();   // empty: nothing to start
#pragma once

#include "engine/objects/component.h"
#include "engine/time/routine.h"

namespace volleyball::G0Lottery {

class Help : public engine::Component {
 public:
  // No routine.
  engine::Routine _PlayHelp() { return {}; }
};

class Interface : public engine::Component {};

}  // namespace volleyball::G0Lottery
