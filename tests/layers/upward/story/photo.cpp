// Crosses sides: the story reaches the advertising library instead of the framework's facade.
#include "ads/edition/darvo_sdk.h"
#include "framework/ads_interop/ads_interop.h"
