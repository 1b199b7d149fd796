// Runs up: the core reaches the framework.
#include "engine/log.h"
#include "framework/services/utils.h"
