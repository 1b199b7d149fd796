// Keeps the order.
#include "engine/time/time.h"
