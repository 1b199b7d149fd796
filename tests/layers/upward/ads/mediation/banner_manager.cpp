// Runs up inside advertising: the mediation core reaches the banners' placement.
#include "ads/placement/banner_lifecycle.h"
#include "ads/sdk/sdk_slot.h"
