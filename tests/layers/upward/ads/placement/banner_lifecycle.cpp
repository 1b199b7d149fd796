// Keeps the order: the banners' placement stands on the wrapper and the mediation core.
#include "ads/interop/manager_google.h"
#include "ads/mediation/banner_manager.h"
