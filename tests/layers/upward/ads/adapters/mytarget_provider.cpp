// Runs sideways inside advertising: an adapter reaches the edition's ad layer.
#include "ads/edition/darvo_sdk.h"
#include "ads/mediation/ad_provider.h"
#include "ads/sdk/device_orientation_monitor.h"
