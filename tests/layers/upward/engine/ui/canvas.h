// Keeps the order.
#include "engine/time.h"
