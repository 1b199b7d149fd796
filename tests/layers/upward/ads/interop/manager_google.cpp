// Keeps the order: advertising stands on the framework.
#include "framework/ads_interop/ads_interop.h"
