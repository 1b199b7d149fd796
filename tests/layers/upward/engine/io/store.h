// Runs sideways: io reaches ui.
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
