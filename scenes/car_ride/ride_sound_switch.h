// The ride's sound switch, kept in the preferences store so that it outlives no page: each page
// of the ride sets the listener's volume from the stored switch on its first frame and gives the
// listener its full volume back when it ends, so a page after the ride (or a page opened
// directly) never inherits a silenced listener.
//
//   StoreRideSoundOff(true);   // the first page's toggle
//   ApplyRideSound();          // a page's first frame: volume 0 while switched off
//   ReleaseRideSound();        // a page's end: volume 1
#pragma once

namespace Bomsel {

// The key of the stored switch: 1 while the ride's sound is off.
inline constexpr const char* kRideSoundOffKey = "CarRideSoundOff";

bool RideSoundOff();
void StoreRideSoundOff(bool off);
// Sets the listener's volume from the stored switch; answers whether sound is off.
bool ApplyRideSound();
void ReleaseRideSound();

}  // namespace Bomsel
