// The start-up marker and guard of every start-up hook: static methods run once per run, before
// the first scene loads or right after it.
//
// A hook's registration carries its marker (`AwakeStaticAttribute`, the stage it asks for; see
// framework/startup/startup_hooks.h for the registry that runs them). Every hook begins with
// AwakeStatic::Done, which ends it at once (by raising SkipAwakeStatic) when the settings switch
// static_awake_initialization is off.
//
//   void TweenInit::InitDefault() {
//     AwakeStatic::Done(typeid(TweenInit));
//     ...
//   }
#pragma once

#include <typeinfo>

#include "engine/exception.h"

namespace Kelvo {

// The start-up marker: `before_all` true registers a hook for the stage before the first scene.
struct AwakeStaticAttribute {
  bool before_all = false;
};

class AwakeStatic {
 public:
  // Raised by Done to end a hook when start-up hooks are switched off.
  class SkipAwakeStatic : public engine::Exception {
   public:
    SkipAwakeStatic() : engine::Exception("by Kelvo Settings.") {}
  };

  // Returns when static_awake_initialization is on; otherwise raises SkipAwakeStatic. `target`
  // is the hook's class; the check does not use it.
  static void Done(const std::type_info& target);
};

}  // namespace Kelvo
