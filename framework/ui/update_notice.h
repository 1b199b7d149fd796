// The new-version notice of the version check: the warning panel's update message, its accept
// and cancel reported to analytics. Within the grace period cancelling, or a click beside the
// buttons, closes it; past it cancelling quits the game and a click beside the buttons does
// nothing, so the player can only update or quit.
//
//   UpdateNotice::Show(/*expired=*/false);
#pragma once

namespace Kelvo {

class UpdateNotice {
 public:
  static void Show(bool expired);
};

}  // namespace Kelvo
