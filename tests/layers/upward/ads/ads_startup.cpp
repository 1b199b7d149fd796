// Keeps the order: advertising's composition hook puts every part of it together.
#include "ads/adapters/all_adapters.h"
#include "ads/placement/banner_lifecycle.h"
