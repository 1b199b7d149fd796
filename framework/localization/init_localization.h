// The start-up hook of the localisation: makes the clip storage over the packaged clips and
// loads the start language, once, after the first scene has loaded.
//
//   hooks.Add("InitLocalization.Init", AwakeStaticAttribute{false}, &InitLocalization::Init);
#pragma once

namespace Kelvo {

class InitLocalization {
 public:
  // Stops at once when static start-up is switched off; no storage then exists.
  static void Init();
};

}  // namespace Kelvo
