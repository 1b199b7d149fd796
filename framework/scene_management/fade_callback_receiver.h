// Told by the fade service when the screen begins to get dark and when it is fully visible again
// (the banner lifecycles hide and show their banners on these notices).
#pragma once

namespace Kelvo {

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace Kelvo
