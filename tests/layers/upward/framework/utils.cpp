// The umbrella: only the composition root includes it.
#include "engine/engine.h"
#include "engine/io/preferences.h"
